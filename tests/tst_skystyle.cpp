/*
 * Checks what applying the "Sky" style sheet does to the program's windows. Most tests build a
 * fresh main form, apply the style to the whole application, then compare grabbed pixels, resolved
 * fonts or palette colours with what must stay or change. The style sheet and the palette belong
 * to the application and outlive a form, so the steps around each test reset the sheet, and a test
 * that needs an unstyled picture must take it before applying the style. Functions ending in _data
 * supply the rows for the test of the same name.
 */
#include "FakeClock.h"
#include "ScriptedInteraction.h"
#include "support/Random.h"
#include "platform/SystemFonts.h"
#include "platform/VisualStyle.h"
#include "shell/uQvCP.h"
#include "shell/uSobre.h"

#include <QApplication>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <memory>

class TestSkyStyle : public QObject
{
    Q_OBJECT
private:
    // Members are destroyed in reverse order, so the form goes before the interaction, clock and
    // random source it was built with. Keep the form declared last.
    Random random{3};
    FakeClock clock;
    std::unique_ptr<ScriptedInteraction> ui;
    std::unique_ptr<TForm1> form;

    // Searches the whole widget tree of the current form and gives null when no object has that
    // name. Pointers obtained here die with the form.
    QWidget *control(const QString &name) { return form->findChild<QWidget *>(name); }
    // The control as painted now, after pending style changes took effect.
    static QImage look(QWidget *w)
    {
        QCoreApplication::processEvents();
        // One fixed opaque format lets two grabs be compared directly, and lets a pixel be
        // compared with QColor::rgb(), whose alpha is 255.
        return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void appliesByName_data();
    void appliesByName();
    void excludedControlsKeepTheirLook_data();
    void excludedControlsKeepTheirLook();
    void otherControlsTakeTheStyle_data();
    void otherControlsTakeTheStyle();
    void rulersKeepTheirFace();
    void batchNoticeKeepsItsColours();
    void windowsKeepTheirFaces_data();
    void windowsKeepTheirFaces();
    void folderButtonShowsThreeDots();
    void focusedControlShowsAMark_data();
    void focusedControlShowsAMark();
    void darkDesktopLeavesTextReadable();
};

void TestSkyStyle::initTestCase()
{
    // Runs once, before the first form exists, because the face checks need the fonts to resolve.
    // If it fails, Qt Test skips the test functions.
    QVERIFY(SystemFonts::registerProgramFonts());
}

void TestSkyStyle::init()
{
    // The form must start unstyled, since several tests grab their reference picture before
    // applying the style.
    qApp->setStyleSheet(QString());
    ui = std::make_unique<ScriptedInteraction>();
    form = std::make_unique<TForm1>(random, clock, *ui);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestSkyStyle::cleanup()
{
    // The form was built with a reference to the interaction object, so it is destroyed first.
    form.reset();
    ui.reset();
    qApp->setStyleSheet(QString());
}

void TestSkyStyle::appliesByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("applied");
    QTest::newRow("Sky") << "Sky" << true;
    QTest::newRow("unknown name") << "Carbono" << false;
    QTest::newRow("empty name") << "" << false;
    // Ends in a valid name but must still be refused: the whole string has to match, not its last
    // part.
    QTest::newRow("path-like name") << "../styles/Sky" << false;
}

void TestSkyStyle::appliesByName()
{
    QFETCH(QString, name);
    QFETCH(bool, applied);
    // A look already in place must survive a style that cannot be applied.
    const QString previous = QStringLiteral("QLabel#CountLbl { color: #123456; }");
    qApp->setStyleSheet(previous);
    // The expectation has to be registered before the call. It also makes the warning compulsory:
    // a refused name that logs nothing fails the test.
    if (!applied)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("visual style")));
    QCOMPARE(VisualStyle::apply(name), applied);
    if (applied) {
        QCOMPARE(qApp->styleSheet(), *VisualStyle::styleSheet(name));
        // Comparing the sheet with itself would also succeed for an empty one, so a known selector
        // is required too.
        QVERIFY(qApp->styleSheet().contains(QStringLiteral("QPushButton")));
    } else {
        QCOMPARE(qApp->styleSheet(), previous);
        QVERIFY(!VisualStyle::styleSheet(name));
    }
}

void TestSkyStyle::excludedControlsKeepTheirLook_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"btSobre", "bPDF", "WordSearchBtn", "bLote", "btSair", "sH", "sV"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestSkyStyle::excludedControlsKeepTheirLook()
{
    QFETCH(QString, name);
    QWidget *w = control(name);
    QVERIFY(w);
    // Taken before the style is applied; the same widget is grabbed again afterwards, and image
    // equality covers both its size and its pixels.
    const QImage plain = look(w);
    QVERIFY(VisualStyle::apply(QStringLiteral("Sky")));
    QCOMPARE(look(w), plain);
}

void TestSkyStyle::otherControlsTakeTheStyle_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"bImportar", "bpSaida", "sEPasta", "Panel1"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestSkyStyle::otherControlsTakeTheStyle()
{
    // The counterpart of the exclusions: the style does reach the rest.
    QFETCH(QString, name);
    QWidget *w = control(name);
    QVERIFY(w);
    const QImage plain = look(w);
    QVERIFY(VisualStyle::apply(QStringLiteral("Sky")));
    // A single differing pixel is enough here; this shows that the style arrives, not how it
    // looks.
    QVERIFY(look(w) != plain);
}

void TestSkyStyle::rulersKeepTheirFace()
{
    QVERIFY(VisualStyle::apply(QStringLiteral("Sky")));
    QCoreApplication::processEvents();
    for (const char *name : {"sH", "sV"}) {
        QWidget *ruler = control(QString::fromLatin1(name));
        // QFontInfo describes the font actually matched, not the one requested, so a substituted
        // family fails here.
        const QFontInfo face(ruler->font());
        QCOMPARE(face.family(), QStringLiteral("Tahoma"));
        QCOMPARE(face.pixelSize(), 11);
        QVERIFY(face.bold());
    }
    // The word list keeps its back colour: sample a spot with no text.
    auto *memo = qobject_cast<QPlainTextEdit *>(control(QStringLiteral("Memo3")));
    QVERIFY(memo);
    // Grabbing the viewport leaves out the frame and scroll bars, so the sample five pixels above
    // the bottom edge falls on the text area's own ground.
    const QImage view = look(memo->viewport());
    QCOMPARE(QColor(view.pixel(view.width() / 2, view.height() - 5)), QColor(230, 252, 241));
}

void TestSkyStyle::batchNoticeKeepsItsColours()
{
    // A black notice with yellow text beside an ordinary label painted alike:
    // the style recolours the ordinary one only.
    QWidget window;
    window.resize(400, 200);
    // Both labels get the same text, font, palette and size, so the object name is what can make
    // the style treat them differently.
    auto makeNotice = [&window](const char *name, int y) {
        auto *l = new QLabel(QStringLiteral("IIIIIIIIII"), &window);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(0, y, 400, 100);
        QFont f(QStringLiteral("Arial"));
        // Large bold strokes leave some pixels fully yellow. Thin ones might give only blended
        // edge shades, which the exact colour lookup would miss.
        f.setPixelSize(24);
        f.setBold(true);
        l->setFont(f);
        // Without this a plain label leaves its ground to the parent, and the black would not be
        // painted.
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, Qt::yellow);
        l->setPalette(pal);
        return l;
    };
    QLabel *notice = makeNotice("pMsgLote", 0);
    QLabel *ordinary = makeNotice("ordinary", 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(VisualStyle::apply(QStringLiteral("Sky")));

    // Collects each distinct colour in the grab, so a test can ask whether a colour occurs without
    // knowing where.
    auto colours = [](QLabel *l) {
        const QImage img = look(l);
        QSet<QRgb> set;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                set.insert(img.pixel(x, y));
        return set;
    };
    const QSet<QRgb> noticeColours = colours(notice);
    QVERIFY(noticeColours.contains(QColor(Qt::black).rgb()));
    QVERIFY(noticeColours.contains(QColor(Qt::yellow).rgb()));
    QVERIFY(!colours(ordinary).contains(QColor(Qt::yellow).rgb()));
}

void TestSkyStyle::windowsKeepTheirFaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::newRow("about title") << "Label1" << "Tahoma" << 19 << true;
    QTest::newRow("about Fechar") << "btFechar" << "Tahoma" << 11 << false;
    QTest::newRow("about text") << "Memo1" << "Tahoma" << 11 << false;
    QTest::newRow("count label") << "CountLbl" << "Tahoma" << 13 << false;
}

void TestSkyStyle::windowsKeepTheirFaces()
{
    // The style names no faces: windows made under it keep the ones they set.
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    // Applied before the about window is constructed, so its faces are set with the sheet already
    // in force. The main form was built earlier, in init().
    QVERIFY(VisualStyle::apply(QStringLiteral("Sky")));
    TfrmSobre about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // The about window is searched first and wins if both windows use a name; CountLbl is expected
    // to come from the main form.
    QWidget *w = about.findChild<QWidget *>(name);
    if (!w)
        w = control(name);
    QVERIFY(w);
    const QFontInfo face(w->font());
    QCOMPARE(face.family(), family);
    QCOMPARE(face.pixelSize(), pixelSize);
    QCOMPARE(face.bold(), bold);
}

void TestSkyStyle::folderButtonShowsThreeDots()
{
    QVERIFY(VisualStyle::apply(QStringLiteral("Sky")));
    const QImage image = look(control(QStringLiteral("bpSaida")));
    // Across the row with the most dark pixels, the dots are separate dark runs.
    int bestRow = 0;
    int bestDark = 0;
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 110; };
    // Skips three pixels on each side so that the button's border is not counted as dots. On equal
    // counts the topmost row is kept.
    for (int y = 3; y < image.height() - 3; ++y) {
        int n = 0;
        for (int x = 3; x < image.width() - 3; ++x)
            n += dark(x, y);
        if (n > bestDark) {
            bestDark = n;
            bestRow = y;
        }
    }
    // Counts the starts of dark runs: a pixel that is dark while its left neighbour is not. Light,
    // dark, dark, light, dark gives 2, so a dot's width does not matter.
    int runs = 0;
    for (int x = 3; x < image.width() - 3; ++x)
        runs += dark(x, bestRow) && !dark(x - 1, bestRow);
    QCOMPARE(runs, 3);
}

void TestSkyStyle::focusedControlShowsAMark_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::FocusReason>("reason");
    for (const char *name : {"btSobre", "WordSearchBtn", "bLote", "btSair", "bImportar", "bpSaida", "sCat",
                             "Hsizeedt", "Maxwords", "Memo3"})
        QTest::newRow(name) << QString::fromLatin1(name) << Qt::TabFocusReason;
    // Clicked, a button keeps the focus: Space would press it again.
    QTest::newRow("WordSearchBtn, clicked") << "WordSearchBtn" << Qt::MouseFocusReason;
}

void TestSkyStyle::focusedControlShowsAMark()
{
    // Under the style, the control with the focus looks different from the
    // same control without it.
    QFETCH(QString, name);
    QFETCH(Qt::FocusReason, reason);
    QVERIFY(VisualStyle::apply(QStringLiteral("Sky")));
    // The flash time is application-wide, so it is saved here and put back after the second grab.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0); // a text caret stays up instead of blinking
    form->activateWindow();
    // A widget reports hasFocus() only while its window is active, so activation has to finish
    // before focus is moved.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QWidget *w = control(name);
    QVERIFY(w);
    // Parks the focus on another control for the unfocused picture: btSair, or btSobre when btSair
    // is itself under test.
    control(name == QStringLiteral("btSair") ? QStringLiteral("btSobre") : QStringLiteral("btSair"))->setFocus(reason);
    const QImage without = look(w);
    w->setFocus(reason);
    QVERIFY(w->hasFocus());
    const QImage with = look(w);
    QApplication::setCursorFlashTime(flashTime);
    // Counts pixels that differ at the same position, so both grabs must have the same size. A
    // one-pixel outline round a 20 by 20 control changes 76 and passes; a one-pixel caret 15 high
    // changes 15 and does not.
    int changed = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            changed += with.pixel(x, y) != without.pixel(x, y);
    QVERIFY2(changed >= 20, qPrintable(QStringLiteral("%1 pixels change").arg(changed)));
}

namespace {
// Relative luminance as WCAG defines it, from 0 for black to 1 for white. Each channel is made
// linear before weighting, and the weights add up to 1.
double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The order of the arguments does not matter. Equal colours give 1; black and white give 1.05 /
// 0.05 = 21, the maximum. The added 0.05 also keeps the divisor above zero.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

void TestSkyStyle::darkDesktopLeavesTextReadable()
{
    // A dark desktop theme hands Qt a palette like this one before the
    // program applies its style.
    const QPalette before = QApplication::palette();
    QPalette dark;
    // All three groups are filled because the check below reads each of them.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, QColor(0x24, 0x24, 0x24));
        dark.setColor(group, QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        dark.setColor(group, QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
        dark.setColor(group, QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
        dark.setColor(group, QPalette::Button, QColor(0x30, 0x30, 0x30));
        dark.setColor(group, QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
        dark.setColor(group, QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    QApplication::setPalette(dark);
    QVERIFY(VisualStyle::apply(QStringLiteral("Sky")));
    // Rebuilt so that the form is constructed under the dark palette and the style together. The
    // new form exists before the assignment destroys the one from init().
    form = std::make_unique<TForm1>(random, clock, *ui);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    using Pair = std::pair<QPalette::ColorRole, QPalette::ColorRole>;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (w->objectName() == QStringLiteral("pMsgLote"))
            continue; // yellow on black, by design
        // The colours each kind of control draws its text with.
        QList<Pair> pairs;
        // A widget of none of these kinds keeps an empty list and is not measured.
        if (qobject_cast<QAbstractButton *>(w))
            pairs = {{QPalette::ButtonText, QPalette::Button}};
        else if (qobject_cast<QLabel *>(w))
            pairs = {{QPalette::WindowText, QPalette::Window}};
        else if (qobject_cast<QAbstractScrollArea *>(w) || qobject_cast<QLineEdit *>(w) ||
                 qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w))
            pairs = {{QPalette::Text, QPalette::Base}, {QPalette::HighlightedText, QPalette::Highlight}};
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (const auto &[text, ground] : pairs) {
                // A style-sheet gradient is drawn from its stops.
                const QBrush brush = w->palette().brush(group, ground);
                // A transparent ground shows the window behind it.
                QList<QColor> grounds{brush.color().alpha() == 0 ? w->window()->palette().color(group, QPalette::Window)
                                                                  : brush.color()};
                // For a gradient the brush's single colour says nothing about what is drawn, so it
                // is replaced by the stop colours.
                if (brush.gradient()) {
                    grounds.clear();
                    for (const QGradientStop &stop : brush.gradient()->stops())
                        grounds.append(stop.second);
                }
                // Starts at the highest possible contrast and falls to the worst ground, so text
                // on a gradient must be readable at every stop.
                double ratio = 21;
                for (const QColor &g : grounds)
                    ratio = std::min(ratio, contrast(w->palette().color(group, text), g));
                // 4.5 is the WCAG AA minimum for normal text. The desktop's #eeeeee on its own
                // #242424 gives about 13.4, but left on a white ground it would give about 1.2 and
                // fail. The message shows the roles and group as enum numbers.
                QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 %2/%3/%4: %5")
                                                      .arg(w->objectName())
                                                      .arg(int(group))
                                                      .arg(int(text))
                                                      .arg(int(ground))
                                                      .arg(ratio)));
            }
    }
    // The pupils' word list, as drawn: dark letters on its pale green.
    auto *memo = qobject_cast<QPlainTextEdit *>(control(QStringLiteral("Memo3")));
    memo->setPlainText(QStringLiteral("ABELHA\nBORBOLETA\n"));
    const QImage shot = look(memo->viewport());
    // The corner scanned holds the start of the words. The pale ground alone has a grey value of
    // 242, so a result below 60 can come only from dark letters.
    int darkest = 255;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x)
            darkest = std::min(darkest, qGray(shot.pixel(x, y)));
    QVERIFY2(darkest < 60, qPrintable(QString::number(darkest)));
    QCOMPARE(shot.pixel(150, 80), QColor(230, 252, 241).rgb());
    // The form goes before the saved palette returns; the reset in cleanup() then finds nothing to
    // delete.
    form.reset();
    QApplication::setPalette(before);
}

// Supplies main() with the QApplication that widgets need. As the Q_OBJECT class is defined in a
// .cpp file, its moc output has to be included after it.
QTEST_MAIN(TestSkyStyle)
#include "tst_skystyle.moc"
