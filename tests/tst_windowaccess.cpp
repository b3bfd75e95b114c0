// The main window without a mouse and through a screen reader's eyes: the tab
// order, mnemonics and shortcuts, Enter on buttons, marking a word from the
// keyboard, the focused board cell, the wheel, and the accessible names.
#include "FakeClock.h"
#include "ScriptedInteraction.h"
#include "engine/Board.h"
#include "support/Random.h"
#include "output/BatchSettings.h"
#include "output/gui/uLote.h"
#include "platform/ScreenFit.h"
#include "platform/SystemFonts.h"
#include "platform/WidgetInteraction.h"
#include "shell/uQvCP.h"
#include "view/gui/BoardCellDelegate.h"
#include "view/gui/WordListEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>

#include <memory>

// Each test function, and each row of a data-driven one, runs between init() and cleanup(), so it
// gets a window and scripted interaction of its own. Answers to dialogs are queued in ui before
// the key or click that asks for them. Answers and messages left over are cleared at the end of
// the test that caused them.
class TestWindowAccess : public QObject
{
    Q_OBJECT
private:
    // A fixed seed makes a run repeatable. Unlike the clock, it is not set again in init(), so the
    // tests assert properties of the puzzle and no particular letters or words.
    Random random{3};
    FakeClock clock;
    // Declared before form because members are destroyed in reverse order: the window, which was
    // built with *ui, has to go first.
    std::unique_ptr<ScriptedInteraction> ui;
    std::unique_ptr<TForm1> form;

    // Finds a child by object name and type. A name that exists with another type counts as
    // missing too.
    template <typename T = QWidget>
    T *control(const QString &name)
    {
        // A missing control ends the whole run through qFatal(), so callers use the pointer
        // without a null check.
        T *w = form->findChild<T *>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    // Makes a puzzle with the window's current settings through the real button. Tests call it
    // first when they need words or letters on the board.
    void generate() { QTest::mouseClick(control<QPushButton>(QStringLiteral("WordSearchBtn")), Qt::LeftButton); }
    // Gives the name a screen reader would announce. An object without an accessible interface
    // gives QString(), which compares equal to an empty name, so one check catches both cases.
    static QString nameOf(QObject *object)
    {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(object);
        return a ? a->text(QAccessible::Name) : QString();
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tabVisitsEveryControlOnce();
    void focusedBoardCellIsDrawn();
    void mnemonicsReachEveryCommand_data();
    void mnemonicsReachEveryCommand();
    void shortcutsPressTheirButtons_data();
    void shortcutsPressTheirButtons();
    void enterPressesTheFocusedButton();
    void heldKeyMarksTheWordOfItsLine_data();
    void heldKeyMarksTheWordOfItsLine();
    void dragKeepsThePressedLineSelected();
    void wheelChangesOnlyAFocusedBox_data();
    void wheelChangesOnlyAFocusedBox();
    void focusAfterASaveIsNotOnTheThemeBox();

    void everyControlHasItsOwnName();
    void rulersAreNotTables();
    void boardCellsTellTheirLetters();
    void batchWindowBoxesHaveDistinctNames();

    void messageBoxLeavesRoomForItsTitle();
    void fittingScaleFitsTheScreen_data();
    void fittingScaleFitsTheScreen();
};

void TestWindowAccess::initTestCase()
{
    // Runs once, before init() builds the first window, so that every window in the run is laid
    // out with the program's fonts already registered.
    QVERIFY(SystemFonts::registerProgramFonts());
}

void TestWindowAccess::init()
{
    // The interaction and the fresh clock come before the window, which is constructed with both.
    ui = std::make_unique<ScriptedInteraction>();
    clock = FakeClock{};
    form = std::make_unique<TForm1>(random, clock, *ui);
    form->show();
    form->activateWindow();
    // Qt reports a focus widget only while one of the program's windows is active. Without this
    // wait QApplication::focusWidget() could still be null in the tests that send keys to it.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void TestWindowAccess::cleanup()
{
    // Checked before ui is reset, since the count is lost with it. A test that set off something
    // its script did not expect fails here, even when its own checks passed.
    QCOMPARE(ui->unexpected, 0);
    form.reset();
    ui.reset();
}

void TestWindowAccess::tabVisitsEveryControlOnce()
{
    // "Gravar" acts only on a puzzle, and Tab passes over a disabled button, so the round is
    // walked with a puzzle made.
    generate();
    const QStringList order{"sCat",     "bImportar",     "Hsizeedt", "VSizeedt", "MinWordSize",
                            "MaxWordSize", "Maxwords",   "btSobre",  "bPDF",     "WordSearchBtn",
                            "bLote",    "btSair",        "bpSaida",  "ckNome",   "ckGrandes",
                            "sDirecoes", "Memo3",        "BoardGrid"}; // "Mostrar as pistas" is off for a theme without clues
    control(QStringLiteral("sCat"))->setFocus(Qt::TabFocusReason);
    // Climbs from the focused widget to the nearest ancestor with an object name. Without any
    // focus the result is an empty string, which then shows up in the comparison as a gap.
    auto focusedName = [] {
        QWidget *w = QApplication::focusWidget();
        // The theme box's text field stands for the box.
        while (w && w->objectName().isEmpty())
            w = w->parentWidget();
        return w ? w->objectName() : QString();
    };
    QStringList visited{focusedName()};
    // The start is already in the list, so 18 names take 18 Tabs: 17 to reach the last control and
    // one more to come round to "sCat" again.
    for (int i = 1; i < order.size() + 1; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(focusedName());
    }
    // One round through all of them, and one Tab from the board starts it again.
    QCOMPARE(visited, order + QStringList{"sCat"});
    // An item view can use Tab and Backtab to step through its cells. Here both must leave the
    // board at once, or a keyboard user would be caught in its cells.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(focusedName(), QStringLiteral("BoardGrid"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(focusedName(), QStringLiteral("Memo3"));
}

void TestWindowAccess::focusedBoardCellIsDrawn()
{
    generate();
    auto *grid = control<QTableWidget>(QStringLiteral("BoardGrid"));
    grid->setFocus(Qt::TabFocusReason);
    // Moves by arrow keys instead of setting the current cell from code, so the frame is tested
    // the way a keyboard user brings it about.
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Down);
    const QModelIndex current = grid->currentIndex();
    QVERIFY(current.isValid());
    const QImage shot = grid->viewport()->grab().toImage();
    // Counts the pixels in the frame's colour along one line of the cell, a pixel below its top
    // edge. All counts come from the same picture, so both cells are compared at the same moment.
    auto framed = [&](const QModelIndex &index) {
        const QRect r = grid->visualRect(index);
        int n = 0;
        for (int x = r.left(); x <= r.right(); ++x)
            n += QColor(shot.pixel(x, r.top() + 1)) == BoardCellDelegate::FocusFrame ? 1 : 0;
        return n;
    };
    // Half the column's width is enough: in a column 24 pixels wide, 12 matching pixels pass. A
    // cell that merely has a stray pixel of that colour does not.
    QVERIFY2(framed(current) >= grid->columnWidth(0) / 2, qPrintable(QString::number(framed(current))));
    // Two cells away on both axes, so the frame cannot touch it. The index has to lie on the
    // board: an invalid one has an empty rectangle and would count 0 without testing anything.
    const QModelIndex other = grid->model()->index(current.row() + 2, current.column() + 2);
    QCOMPARE(framed(other), 0);
}

void TestWindowAccess::mnemonicsReachEveryCommand_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focused"); // the field the mnemonic goes to, or empty for a command
    QTest::addColumn<QString>("title");   // the dialog a command opens, when it opens one
    QTest::newRow("Tema") << int(Qt::Key_T) << "sCat" << "";
    QTest::newRow("Horizontal") << int(Qt::Key_H) << "Hsizeedt" << "";
    QTest::newRow("Vertical") << int(Qt::Key_E) << "VSizeedt" << "";
    QTest::newRow("Min") << int(Qt::Key_M) << "MinWordSize" << "";
    QTest::newRow("Max") << int(Qt::Key_X) << "MaxWordSize" << "";
    QTest::newRow("Número de palavras") << int(Qt::Key_N) << "Maxwords" << "";
    QTest::newRow("Direções") << int(Qt::Key_D) << "sDirecoes" << "";
    QTest::newRow("Importar") << int(Qt::Key_I) << "" << "Seleciona o ficheiro com o tema";
    QTest::newRow("Pasta para PDF") << int(Qt::Key_P) << "" << "Seleciona a Pasta para os ficheiros PDF";
    QTest::newRow("Gerar Lote") << int(Qt::Key_L) << "" << "Seleciona a Pasta para os ficheiros PDF";
    // Rows with neither a field nor a title are told apart by their key in the test: G must
    // produce words, O must open its window.
    QTest::newRow("Gerar") << int(Qt::Key_G) << "" << "";
    QTest::newRow("Gravar") << int(Qt::Key_R) << "" << "Seleciona a Pasta para os ficheiros PDF";
    QTest::newRow("Sobre") << int(Qt::Key_O) << "" << "";
}

void TestWindowAccess::mnemonicsReachEveryCommand()
{
    QFETCH(int, key);
    QFETCH(QString, focused);
    QFETCH(QString, title);
    if (key == Qt::Key_R)
        generate(); // "Gravar" acts only on a puzzle
    control(QStringLiteral("btSair"))->setFocus(); // away from every field the mnemonics go to
    // Read before the key is sent, so that the G row can show that the words came from the
    // mnemonic and were not there already.
    const int before = form->wordcount();
    // A script that does nothing, queued only as a marker: once it is gone from the list, a dialog
    // has been opened and has used it.
    if (key == Qt::Key_O)
        ui->dialogScripts.append([](QDialog *) {});
    // The row does not say which kind of question its command asks, so one answer of each kind is
    // queued. The file and folder answers hold no path.
    if (!title.isEmpty()) {
        ui->choiceAnswers.append(0); // "Importar": the words from a file
        ui->folderAnswers.append(std::nullopt);
        ui->fileAnswers.append(std::nullopt);
    }
    QTest::keyClick(form.get(), Qt::Key(key), Qt::AltModifier);
    QTest::qWait(300); // a mnemonic's click is animated
    if (!focused.isEmpty()) {
        QCOMPARE(QApplication::focusWidget(), control(focused));
    } else if (!title.isEmpty()) {
        // The whole list is compared, so a second titled dialog would fail the row as well as a
        // wrong title.
        QCOMPARE(ui->titles, QStringList{title});
        // A command uses only the answers it asks for, so the others are still queued here.
        ui->choiceAnswers.clear();
        ui->folderAnswers.clear();
        ui->fileAnswers.clear();
        ui->messages.clear();
    } else if (key == Qt::Key_G) {
        QVERIFY(form->wordcount() > 0);
        QCOMPARE(before, 0);
    } else {
        QVERIFY(ui->dialogScripts.isEmpty()); // "Sobre" opened its window
    }
}

void TestWindowAccess::shortcutsPressTheirButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::newRow("Ctrl+G") << int(Qt::Key_G) << "WordSearchBtn";
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << "bPDF";
    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << "btSair";
}

void TestWindowAccess::shortcutsPressTheirButtons()
{
    QFETCH(int, key);
    QFETCH(QString, button);
    // Ctrl+S needs a puzzle to save; the other two rows simply run with one present.
    generate();
    QTemporaryDir dir;
    ui->folderAnswers.append(dir.path());
    // Watches the button itself, so the shortcut has to go through its click and not merely start
    // the same action by another way.
    QSignalSpy clicked(control<QPushButton>(button), &QPushButton::clicked);
    // From anywhere in the window, the word list included.
    control(QStringLiteral("Memo3"))->setFocus();
    // The key is delivered to the word list, which has the focus and must let these combinations
    // through to the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(clicked.size(), 1);
    // Exactly one file in the fresh folder shows that the click really saved. The folder and its
    // contents are removed when dir goes out of scope.
    if (key == Qt::Key_S)
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    ui->folderAnswers.clear();
    ui->messages.clear();
}

void TestWindowAccess::enterPressesTheFocusedButton()
{
    auto *gerar = control<QPushButton>(QStringLiteral("WordSearchBtn"));
    gerar->setFocus(Qt::TabFocusReason);
    // Space is the key a push button answers to everywhere; Enter depends on the style or on a
    // dialog around it. This window has to take care of it for every style.
    QTest::keyClick(gerar, Qt::Key_Return);
    QVERIFY(form->wordcount() > 0);
    ui->dialogScripts.append([](QDialog *) {});
    auto *sobre = control<QPushButton>(QStringLiteral("btSobre"));
    sobre->setFocus(Qt::TabFocusReason);
    // The keypad's Enter has a key code of its own, Key_Enter, while the main one is Key_Return.
    // Both have to press the button.
    QTest::keyClick(sobre, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(ui->dialogScripts.isEmpty());
}

void TestWindowAccess::heldKeyMarksTheWordOfItsLine_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

void TestWindowAccess::heldKeyMarksTheWordOfItsLine()
{
    QFETCH(int, key);
    generate();
    QVERIFY(form->wordcount() >= 3);
    auto *memo = control<WordListEdit>(QStringLiteral("Memo3"));
    memo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(memo, Qt::Key_Down);
    QTest::keyClick(memo, Qt::Key_Down);
    QCOMPARE(memo->textCursor().blockNumber(), 2);
    // Only pressed, not released: the marking has to last as long as the key is down, and
    // everything up to keyRelease() looks at that state.
    QTest::keyPress(memo, Qt::Key(key));
    QVERIFY(form->highlightmode());
    QCOMPARE(memo->textCursor().selectedText(), form->Usedwords()[2].word);
    // The key's repeats while it is held change nothing.
    QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(memo, &repeat);
    QVERIFY(form->highlightmode());
    // Lets the event loop run, so that work left pending by the press is done before the board is
    // photographed.
    QTest::qWait(50);
    auto *grid = control<QTableWidget>(QStringLiteral("BoardGrid"));
    const QImage shot = grid->viewport()->grab().toImage();
    // A placement cell holds the column in x and the row in y, while item() takes the row first;
    // hence the swapped order.
    for (const QPoint &cell : form->tables().placementCells(2)) {
        const QRect r = grid->visualItemRect(grid->item(cell.y(), cell.x()));
        // Sampled three pixels in from the corner, past the line just below the top edge where the
        // focus frame is drawn, so that the fill decides and not the frame.
        QCOMPARE(QColor(shot.pixel(r.topLeft() + QPoint(3, 3))), BoardCellDelegate::HighlightFill);
    }
    QTest::keyRelease(memo, Qt::Key(key));
    QVERIFY(!form->highlightmode());
    // The caret stays on its line, so the next word is one arrow away.
    QCOMPARE(memo->textCursor().blockNumber(), 2);
    QVERIFY(!memo->textCursor().hasSelection());
    QTest::keyClick(memo, Qt::Key_Down);
    // A second round on the next line shows that the first release left nothing behind that would
    // block a new marking.
    QTest::keyPress(memo, Qt::Key(key));
    QCOMPARE(memo->textCursor().selectedText(), form->Usedwords()[3].word);
    QTest::keyRelease(memo, Qt::Key(key));
}

void TestWindowAccess::dragKeepsThePressedLineSelected()
{
    generate();
    auto *memo = control<WordListEdit>(QStringLiteral("Memo3"));
    QVERIFY(form->wordcount() > 8);
    // Turns a line number into a point in the viewport. The rectangle is that of a caret at the
    // line's start, so two pixels to the right put the point on the text itself.
    auto lineCentre = [&](int line) {
        return memo->cursorRect(QTextCursor(memo->document()->findBlockByNumber(line))).center() + QPoint(2, 0);
    };
    QTest::mousePress(memo->viewport(), Qt::LeftButton, {}, lineCentre(1));
    // Moved with the button held, as a drag is delivered.
    const QPointF to = lineCentre(8);
    // Built by hand because a move during a drag names no button as its cause but lists the left
    // one as held. These are two separate arguments of the event.
    QMouseEvent move(QEvent::MouseMove, to, memo->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(memo->viewport(), &move);
    QCOMPARE(memo->textCursor().selectedText(), form->Usedwords()[1].word);
    QVERIFY(form->highlightmode());
    QTest::mouseRelease(memo->viewport(), Qt::LeftButton, {}, lineCentre(8));
}

void TestWindowAccess::wheelChangesOnlyAFocusedBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("theme") << "sCat";
    QTest::newRow("columns") << "Hsizeedt";
    QTest::newRow("rows") << "VSizeedt";
    QTest::newRow("words") << "Maxwords";
    QTest::newRow("directions") << "sDirecoes";
}

void TestWindowAccess::wheelChangesOnlyAFocusedBox()
{
    QFETCH(QString, box);
    ui->messages.clear();
    generate();
    // Directions "Fácil": the next item down is a preset, not the free choice's window.
    PuzzleParameters easy = form->session().parameters();
    easy.directions = DirectionSet::facil();
    QVERIFY(!form->session().setParameters(easy));
    auto *target = control(box);
    control(QStringLiteral("WordSearchBtn"))->setFocus();
    // Reads the box whichever kind it is: the index of a combo box, the number of a spin box. The
    // boxes named in the data have to be one of the two, as the second cast is not checked.
    auto value = [&] {
        if (auto *combo = qobject_cast<QComboBox *>(target))
            return combo->currentIndex();
        return qobject_cast<QSpinBox *>(target)->value();
    };
    auto turn = [&] {
        // Down a notch: every box has room below its start value.
        const QPoint at = target->rect().center();
        // Wheel angles are in eighths of a degree, so a usual notch of 15 degrees is 120, and the
        // minus sign turns it towards the user. A combo box then goes on to its next item and a
        // spin box to a lower number; the test only asks for a change.
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    };
    // Both values are read after the directions were set, so a difference later on can come only
    // from the wheel.
    const int before = value();
    const int words = form->wordcount();
    turn();
    QCOMPARE(value(), before);
    QCOMPARE(form->wordcount(), words); // the puzzle is still there
    // A widget whose focus policy includes the wheel takes the focus when it is turned. That would
    // make the next notch change the value, so the focus must not move either.
    QVERIFY(QApplication::focusWidget() != target);
    target->setFocus(Qt::TabFocusReason);
    turn();
    QVERIFY(value() != before);
    ui->messages.clear();
}

void TestWindowAccess::focusAfterASaveIsNotOnTheThemeBox()
{
    generate();
    QTemporaryDir dir;
    ui->folderAnswers.append(dir.path());
    auto *gravar = control<QPushButton>(QStringLiteral("bPDF"));
    gravar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(gravar, Qt::Key_Space);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    // Qt moves the focus on when the widget that holds it is disabled. It has to land on
    // "WordSearchBtn", the next one in the tab order, where a stray arrow key does no harm to the
    // theme.
    QVERIFY(!gravar->isEnabled());
    QCOMPARE(QApplication::focusWidget(), control(QStringLiteral("WordSearchBtn")));
    // An arrow key now changes no theme.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(control<QComboBox>(QStringLiteral("sCat"))->currentIndex(), 0);
    ui->messages.clear();
}

void TestWindowAccess::everyControlHasItsOwnName()
{
    QStringList names;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        // Keeps what a user can reach and drops containers, labels and the inner widgets of Qt's
        // own controls, such as a spin box's text field.
        if (!w->isVisibleTo(form.get()) || w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty() ||
            w->objectName().startsWith(u'q')) // Qt's own parts of a control
            continue;
        const QString name = nameOf(w);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(w->objectName()));
        // Three lower-case letters in a row, accented ones included, ask for a real word. A bare
        // number or an abbreviation in capitals does not pass as a name.
        QVERIFY2(name.contains(QRegularExpression(QStringLiteral("[a-zà-ú]{3}"))), qPrintable(name));
        // The ampersand only marks the mnemonic in a caption and must not be read out.
        QVERIFY2(!name.contains(u'&'), qPrintable(name));
        names.append(name);
    }
    // Guards the loop above: if its filter let nothing through, the uniqueness check would pass on
    // an empty list.
    QVERIFY(names.size() >= 15);
    // A set drops repeats, so the sizes agree only when no two controls share a name.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    // Each field's label is linked to it.
    for (const char *field : {"sCat", "Hsizeedt", "VSizeedt", "MinWordSize", "MaxWordSize", "Maxwords", "sDirecoes"}) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(control(QString::fromLatin1(field)));
        QVERIFY2(!a->relations(QAccessible::Label).isEmpty(), field);
    }
}

void TestWindowAccess::rulersAreNotTables()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form.get());
    int tables = 0;
    // A std::function because the walk calls itself. It goes through the accessible tree from the
    // window down and skips children without an interface.
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *a) {
        tables += a->role() == QAccessible::Table ? 1 : 0;
        for (int i = 0; i < a->childCount(); ++i)
            if (QAccessibleInterface *c = a->child(i))
                walk(c);
    };
    walk(window);
    QCOMPARE(tables, 1); // the board only
    for (const char *ruler : {"sH", "sV"}) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(control(QString::fromLatin1(ruler)));
        // A ruler has to appear as a single piece of text. With cells as children, a screen reader
        // would step through every number before it gets to the letters.
        QCOMPARE(a->role(), QAccessible::StaticText);
        QCOMPARE(a->childCount(), 0);
        QVERIFY(!a->text(QAccessible::Name).isEmpty());
    }
}

void TestWindowAccess::boardCellsTellTheirLetters()
{
    generate();
    auto *grid = control<QTableWidget>(QStringLiteral("BoardGrid"));
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(grid)->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 20);
    QCOMPARE(table->columnCount(), 20);
    // Two opposite corners and an inner cell with unlike coordinates, which would expose a swap of
    // row and column.
    for (const QPoint &cell : {QPoint(0, 0), QPoint(7, 3), QPoint(19, 19)}) {
        // Points count from 0 with the column in x; cellAt() takes the row first, and the board
        // counts from 1. So QPoint(7, 3) is cellAt(3, 7), ch(8, 4) and "Coluna 8, linha 4".
        QAccessibleInterface *a = table->cellAt(cell.y(), cell.x());
        QCOMPARE(a->text(QAccessible::Name), QString(form->board().ch(cell.x() + 1, cell.y() + 1)));
        QCOMPARE(a->text(QAccessible::Description),
                 QStringLiteral("Coluna %1, linha %2").arg(cell.x() + 1).arg(cell.y() + 1));
    }
    // After a size change the board is empty, whatever text the cells kept.
    control<QSpinBox>(QStringLiteral("Hsizeedt"))->setValue(15);
    QCOMPARE(table->cellAt(2, 2)->text(QAccessible::Name), QStringLiteral("vazia"));
}

void TestWindowAccess::batchWindowBoxesHaveDistinctNames()
{
    // Declared before the window that is built on it, and so destroyed after it.
    BatchSettings settings;
    TfrmLote window(settings);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList names;
    for (QWidget *w : window.findChildren<QWidget *>())
        if (w->focusPolicy() != Qt::NoFocus && !w->objectName().isEmpty() && !w->objectName().startsWith(u'q'))
            names.append(nameOf(w));
    // Catches both a box without an accessible interface and one with an empty name.
    QVERIFY(!names.contains(QString()));
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    QVERIFY(nameOf(window.findChild<QCheckBox *>(QStringLiteral("ckTamTab"))) !=
            nameOf(window.findChild<QCheckBox *>(QStringLiteral("ckNumPaAleat"))));
    QVERIFY(!nameOf(window.findChild<QSpinBox *>(QStringLiteral("nMaxP"))).isEmpty());
}

void TestWindowAccess::messageBoxLeavesRoomForItsTitle()
{
    const std::unique_ptr<QMessageBox> box = WidgetInteraction::messageBox(form.get(), QStringLiteral("Indica o nome do tema"));
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    // The title in a caption font a third larger than the box's, with room
    // for the caption bar's icon and three buttons.
    QFont caption = box->font();
    // QFontInfo gives the size in pixels even for a font set in points, where QFont itself reports
    // -1. Multiplying before dividing keeps the integer result close: 13 pixels become 52 / 3 =
    // 17.
    caption.setPixelSize(QFontInfo(caption).pixelSize() * 4 / 3);
    caption.setBold(true);
    // Four places of 28 pixels, 112 in all: one for the icon and three for the buttons. A title
    // 150 pixels wide thus needs a box of at least 262.
    const int needed = QFontMetrics(caption).horizontalAdvance(box->windowTitle()) + 4 * 28;
    QVERIFY2(box->width() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(box->width()).arg(needed)));
}

void TestWindowAccess::fittingScaleFitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale");
    // Whether the requested scale comes back unchanged. Where it is false, a smaller one is
    // expected, but never below 1.
    QTest::addColumn<bool>("kept");
    QTest::newRow("Full HD at 100 %") << QSize(1920, 1080) << 1.0 << true;
    QTest::newRow("Full HD at 200 %") << QSize(1920, 1080) << 2.0 << false;
    QTest::newRow("4K at 200 %") << QSize(3840, 2160) << 2.0 << true;
    QTest::newRow("1366 x 768 at 150 %") << QSize(1366, 768) << 1.5 << false;
    QTest::newRow("too small even at 100 %") << QSize(800, 600) << 1.25 << false;
}

void TestWindowAccess::fittingScaleFitsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(bool, kept);
    const QSize window = TForm1::ClientSize;
    const double fitted = ScreenFit::fittingScale(window, screen, scale);
    // States independently what fitting means: the window with its frame allowance, multiplied by
    // the scale, must not exceed the screen in either direction.
    auto fits = [&](double s) {
        return (window.width() + ScreenFit::FrameAllowance) * s <= screen.width() &&
               (window.height() + ScreenFit::FrameAllowance) * s <= screen.height();
    };
    QVERIFY(fitted <= scale);
    QVERIFY(fitted >= 1);
    QCOMPARE(fitted == scale, kept);
    // A result of 1 is the lower limit and may be returned even though the window is too big, as
    // for 800 x 600, so fitting is asked only above it.
    if (fitted > 1) {
        QVERIFY(fits(fitted));
        if (!kept)
            QVERIFY(!fits(fitted + 0.01)); // the largest that fits
    }
}

QTEST_MAIN(TestWindowAccess)
#include "tst_windowaccess.moc"
