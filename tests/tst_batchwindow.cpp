/*
 * Drives the batch window with mouse clicks and keys, and checks its layout, its starting state
 * and what it writes to the settings. init() builds a new window over cleared settings for each
 * test row and cleanup() destroys it, so no row depends on another. The tests find controls by
 * object name and radio buttons by their text, act on them, then read the shared settings object.
 * Most choices reach it with "Gerar"; the random-size box writes at once, and closing has to undo
 * that.
 */
#include "output/BatchSettings.h"
#include "output/gui/uLote.h"
#include "platform/SystemFonts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

class TestBatchWindow : public QObject
{
    Q_OBJECT
private:
    // The window is built on this object, so the tests see its writes here directly. It is
    // declared before the window and therefore outlives it.
    BatchSettings settings;
    std::unique_ptr<TfrmLote> window;

    template <typename T>
    T *control(const char *name)
    {
        // The search goes through all levels of children and matches both type and name. A missing
        // control ends the whole run, so callers use the result without a null check.
        T *w = window->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QRadioButton *item(const char *group, const QString &text);
    QStringList checkedItems(const char *group);
    // With no position given, mouseClick aims at the middle of the widget.
    void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

private slots:
    // QTest runs the slots below as tests in this order, apart from initTestCase, init, cleanup
    // and the _data functions, which it calls around them. Helpers stay out of this section, or
    // they would be taken for tests.
    void initTestCase();
    void init();
    void cleanup();
    void controlPlaces_data();
    void controlPlaces();
    void startsWithItsDefaults();
    void sizeBoxBringsBackTheLastPickedSize();
    void confirmWritesTheSettings_data();
    void confirmWritesTheSettings();
    void closingWithoutGerarChangesNoSetting();
    void oneFileChoiceReachesTheSettings_data();
    void oneFileChoiceReachesTheSettings();
};

void TestBatchWindow::initTestCase()
{
    // Done once, before any window exists, so the fonts are registered by the time the controls
    // are made.
    SystemFonts::registerProgramFonts();
}

void TestBatchWindow::init()
{
    // The closing test counts on this reset: it takes the zeros and false flags as proof that
    // nothing was written.
    settings = BatchSettings{};
    window = std::make_unique<TfrmLote>(settings);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestBatchWindow::cleanup()
{
    // Runs after each row, a failed one included, so no window is left open beside the next.
    window.reset();
}

QRadioButton *TestBatchWindow::item(const char *group, const QString &text)
{
    // The text has to match exactly. No return follows the loop because qFatal does not come back.
    for (QRadioButton *b : control<QGroupBox>(group)->findChildren<QRadioButton *>())
        if (b->text() == text)
            return b;
    qFatal("no item %s", qPrintable(text));
}

QStringList TestBatchWindow::checkedItems(const char *group)
{
    // A list rather than a single text, so that a comparison also catches no item checked, as with
    // a random size, or more than one.
    QStringList checked;
    for (QRadioButton *b : control<QGroupBox>(group)->findChildren<QRadioButton *>())
        if (b->isChecked())
            checked.append(b->text());
    return checked;
}

void TestBatchWindow::controlPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    // Places are in window coordinates, since controlPlaces() also hands them to childAt(). The
    // bevels show no text and expect the window's own 11-pixel font. The "30" of nMaxP doubles as
    // the check of the starting number of words.
    QTest::newRow("Label2") << "Label2" << QRect(153, 8, 164, 25) << "Ficheiros em Lote" << 21;
    QTest::newRow("Bevel3") << "Bevel3" << QRect(8, 40, 233, 75) << "" << 11;
    QTest::newRow("rNumeroT") << "rNumeroT" << QRect(17, 50, 217, 57) << "Número de Tabuleiros a Gerar:" << 13;
    QTest::newRow("Bevel2") << "Bevel2" << QRect(264, 40, 193, 75) << "" << 11;
    QTest::newRow("Label3") << "Label3" << QRect(274, 50, 168, 16) << "Número Máximo de Palavras:" << 13;
    QTest::newRow("nMaxP") << "nMaxP" << QRect(274, 74, 73, 26) << "30" << 13;
    QTest::newRow("ckNumPaAleat") << "ckNumPaAleat" << QRect(367, 78, 97, 17) << "Aleatório" << 13;
    QTest::newRow("Bevel1") << "Bevel1" << QRect(10, 121, 447, 112) << "" << 11;
    QTest::newRow("rTamTab") << "rTamTab" << QRect(17, 127, 424, 97) << "Tamanho do Tabuleiro" << 13;
    QTest::newRow("ckTamTab") << "ckTamTab" << QRect(334, 198, 97, 17) << "Aleatório" << 13;
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(175, 246, 120, 36) << "&Gerar" << 13;
    QTest::newRow("ckUmFicheiro") << "ckUmFicheiro" << QRect(17, 256, 140, 17) << "Num só ficheiro" << 13;
}

void TestBatchWindow::controlPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(int, pixels);
    // The temporary byte array lives until the end of this statement, which is long enough for the
    // lookup.
    auto *w = control<QWidget>(name.toLatin1().constData());
    QCOMPARE(w->geometry(), place);
    QCOMPARE(w->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(w->font().pixelSize(), pixels);
    // Stays empty for a widget of none of the types below, which is what the bevel rows expect.
    QString shown;
    if (auto *label = qobject_cast<QLabel *>(w))
        shown = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        shown = button->text();
    else if (auto *box = qobject_cast<QGroupBox *>(w))
        shown = box->title();
    else if (auto *spin = qobject_cast<QSpinBox *>(w))
        shown = spin->text();
    QCOMPARE(shown, text);
    // Nothing covers a control: a click in its middle reaches it.
    QWidget *hit = window->childAt(place.center());
    // childAt() gives the innermost widget, so a group box or spin box may answer with a part of
    // itself. Frames pass whatever lies on top: the middle of Bevel3, (124, 77), falls inside
    // rNumeroT.
    QVERIFY(hit == w || w->isAncestorOf(hit) || qobject_cast<QFrame *>(w));
}

void TestBatchWindow::startsWithItsDefaults()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Lumarro Sopa de Letras"));
    QCOMPARE(window->size(), QSize(470, 290));
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->font().pixelSize(), 11);
    QCOMPARE(checkedItems("rNumeroT"), QStringList{QStringLiteral("10")});
    QCOMPARE(checkedItems("rTamTab"), QStringList{QStringLiteral("20x20")});
    QStringList sizes;
    // buttons() follows the order in which the items were added, so this also fixes the index of
    // each size: "18x18" is 2.
    for (QAbstractButton *b : window->findChild<QButtonGroup *>(QStringLiteral("rTamTabItems"))->buttons())
        sizes.append(b->text());
    QCOMPARE(sizes, (QStringList{"20x20", "19x19", "18x18", "17x17", "16x16", "15x15", "14x14", "13x13", "12x12",
                                 "11x11", "10x10"}));
    QStringList counts;
    for (QAbstractButton *b : window->findChild<QButtonGroup *>(QStringLiteral("rNumeroTItems"))->buttons())
        counts.append(b->text());
    QCOMPARE(counts, (QStringList{"10", "20", "50", "100"}));
    auto *words = control<QSpinBox>("nMaxP");
    QCOMPARE(words->minimum(), 1);
    QCOMPARE(words->maximum(), 60);
    QVERIFY(words->isEnabled());
    QVERIFY(!control<QCheckBox>("ckTamTab")->isChecked());
    QVERIFY(!control<QCheckBox>("ckNumPaAleat")->isChecked());
    // The size box sits in the free twelfth place of the size items, right of "10x10".
    const QRect last = item("rTamTab", QStringLiteral("10x10"))->geometry().translated(17, 127);
    // An item's geometry is relative to its group box, hence the shift by the box's corner (17,
    // 127). Dividing by 10 allows a few pixels of difference: the box's top of 198 gives 19, so
    // the item's top may be 190 to 199.
    QCOMPARE(control<QCheckBox>("ckTamTab")->geometry().top() / 10, last.top() / 10);
    QVERIFY(control<QCheckBox>("ckTamTab")->geometry().left() > last.left());
}

void TestBatchWindow::sizeBoxBringsBackTheLastPickedSize()
{
    auto *randomSize = control<QCheckBox>("ckTamTab");
    click(item("rTamTab", QStringLiteral("18x18")));
    QCOMPARE(window->lastsizeindex(), 2);
    click(randomSize);
    // Ticking the box writes this setting at once, without waiting for "Gerar".
    QVERIFY(settings.batchrandomsize);
    QVERIFY(checkedItems("rTamTab").isEmpty());
    click(randomSize);
    QVERIFY(!settings.batchrandomsize);
    QCOMPARE(checkedItems("rTamTab"), QStringList{QStringLiteral("18x18")});

    // Picking a size unticks "Aleatório" at once.
    click(randomSize);
    click(item("rTamTab", QStringLiteral("13x13")));
    QVERIFY(!randomSize->isChecked());
    QVERIFY(!settings.batchrandomsize);

    // A new activation forgets the pick: unticking brings back "20x20".
    click(randomSize);
    // Hiding and showing counts as a new activation: the index goes from 7, for "13x13", back to
    // 0. The box itself stays ticked, so the next click unticks it.
    window->hide();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->lastsizeindex(), 0);
    click(randomSize);
    QCOMPARE(checkedItems("rTamTab"), QStringList{QStringLiteral("20x20")});
}

void TestBatchWindow::confirmWritesTheSettings_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("size"); // empty: "Aleatório"
    QTest::addColumn<bool>("randomWords");
    QTest::addColumn<int>("batchcount");
    QTest::addColumn<int>("batchsize");
    QTest::newRow("100 boards of 11x11") << "100" << "11x11" << false << 100 << 11;
    QTest::newRow("20 boards of 10x10, the first size") << "20" << "10x10" << false << 20 << 10;
    QTest::newRow("50 boards of 20x20, random words") << "50" << "20x20" << true << 50 << 20;
    // A random size is expected as batchsize 0 together with batchrandomsize set.
    QTest::newRow("20 boards of random size") << "20" << "" << false << 20 << 0;
    QTest::newRow("10 boards, all random") << "10" << "" << true << 10 << 0;
}

void TestBatchWindow::confirmWritesTheSettings()
{
    QFETCH(QString, count);
    QFETCH(QString, size);
    QFETCH(bool, randomWords);
    QFETCH(int, batchcount);
    QFETCH(int, batchsize);
    click(item("rNumeroT", count));
    if (size.isEmpty())
        click(control<QCheckBox>("ckTamTab"));
    else
        click(item("rTamTab", size));
    control<QSpinBox>("nMaxP")->setValue(45);
    if (randomWords) {
        click(control<QCheckBox>("ckNumPaAleat"));
        QVERIFY(!control<QSpinBox>("nMaxP")->isEnabled());
    }
    click(control<QPushButton>("BitBtn1"));
    QVERIFY(!window->isVisible());
    // Tells a confirmation from a plain close, which hides the window too.
    QCOMPARE(window->result(), int(QDialog::Accepted));
    QCOMPARE(settings.batchcount, batchcount);
    QCOMPARE(settings.batchsize, batchsize);
    // The number is written even when the word box is ticked and the spin box disabled;
    // batchrandomwords alone tells the two cases apart.
    QCOMPARE(settings.batchwords, 45);
    QCOMPARE(settings.batchrandomsize, size.isEmpty());
    QCOMPARE(settings.batchrandomwords, randomWords);

    // The next confirmation with the word box unticked uses the number again.
    window->show();
    if (randomWords)
        click(control<QCheckBox>("ckNumPaAleat"));
    QVERIFY(control<QSpinBox>("nMaxP")->isEnabled());
    // A value other than 45, so that a number left from the first confirmation would show.
    control<QSpinBox>("nMaxP")->setValue(7);
    click(control<QPushButton>("BitBtn1"));
    QCOMPARE(settings.batchwords, 7);
    QVERIFY(!settings.batchrandomwords);
    // The count was not touched since, so the second confirmation writes the same one again.
    QCOMPARE(settings.batchcount, batchcount);
}

void TestBatchWindow::closingWithoutGerarChangesNoSetting()
{
    // Each choice here differs from the window's starting state, so a setting written by mistake
    // would not go unnoticed.
    click(item("rNumeroT", QStringLiteral("50")));
    click(item("rTamTab", QStringLiteral("12x12")));
    control<QSpinBox>("nMaxP")->setValue(40);
    click(control<QCheckBox>("ckNumPaAleat"));
    // This click changes batchrandomsize at once, so reject() has to put it back for the checks
    // below to hold.
    click(control<QCheckBox>("ckTamTab"));
    window->reject();
    QVERIFY(!window->isVisible());
    // Closed without "Gerar": no setting changes, the size box's included.
    QCOMPARE(settings.batchcount, 0);
    QCOMPARE(settings.batchsize, 0);
    QCOMPARE(settings.batchwords, 0);
    QVERIFY(!settings.batchrandomwords);
    QVERIFY(!settings.batchrandomsize);
    // The controls keep their state for the next opening.
    window->show();
    QCOMPARE(checkedItems("rNumeroT"), QStringList{QStringLiteral("50")});
    QCOMPARE(control<QSpinBox>("nMaxP")->value(), 40);
    QVERIFY(control<QCheckBox>("ckNumPaAleat")->isChecked());
    QVERIFY(control<QCheckBox>("ckTamTab")->isChecked());
}

void TestBatchWindow::oneFileChoiceReachesTheSettings_data()
{
    // How "Num só ficheiro" is changed: a series of "click", "space" (from
    // the keyboard, after reaching the box with Tab from "Aleatório" of the
    // size) and "close" (the window's close box, then opened again).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("expected");
    QTest::newRow("left as it starts") << QStringList{} << false;
    QTest::newRow("ticked") << QStringList{"click"} << true;
    QTest::newRow("ticked and unticked") << QStringList{"click", "click"} << false;
    QTest::newRow("ticked from the keyboard") << QStringList{"space"} << true;
    QTest::newRow("ticked, then the close box") << QStringList{"click", "close"} << true;
}

void TestBatchWindow::oneFileChoiceReachesTheSettings()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, expected);
    auto *box = control<QCheckBox>("ckUmFicheiro");
    QVERIFY(!box->isChecked());
    QCOMPARE(box->accessibleName(), QStringLiteral("Num só ficheiro"));
    for (const QString &step : steps) {
        if (step == u"click") {
            click(box);
        } else if (step == u"space") {
            // Key focus needs an active window; without one focusWidget() could be null and the
            // Tab would have no target.
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            control<QCheckBox>("ckTamTab")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Checks the tab order: the one-file box must come directly after the size's
            // "Aleatório".
            QCOMPARE(QApplication::focusWidget(), box);
            QTest::keyClick(box, Qt::Key_Space);
        } else {
            window->reject();
            // The box waits for "Gerar", as the other choices do, and keeps its state.
            QVERIFY(!settings.batchbooklet);
            window->show();
        }
    }
    QCOMPARE(box->isChecked(), expected);
    // Every row ends with "Gerar", so after "click", "close" the tick kept by the reopened window
    // is what gets written.
    click(control<QPushButton>("BitBtn1"));
    QCOMPARE(settings.batchbooklet, expected);
}

// The class has Q_OBJECT and is defined in a .cpp file, so its moc output must be included after
// it, or the meta-object code would be missing at link time.
QTEST_MAIN(TestBatchWindow)
#include "tst_batchwindow.moc"
