// The "Importar" button end to end: the choice of file or typed words, the
// file dialog and reading, the words box, the name prompt, the message on
// what was left out, and the switch to the imported theme and back, with
// scripted dialogs.
#include "BadThemeFile.h"
#include "FakeClock.h"
#include "PdfReader.h"
#include "ScriptedInteraction.h"
#include "shell/uQvCP.h"
#include "themes/ThemeCatalogue.h"
#include "themes/ImportReport.h"
#include "themes/ThemeFileDecoder.h"
#include "themes/ThemeFileReader.h"
#include "themes/gui/uImportar.h"
#include "themes/gui/uPalavras.h"
#include "themes/WordListPreparation.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// Shown when a theme becomes the active one, by an import or by going back to a built-in item.
// Tests that look at the messages of a later step therefore empty ui->messages first.
const QString ReadyMessage = QStringLiteral(
    "Os ingredientes foram selecionados, preparados e cozinhados.\nA sopa está pronta para ser gerada!");
const QString NameMissing = QStringLiteral("Indica o nome do tema");
const QString WordsMissing = QStringLiteral("Escreve pelo menos uma palavra.");
// The answers queued in choiceAnswers for the question of where the words come from. std::nullopt
// in the same queue stands for closing the question without choosing.
constexpr int FromFile = 0;
constexpr int Typed = 1;

// A small theme: a comment, blank lines, a CSV line, a clue and inner blanks.
const QStringList FixtureLines{
    QStringLiteral("* lista de teste"), QStringLiteral("gato"),           QString(),
    QStringLiteral("maçã verde"),       QStringLiteral("gato;cão"),       QStringLiteral("tartaruga=réptil"),
    QStringLiteral("  ab c=x y "),      QStringLiteral("Ílhavo"),
};
// What FixtureLines must turn into. The star line and the empty line give nothing, so eight lines
// give six words. Blanks inside a word are dropped ("maçã verde" becomes MAÇÃVERDE), the text from
// "=" on is cut off ("  ab c=x y " becomes ABC), and a semicolon does not split a line: "gato;cão"
// stays one entry of eight characters.
const QStringList FixtureWords{QStringLiteral("GATO"),      QStringLiteral("MAÇÃVERDE"), QStringLiteral("GATO;CÃO"),
                               QStringLiteral("TARTARUGA"), QStringLiteral("ABC"),       QStringLiteral("ÍLHAVO")};

// Builds the bytes of a theme file as an editor would save them. A name that none of the tests
// below matches, "cp1252" among them, falls through to Latin-1, which has no place for emoji or
// combining marks, so texts holding those must go through one of the Unicode names.
QByteArray encodeFile(const QString &text, const QString &encoding)
{
    if (encoding == u"utf8")
        return text.toUtf8();
    if (encoding == u"utf8-bom")
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    // QStringEncoder writes no byte order mark unless asked to, so the two bytes are put in front
    // by hand. Without them this row would not be testing a marked file.
    if (encoding == u"utf16le-bom")
        return QByteArray("\xFF\xFE") + QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(text));
    if (encoding == u"utf16be-bom")
        return QByteArray("\xFE\xFF") + QByteArray(QStringEncoder(QStringConverter::Utf16BE).encode(text));
    return text.toLatin1(); // Windows-1252 for every letter used here
}

// Takes its list by value, so the caller's stays in its order. Used where a test cares which words
// are there and not how the form orders them; a word present twice still shows, since sorting
// drops nothing.
QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}
} // namespace

class TestImportar : public QObject
{
    Q_OBJECT
private:
    // Random generator and clock live for the whole run and are lent to the window of one test
    // after another; window, scripted answers and folder are made anew by init.
    Random random{7};
    FakeClock clock;
    // The window keeps working with *ui after it is built, so ui must be made before form and go
    // after it. The order of declaration gives the same on destruction, as members are destroyed
    // last to first.
    std::unique_ptr<ScriptedInteraction> ui;
    std::unique_ptr<TForm1> form;
    // A new folder for each test, so names such as "tema.txt" can be used again without meeting a
    // file from an earlier test.
    std::unique_ptr<QTemporaryDir> dir;

    // Finds a control by both its type and its object name. A missing one ends the run at once
    // through qFatal: callers use the pointer without checking it, and QVERIFY cannot stand here
    // because it returns without a value.
    template <typename T>
    T *control(const char *name)
    {
        T *w = form->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QString writeFile(const QString &name, const QByteArray &content);
    // Queues a prompt answer: types the name into the text box and presses "OK".
    void answerName(const QString &name);
    void importFile(const QString &path, const QString &name);
    // Queues a words box answer: its text replaced by `text` as a paste, then "Continuar".
    void answerWords(const QString &text);
    void importTyped(const QString &text, const QString &name);
    // What an import leaves behind, for comparing two imports.
    struct Theme
    {
        // words and clues are stored sorted, importedwords in the order of the lines. messages
        // holds what was shown since the list was last emptied, so empty it before the import to
        // be recorded.
        QStringList importedwords, words, clues, messages;
        QString themekey;
        // maxWordSize is the value of its box, while maxWords is the upper limit of the Maxwords
        // box and not the count chosen in it.
        int maxWordSize, maxWords;
    };
    Theme theme();
    // A real click on the button, which does nothing while the button is disabled. All answers the
    // import will ask for must be queued beforehand, since the dialogs are played through before
    // the click returns.
    void clickImportar() { QTest::mouseClick(control<QPushButton>("bImportar"), Qt::LeftButton); }
    void generate() { QTest::mouseClick(control<QPushButton>("WordSearchBtn"), Qt::LeftButton); }

    // What an import that stops early must leave untouched.
    struct Snapshot
    {
        // Unlike in Theme, words and clues are kept unsorted here: an import that stops early may
        // not even change their order.
        QStringList words, clues, importedwords;
        QString themekey, importedname, sCatText;
        bool importedtheme;
        int sCatIndex, wordcount, maxWordSize;
        bool bPDF;
        // The letters on the board, so that a puzzle replaced by another of the same size and word
        // count is noticed too.
        QList<QChar> cells;
    };
    Snapshot snapshot();
    void compareSnapshots(const Snapshot &a, const Snapshot &b);

private slots:
    void init();
    void cleanup();
    void importMakesTheFileTheActiveTheme_data();
    void importMakesTheFileTheActiveTheme();
    void nameIsRaisedAsTheFileLines_data();
    void nameIsRaisedAsTheFileLines();
    void emptyNameKeepsThePromptOpen();
    void promptLayoutAndLastName();
    void stoppingBeforeThePromptChangesNothing_data();
    void stoppingBeforeThePromptChangesNothing();
    void builtInThemeAfterImport_data();
    void builtInThemeAfterImport();
    void refusedFileKeepsThePreviousTheme_data();
    void refusedFileKeepsThePreviousTheme();
    void wordCountComesBackAfterASmallTheme_data();
    void wordCountComesBackAfterASmallTheme();
    void importIsIgnoredWhileGenerating();
    void oddLettersAreComposedOrLeftOut_data();
    void oddLettersAreComposedOrLeftOut();
    void hourglassFromTheMomentTheFileIsChosen();
    void worksheetBoxesReachThePrintedPage();
    void choosingNothingChangesNothing();
    void typedAndFileImportsGiveTheSameTheme_data();
    void typedAndFileImportsGiveTheSameTheme();
    void typedListIsOfferedAgainToEdit();
    void blankTypedListKeepsTheBoxOpen();
    void keyboardReachesTheBoxAndItsButtons();
    void reportSaysOnceWhatWasLeftOut_data();
    void reportSaysOnceWhatWasLeftOut();
};

// Qt Test runs this before every test function and again before each of its data rows, and cleanup
// after each. A row therefore starts from a newly opened window with no import behind it.
void TestImportar::init()
{
    ui = std::make_unique<ScriptedInteraction>();
    form = std::make_unique<TForm1>(random, clock, *ui);
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestImportar::cleanup()
{
    // A failure here counts against the test that has just run. unexpected catches a dialog nobody
    // queued an answer for; the three checks after it catch the opposite, an answer the window
    // never asked for.
    QCOMPARE(ui->unexpected, 0);
    QVERIFY(ui->fileAnswers.isEmpty());
    QVERIFY(ui->choiceAnswers.isEmpty());
    QVERIFY(ui->dialogScripts.isEmpty());
    // The import puts up an hourglass. However it ended, by success, cancel or refusal, the cursor
    // must have been given back.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // The window goes first, because it still refers to *ui.
    form.reset();
    ui.reset();
    dir.reset();
}

// Writes into the test's own folder and gives back the full path. A second call with the same name
// replaces the file, as the loop over encodings relies on. The QFile is closed when the function
// returns, so the bytes are on disk before the import opens them.
QString TestImportar::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = dir->filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Nothing is typed yet: the script waits in dialogScripts until the window puts up its next
// dialog.
void TestImportar::answerName(const QString &name)
{
    // The name is captured by value. Callers pass temporaries, which are gone by the time the
    // dialog appears and the script runs.
    ui->dialogScripts.append([name](QDialog *prompt) {
        auto *edit = prompt->findChild<QLineEdit *>(QStringLiteral("Edit1"));
        // Typed as a paste: QTest cannot send keys for accented letters.
        edit->selectAll();
        // insert replaces the selected text. The prompt comes up showing the name of the previous
        // import, and without the selection the new name would be added to it.
        edit->insert(name);
        QTest::mouseClick(prompt->findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    });
}

// Plays a whole import from a file: the choice, the file dialog, the name prompt. The three
// answers sit in separate queues, so only their number matters here, not the order of these lines.
// The import is over on return and the form can be read straight away.
void TestImportar::importFile(const QString &path, const QString &name)
{
    ui->choiceAnswers.append(FromFile);
    ui->fileAnswers.append(path);
    answerName(name);
    clickImportar();
}

void TestImportar::answerWords(const QString &text)
{
    ui->dialogScripts.append([text](QDialog *box) {
        // The words box and the name prompt take their scripts from the same queue, so this makes
        // sure the script has met the right one. On failure QCOMPARE leaves only the lambda: the
        // test is marked as failed but runs on.
        QCOMPARE(box->objectName(), QStringLiteral("frmPalavras"));
        auto *edit = box->findChild<QPlainTextEdit *>(QStringLiteral("sPalavras"));
        edit->selectAll();
        edit->insertPlainText(text);
        QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("bContinuar")), Qt::LeftButton);
    });
}

// Plays a whole import of typed words. Both answers go into dialogScripts, and the words must be
// queued before the name because the boxes appear in that order.
void TestImportar::importTyped(const QString &text, const QString &name)
{
    ui->choiceAnswers.append(Typed);
    answerWords(text);
    answerName(name);
    clickImportar();
}

// The values are matched to the fields of Theme by position. Two neighbours of one type, such as
// the last two, could be swapped without an error from the compiler, so keep this list in step
// with the struct.
TestImportar::Theme TestImportar::theme()
{
    return {form->importedwords().toStringList(),
            sorted(form->Words().toStringList()),
            sorted(form->WordsClues().toStringList()),
            ui->messages,
            form->themekey(),
            control<QSpinBox>("MaxWordSize")->value(),
            control<QSpinBox>("Maxwords")->maximum()};
}

TestImportar::Snapshot TestImportar::snapshot()
{
    Snapshot s;
    s.words = form->Words().toStringList();
    s.clues = form->WordsClues().toStringList();
    s.importedwords = form->importedwords().toStringList();
    s.themekey = form->themekey();
    s.importedname = form->importedname();
    s.importedtheme = form->importedtheme();
    auto *sCat = control<QComboBox>("sCat");
    s.sCatText = sCat->currentText();
    s.sCatIndex = sCat->currentIndex();
    s.wordcount = form->wordcount();
    s.maxWordSize = control<QSpinBox>("MaxWordSize")->value();
    s.bPDF = control<QPushButton>("bPDF")->isEnabled();
    // The board counts its columns and rows from 1, and ch takes the column first. The cells are
    // gathered column by column, which is enough for comparing two snapshots taken by this same
    // loop.
    for (int c = 1; c <= form->board().hsize(); ++c)
        for (int r = 1; r <= form->board().vsize(); ++r)
            s.cells.append(form->board().ch(c, r));
    return s;
}

// a is the state before and b the state after; QCOMPARE takes the actual value first, hence b on
// the left. The first difference ends this function but not the test that called it.
void TestImportar::compareSnapshots(const Snapshot &a, const Snapshot &b)
{
    QCOMPARE(b.words, a.words);
    QCOMPARE(b.clues, a.clues);
    QCOMPARE(b.importedwords, a.importedwords);
    QCOMPARE(b.themekey, a.themekey);
    QCOMPARE(b.importedname, a.importedname);
    QCOMPARE(b.importedtheme, a.importedtheme);
    QCOMPARE(b.sCatText, a.sCatText);
    QCOMPARE(b.sCatIndex, a.sCatIndex);
    QCOMPARE(b.wordcount, a.wordcount);
    QCOMPARE(b.maxWordSize, a.maxWordSize);
    QCOMPARE(b.bPDF, a.bPDF);
    QCOMPARE(b.cells, a.cells);
}

void TestImportar::importMakesTheFileTheActiveTheme_data()
{
    // The column holds the finished bytes of the file, so the test itself knows nothing of
    // encodings. The eleven rows mix encoding, line end and final break without trying every
    // combination.
    QTest::addColumn<QByteArray>("file");
    const struct
    {
        const char *encoding;
        const char *eol;
        bool finalBreak;
    } rows[] = {
        {"utf8", "\r\n", true},       {"utf8", "\n", false},       {"utf8", "\r", true},
        {"utf8-bom", "\r\n", false},  {"utf8-bom", "\n", true},    {"utf16le-bom", "\r\n", true},
        {"utf16le-bom", "\r", false}, {"utf16be-bom", "\n", true}, {"cp1252", "\r\n", true},
        {"cp1252", "\n", false},      {"cp1252", "\r", true},
    };
    for (const auto &row : rows) {
        const QString eol = QString::fromLatin1(row.eol);
        // join puts seven breaks between the eight lines; finalBreak adds one after the last. Both
        // forms must read as the same eight lines, which is how an extra empty line at the end
        // would be caught.
        const QString text = FixtureLines.join(eol) + (row.finalBreak ? eol : QString());
        // Spells the line end out for the name of the row: "\r\n" becomes "CRLF", giving for
        // instance "utf8 CRLF final".
        const QByteArray eolName = QByteArray(row.eol).replace('\r', "CR").replace('\n', "LF");
        QTest::addRow("%s %s%s", row.encoding, eolName.constData(), row.finalBreak ? " final" : "")
            << encodeFile(text, QString::fromLatin1(row.encoding));
    }
}

void TestImportar::importMakesTheFileTheActiveTheme()
{
    QFETCH(QByteArray, file);
    // A puzzle is made first, with "bPDF" enabled by it, so that the checks for an empty board and
    // a disabled button further down show the import's doing and not the state of a new window.
    generate();
    QVERIFY(control<QPushButton>("bPDF")->isEnabled());
    const QString path = writeFile(QStringLiteral("tema.csv"), file);

    importFile(path, QStringLiteral("Bichos e Frutas"));

    QCOMPARE(ui->titles, QStringList{QStringLiteral("Seleciona o ficheiro com o tema")});
    QCOMPARE(ui->lastFilter, QStringLiteral("Ficheiro Texto (*.TXT *.CSV *.txt *.csv)"));
    QCOMPARE(ui->lastSuffix, QStringLiteral("TXT"));
    QCOMPARE(ui->messages, QStringList{ReadyMessage});
    QVERIFY(form->importedtheme());
    QCOMPARE(form->importedname(), QStringLiteral("BICHOS E FRUTAS"));
    QCOMPARE(form->themekey(), QStringLiteral("BICHOS E FRUTAS"));
    auto *sCat = control<QComboBox>("sCat");
    // An imported theme is not an item of the list: the box has no current index, shows the name
    // as its text, and still holds the 17 built-in items.
    QCOMPARE(sCat->currentIndex(), -1);
    QCOMPARE(sCat->currentText(), QStringLiteral("BICHOS E FRUTAS"));
    QCOMPARE(sCat->count(), 17);

    // Every line of the file, upper-cased, clue included; no extra last line.
    QCOMPARE(form->importedwords().toStringList(),
             (QStringList{"* LISTA DE TESTE", "GATO", "", "MAÇÃ VERDE", "GATO;CÃO", "TARTARUGA=RÉPTIL", "  AB C=X Y ",
                          "ÍLHAVO"}));
    QCOMPARE(sorted(form->Words().toStringList()), sorted(FixtureWords));
    QVERIFY(form->WordsClues().toStringList().contains(QStringLiteral("TARTARUGA=RÉPTIL")));
    QVERIFY(form->WordsClues().toStringList().contains(QStringLiteral("ABC=X Y")));
    // Compared unsorted: the memo must list the words in the very order the form holds them.
    QCOMPARE(form->Memo1().toStringList(), form->Words().toStringList());
    // The longest words of the fixture, MAÇÃVERDE and TARTARUGA, have nine letters. The limit for
    // the number of words is six, one for each usable line.
    QCOMPARE(control<QSpinBox>("MaxWordSize")->value(), 9);
    QCOMPARE(control<QSpinBox>("Maxwords")->maximum(), FixtureWords.size());

    // An empty board, "Gravar" off, the window free again.
    QVERIFY(!control<QPushButton>("bPDF")->isEnabled());
    QCOMPARE(form->wordcount(), 0);
    // An empty cell holds a blank, not a null character.
    QCOMPARE(form->board().ch(1, 1), QChar(u' '));
    QVERIFY(!form->highlightmode());
    QVERIFY(!form->busy());
    QVERIFY(!control<QLabel>("pCoz")->isVisible());
    QVERIFY(sCat->isEnabled());

    // "Gerar" draws from the file's words.
    generate();
    // At least one word must have been placed, or the loop below would pass with nothing to look
    // at.
    QVERIFY(form->wordcount() > 0);
    for (const TUsed &used : form->Usedwords())
        QVERIFY2(FixtureWords.contains(used.word), qPrintable(used.word));
}

void TestImportar::nameIsRaisedAsTheFileLines_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("accented capital") << QStringLiteral("Frutas da época") << QStringLiteral("FRUTAS DA ÉPOCA");
    QTest::newRow("tilde and cedilla") << QStringLiteral("revisões e maçãs") << QStringLiteral("REVISÕES E MAÇÃS");
    // The i and the combining acute typed after it become the single letter Í: seven characters
    // typed, six stored.
    QTest::newRow("accent typed apart") << QStringLiteral("Pai\u0301ses") << QStringLiteral("PAÍSES");
    QTest::newRow("blanks count as a name and are kept") << QStringLiteral("  ") << QStringLiteral("  ");
    QTest::newRow("digits and signs") << QStringLiteral("tema 2 - b") << QStringLiteral("TEMA 2 - B");
}

void TestImportar::nameIsRaisedAsTheFileLines()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    importFile(writeFile(QStringLiteral("t.txt"), "gato\n"), typed);
    QCOMPARE(ui->messages, QStringList{ReadyMessage});
    QCOMPARE(form->importedname(), stored);
    QCOMPARE(form->themekey(), stored);
    QCOMPARE(control<QComboBox>("sCat")->currentText(), stored);
    // A name made only of blanks could be found in the text of a page by chance, so the printed
    // pages are looked at just for the other rows.
    if (stored.trimmed().isEmpty())
        return;
    // Both printed pages carry the name as it is shown.
    QTemporaryDir dir;
    // This dir hides the member of the same name. The imported "t.txt" lies in the member's
    // folder, which leaves the printed file as the only one here and lets the count below be
    // exactly 1.
    ui->folderAnswers.append(dir.path());
    generate();
    QTest::mouseClick(control<QPushButton>("bPDF"), Qt::LeftButton);
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const PdfReader pdf = PdfReader::readFile(dir.filePath(files[0]));
    QCOMPARE(pdf.pages.size(), 2);
    for (const PdfReader::Page &page : pdf.pages)
        QVERIFY2(page.text.contains(stored), qPrintable(page.text.left(80)));
}

void TestImportar::emptyNameKeepsThePromptOpen()
{
    ui->choiceAnswers.append(FromFile);
    ui->fileAnswers.append(writeFile(QStringLiteral("t.txt"), "gato\nrato\n"));
    // Checks inside a script leave only the lambda when they fail, and a script that never runs
    // checks nothing. The flag is set on its last line, so testing it afterwards proves that the
    // script went through to the end.
    bool checked = false;
    ui->dialogScripts.append([&](QDialog *prompt) {
        auto *edit = prompt->findChild<QLineEdit *>(QStringLiteral("Edit1"));
        auto *ok = prompt->findChild<QPushButton *>(QStringLiteral("BitBtn1"));
        edit->clear();
        QTest::mouseClick(ok, Qt::LeftButton);
        // The prompt answers an empty name with this message alone. The ready message can only
        // follow once a name is given, as the order of the two is checked again after the click.
        QCOMPARE(ui->messages, QStringList{NameMissing});
        QVERIFY(prompt->isVisible());
        // Escape is no way out either: the prompt has no cancel.
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(prompt->isVisible());
        // Closing the window, as the window manager would, must be refused just like Escape.
        prompt->close();
        QVERIFY(prompt->isVisible());
        // Enter in the text box presses "OK".
        QTest::keyClicks(edit, QStringLiteral("roedores"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!prompt->isVisible());
        checked = true;
    });
    clickImportar();
    QVERIFY(checked);
    QCOMPARE(ui->messages, (QStringList{NameMissing, ReadyMessage}));
    QCOMPARE(form->themekey(), QStringLiteral("ROEDORES"));
    QCOMPARE(sorted(form->Words().toStringList()), (QStringList{"GATO", "RATO"}));
}

// The first import only serves to leave a name behind; the second one looks at the prompt while it
// is up and then accepts the name it offers.
void TestImportar::promptLayoutAndLastName()
{
    importFile(writeFile(QStringLiteral("a.txt"), "gato\n"), QStringLiteral("Animais de casa"));
    QCOMPARE(form->Words().toStringList(), QStringList{"GATO"});

    bool checked = false;
    ui->choiceAnswers.append(FromFile);
    ui->fileAnswers.append(writeFile(QStringLiteral("b.txt"), "pera\r\nmaçã\r\n"));
    ui->dialogScripts.append([&](QDialog *prompt) {
        QCOMPARE(prompt->objectName(), QStringLiteral("frmImportar"));
        QCOMPARE(prompt->parent(), form.get());
        QVERIFY(prompt->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(prompt->size(), QSize(276, 121));
        const QRect screen = prompt->screen()->availableGeometry();
        // QRect::center rounds to a whole pixel, and the prompt is 276 wide, an even number, so
        // its middle may be one pixel away from that of the screen.
        QVERIFY(qAbs(prompt->geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(prompt->geometry().center().y() - screen.center().y()) <= 1);
        auto *label = prompt->findChild<QLabel *>(QStringLiteral("Label1"));
        QCOMPARE(label->text(), QStringLiteral("Indica o nome do Tema:"));
        QCOMPARE(label->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(label->font().pixelSize(), 16);
        QVERIFY(label->font().bold());
        QVERIFY(prompt->rect().contains(label->geometry()));
        auto *edit = prompt->findChild<QLineEdit *>(QStringLiteral("Edit1"));
        QCOMPARE(edit->size(), QSize(233, 24));
        QVERIFY(prompt->rect().contains(edit->geometry()));
        const QList<QPushButton *> buttons = prompt->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons[0]->objectName(), QStringLiteral("BitBtn1"));
        QCOMPARE(buttons[0]->text(), QStringLiteral("OK"));
        QVERIFY(prompt->rect().contains(buttons[0]->geometry()));
        // The text box still shows the first name; the name itself starts empty.
        QCOMPARE(edit->text(), QStringLiteral("Animais de casa"));
        auto *frm = qobject_cast<TfrmImportar *>(prompt);
        QVERIFY(frm);
        QVERIFY(frm->importedname().isEmpty());
        // "OK" is pressed with the text untouched: the second file's words then go under the first
        // file's name, as the checks after the click show.
        QTest::mouseClick(buttons[0], Qt::LeftButton);
        checked = true;
    });
    clickImportar();
    QVERIFY(checked);
    QCOMPARE(form->themekey(), QStringLiteral("ANIMAIS DE CASA"));
    QCOMPARE(sorted(form->Words().toStringList()), (QStringList{"MAÇÃ", "PERA"}));
    QCOMPARE(form->importedwords().toStringList(), (QStringList{"PERA", "MAÇÃ"}));
}

void TestImportar::stoppingBeforeThePromptChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("afterImport");
    QTest::addColumn<bool>("tellsUser");
    // Eight ways to stop, each tried over a built-in and over an imported theme. With no file at
    // the end of the path (missing, dangling) the import ends as quietly as a cancelled dialog;
    // something that is there but cannot be read as a theme is reported.
    for (bool afterImport : {false, true}) {
        const char *when = afterImport ? "after an import" : "on a built-in theme";
        QTest::addRow("dialog cancelled, %s", when) << QStringLiteral("cancel") << afterImport << false;
        QTest::addRow("no such file, %s", when) << QStringLiteral("missing") << afterImport << false;
        QTest::addRow("dangling link, %s", when) << QStringLiteral("dangling") << afterImport << false;
        QTest::addRow("folder, %s", when) << QStringLiteral("folder") << afterImport << true;
        QTest::addRow("named pipe, %s", when) << QStringLiteral("fifo") << afterImport << true;
        QTest::addRow("device, %s", when) << QStringLiteral("device") << afterImport << true;
        QTest::addRow("too large, %s", when) << QStringLiteral("large") << afterImport << true;
        QTest::addRow("no read permission, %s", when) << QStringLiteral("unreadable") << afterImport << true;
    }
}

void TestImportar::stoppingBeforeThePromptChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(bool, afterImport);
    QFETCH(bool, tellsUser);
    // Either way a puzzle is then generated, so the snapshot has words, letters and an enabled
    // "bPDF" button that a careless import could lose.
    if (afterImport)
        importFile(writeFile(QStringLiteral("antes.txt"), "gato\nrato\ncavalo\n"), QStringLiteral("Antes"));
    else
        control<QComboBox>("sCat")->setCurrentIndex(3);
    generate();
    QVERIFY(form->wordcount() > 0);
    // Choosing or importing the starting theme has already shown a message; from here on only
    // those of the stopped import count.
    ui->messages.clear();
    const Snapshot before = snapshot();

    QString path = dir->filePath(QStringLiteral("tema.txt"));
    if (kind == u"cancel") {
        // No value stands for the file dialog being cancelled.
        ui->fileAnswers.append(std::nullopt);
    } else {
        if (kind == u"unreadable") {
            QFile f(writeFile(QStringLiteral("tema.txt"), "gato\n"));
            // Leaves the owner only the right to write. Root reads files whatever their
            // permissions, so if the file still opens the row cannot show anything and is skipped.
            QVERIFY(f.setPermissions(QFileDevice::WriteOwner));
            if (f.open(QIODevice::ReadOnly))
                QSKIP("this user reads files without read permission (root)");
        } else {
            path = BadThemeFile::make(kind, dir->path());
            QVERIFY(!path.isEmpty());
        }
        ui->fileAnswers.append(path);
    }
    // The choice and the path are queued after the possible skip. cleanup also runs after a
    // skipped row and would otherwise fail it for answers left over.
    ui->choiceAnswers.append(FromFile);
    clickImportar(); // no prompt is queued: showing it would count as unexpected

    if (tellsUser) {
        QCOMPARE(ui->messages.size(), 1);
        QVERIFY2(ui->messages[0].startsWith(QStringLiteral("Não foi possível ler o ficheiro")),
                 qPrintable(ui->messages[0]));
        // The message shows the path the way the system writes it, with backslashes on Windows, so
        // the expected path is converted too.
        QVERIFY2(ui->messages[0].contains(QDir::toNativeSeparators(path)), qPrintable(ui->messages[0]));
    } else {
        QVERIFY(ui->messages.isEmpty());
    }
    compareSnapshots(before, snapshot());
    QVERIFY(!form->busy());
    QVERIFY(control<QComboBox>("sCat")->isEnabled());
}

void TestImportar::builtInThemeAfterImport_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // The case that could easily go wrong: a combo box signals no change when given the index it
    // already has. The import has moved it to -1, so choosing item 0 again is a change and brings
    // the built-in theme back.
    QTest::newRow("the theme that was active") << 0 << 0;
    QTest::newRow("another theme") << 0 << 4;
    QTest::newRow("back to the last item") << 16 << 16;
}

void TestImportar::builtInThemeAfterImport()
{
    QFETCH(int, before);
    QFETCH(int, after);
    auto *sCat = control<QComboBox>("sCat");
    sCat->setCurrentIndex(before);
    importFile(writeFile(QStringLiteral("t.txt"), "gato\nrato\n"), QStringLiteral("Roedores"));
    QVERIFY(form->importedtheme());
    ui->messages.clear();

    sCat->setCurrentIndex(after);

    QCOMPARE(ui->messages, QStringList{ReadyMessage});
    QVERIFY(!form->importedtheme());
    QCOMPARE(form->themekey(), *ThemeCatalogue::key(after));
    QCOMPARE(sCat->currentText(), ThemeCatalogue::items().at(after));
    // The expected words are worked out from the catalogue's entries instead of being written down
    // here, so the test still holds when a built-in list is edited.
    QCOMPARE(sorted(form->Words().toStringList()),
             sorted(WordListPreparation::prepare(ThemeCatalogue::entries(after)).Words));
    // The imported lines are kept, unused, until the next import.
    QCOMPARE(form->importedwords().toStringList(), (QStringList{"GATO", "RATO"}));
    QCOMPARE(form->importedname(), QStringLiteral("ROEDORES"));
}

void TestImportar::refusedFileKeepsThePreviousTheme_data()
{
    // Each row gives the file, the shortest word allowed in the window, the refusal, and
    // optionally a word the second message must name. That second message appears when the file
    // did hold entries but none could be used, as with the emoji or the two words of more than 20
    // letters.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("minWordSize");
    QTest::addColumn<QString>("message"); // %1: the file
    QTest::addColumn<QString>("reported");  // a word the report of unusable entries names after it, if any
    const QString noWord = QStringLiteral("O tema não tem nenhuma palavra: %1");
    QTest::newRow("empty file") << QByteArray() << 3 << noWord << QString();
    QTest::newRow("only blanks and comments") << QByteArray("\r\n  \r\n* nada\r\n") << 3 << noWord << QString();
    QTest::newRow("only letters that cannot be cells") << QStringLiteral("😀😀\n").toUtf8() << 3 << noWord
                                                       << QStringLiteral("«😀😀»");
    // Too long for any board: refused (it could only give empty boards), and
    // the report names them.
    QTest::newRow("every word longer than any board")
        << QByteArray("anticonstitucionalissimamente\notorrinolaringologista\n") << 3
        << QStringLiteral("O tema não tem nenhuma palavra que caiba num tabuleiro (todas têm mais de 20 letras): %1")
        << QStringLiteral("«OTORRINOLARINGOLOGISTA»");
    QTest::newRow("every word shorter than the shortest allowed")
        << QByteArray("gato\nrato\n") << 9
        << QStringLiteral("O tamanho mínimo das palavras (9) é maior do que o máximo do tema (5).") << QString();
}

// A file that cannot give a puzzle is refused with the reason; the theme,
// the settings and the puzzle on show stay as they were.
void TestImportar::refusedFileKeepsThePreviousTheme()
{
    QFETCH(QByteArray, content);
    QFETCH(int, minWordSize);
    QFETCH(QString, message);
    QFETCH(QString, reported);
    control<QComboBox>("sCat")->setCurrentIndex(3);
    // Set before the puzzle is made, so that the snapshot shows a puzzle generated under this very
    // setting.
    control<QSpinBox>("MinWordSize")->setValue(minWordSize);
    generate();
    QVERIFY(form->wordcount() > 0);
    ui->messages.clear();
    const Snapshot before = snapshot();
    const QString path = writeFile(QStringLiteral("vazio.txt"), content);
    // These files can be read, so the name prompt still comes up and the refusal follows it.
    // importFile queues a name for that reason; in stoppingBeforeThePromptChangesNothing the
    // import ends earlier and none is queued.
    importFile(path, QStringLiteral("Vazio"));
    // The message about the word lengths names no file. QString::arg prints a warning when there
    // is no place to fill, so such a message is used as it stands.
    const QString refusal = message.contains(QStringLiteral("%1")) ? message.arg(QDir::toNativeSeparators(path)) : message;
    QCOMPARE(ui->messages.value(0), refusal);
    QCOMPARE(ui->messages.size(), reported.isEmpty() ? 1 : 2);
    if (!reported.isEmpty())
        QVERIFY2(ui->messages.value(1).contains(reported), qPrintable(ui->messages.value(1)));
    compareSnapshots(before, snapshot());
    // The snapshot does not hold the shortest word length, so it is compared on its own.
    QCOMPARE(control<QSpinBox>("MinWordSize")->value(), minWordSize);
    QVERIFY(!form->busy());
}

void TestImportar::wordCountComesBackAfterASmallTheme_data()
{
    // 30 is the count a new window starts with; the other row sets 45 by hand to show that it is
    // the user's number that returns and not the first value.
    QTest::addColumn<int>("chosen"); // 0: left at its first value
    QTest::addColumn<int>("expected");
    QTest::newRow("first value") << 0 << 30;
    QTest::newRow("the user's count") << 45 << 45;
}

// A theme of few words lowers the count a puzzle gets, not the user's
// choice: a theme with more words gives it back.
void TestImportar::wordCountComesBackAfterASmallTheme()
{
    QFETCH(int, chosen);
    QFETCH(int, expected);
    auto *maxwords = control<QSpinBox>("Maxwords");
    if (chosen)
        maxwords->setValue(chosen);
    importFile(writeFile(QStringLiteral("um.txt"), "gato\n"), QStringLiteral("Um"));
    // Lowering the maximum of a QSpinBox cuts its value down to it, and raising it again does not
    // bring the value back. The box goes from 45 to 1 here, so for 45 to reappear below the window
    // must have kept the count somewhere else.
    QCOMPARE(maxwords->maximum(), 1);
    QCOMPARE(maxwords->value(), 1);
    generate();
    QCOMPARE(form->wordcount(), 1);
    control<QComboBox>("sCat")->setCurrentIndex(16);
    QCOMPARE(maxwords->value(), expected);
    // The session must agree with the box, not only the number on show.
    QCOMPARE(form->session().words(), expected);
}

void TestImportar::importIsIgnoredWhileGenerating()
{
    control<QComboBox>("sCat")->setCurrentIndex(16);
    ui->messages.clear();
    bool ran = false;
    // Fires the first time pending events are handled, which happens inside generate() because
    // generating lets the window handle events. The check of busy() confirms the moment.
    QTimer::singleShot(0, form.get(), [&] {
        ran = true;
        QVERIFY(form->busy());
        QVERIFY(!control<QPushButton>("bImportar")->isEnabled());
        // Called directly, since the disabled button would swallow a click. The method has to turn
        // the import away by itself, without even asking where the words come from.
        form->bImportarClick();
    });
    generate();
    // Without this the test would pass when the timer never fired during the generation, with
    // nothing tried.
    QVERIFY(ran);
    QVERIFY(ui->questions.isEmpty());
    QVERIFY(ui->titles.isEmpty());
    QVERIFY(ui->messages.isEmpty());
    QVERIFY(!form->importedtheme());
    QCOMPARE(form->themekey(), QStringLiteral("GERAL"));
    QVERIFY(control<QPushButton>("bImportar")->isEnabled());
}

void TestImportar::oddLettersAreComposedOrLeftOut_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("leftOut"); // how many entries the message after the import names
    const QByteArray decomposed = QStringLiteral("ca\u0303o\nmac\u0327a\u0303\n").toUtf8();
    QTest::newRow("decomposed accents, UTF-8") << decomposed << QStringList{"CÃO", "MAÇÃ"} << 0;
    QTest::newRow("decomposed accents, UTF-16")
        << encodeFile(QStringLiteral("ca\u0303o\r\nmac\u0327a\u0303\r\n"), QStringLiteral("utf16le-bom"))
        << QStringList{"CÃO", "MAÇÃ"} << 0;
    // An emoji or a mathematical letter takes two QChars, while a cell holds one. The entry is
    // left out whole: "gato😀" does not become GATO.
    QTest::newRow("outside the BMP") << QStringLiteral("gato😀\n𝔸bc\nrato\n").toUtf8() << QStringList{"RATO"} << 2;
    QTest::newRow("a mark with no composed form") << QStringLiteral("q\u0303a\nrato\n").toUtf8() << QStringList{"RATO"}
                                                  << 1;
    QTest::newRow("controls and DEL") << QByteArray("ga\x7Fto\n\x7F\x7F\nra\x01to\npato\n") << QStringList{"PATO"}
                                      << 3;
    // A zero-width space and a no-break space both spoil the word. Ordinary blanks inside a word
    // are merely dropped, as the fixture at the top shows with "maçã verde".
    QTest::newRow("invisible format characters") << QStringLiteral("pa\u200Bto\nno\u00A0ta\npato\n").toUtf8()
                                                 << QStringList{"PATO"} << 2;
    QTest::newRow("a clue may hold anything") << QStringLiteral("gato=😀\n").toUtf8() << QStringList{"GATO"} << 0;
}

void TestImportar::oddLettersAreComposedOrLeftOut()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, words);
    QFETCH(int, leftOut);
    importFile(writeFile(QStringLiteral("tema.txt"), file), QStringLiteral("Letras"));
    // The ready message comes first and the report second. The wording differs for one entry and
    // for several, hence the two beginnings checked below.
    QCOMPARE(ui->messages.value(0), ReadyMessage);
    QCOMPARE(ui->messages.size(), leftOut == 0 ? 1 : 2);
    if (leftOut == 1)
        QVERIFY(ui->messages[1].startsWith(QStringLiteral("Uma palavra não pode ser usada e ficou de fora:\n")));
    else if (leftOut > 1)
        QVERIFY(ui->messages[1].startsWith(
            QStringLiteral("%1 palavras não podem ser usadas e ficaram de fora:\n").arg(leftOut)));
    QCOMPARE(sorted(form->Words().toStringList()), sorted(words));
    for (const QString &w : form->Words().toStringList())
        QVERIFY(WordListPreparation::fitsOneCellEach(w));
    QCOMPARE(control<QSpinBox>("Maxwords")->maximum(), std::max<int>(1, int(words.size())));
}

void TestImportar::hourglassFromTheMomentTheFileIsChosen()
{
    // The first chance the window has to paint after the file is chosen must
    // already show the hourglass, before the file is read and before the prompt.
    std::optional<Qt::CursorShape> shape;
    bool promptUp = false;
    // Queued before the import starts, so it runs at the first moment the import lets events
    // through. It only records what it sees; the checks wait until the import is over.
    QTimer::singleShot(0, form.get(), [&] {
        shape = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        // The prompt is expected to exist as a child of the window before it is ever shown, so
        // findChild has something to return here.
        promptUp = form->findChild<TfrmImportar *>()->isVisible();
    });
    ui->choiceAnswers.append(FromFile);
    ui->fileAnswers.append(writeFile(QStringLiteral("tema.txt"), "gato\nrato\n"));
    answerName(QStringLiteral("Bichos"));
    // Called directly and not through a click: between setting the timer and this line nothing
    // handles events, so the timer's turn can only come from within the import.
    form->bImportarClick();
    QVERIFY(shape.has_value());
    QVERIFY(!promptUp);
    QCOMPARE(*shape, Qt::WaitCursor);
    QCOMPARE(ui->messages, QStringList{ReadyMessage});
}

// The worksheet check boxes: reached from the folder button with the Tab key, toggled
// with Space, named for a screen reader; "Mostrar as pistas" only for a
// theme with clues; the page laid out as they say.
void TestImportar::worksheetBoxesReachThePrintedPage()
{
    auto *nome = control<QCheckBox>("ckNome");
    auto *pistas = control<QCheckBox>("ckPistas");
    auto *grandes = control<QCheckBox>("ckGrandes");
    QVERIFY(!pistas->isEnabled()); // "Animais" has no clues
    // Keyboard focus exists only in the active window, and the Tab steps below follow
    // QApplication::focusWidget().
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    control<QPushButton>("bpSaida")->setFocus();
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>("bpSaida"));
    // The disabled box is passed over.
    for (QCheckBox *box : {nome, grandes}) {
        // The key goes to whatever holds the focus at that moment, so the walk follows the real
        // tab order: from the folder button to "ckNome", then past the disabled "ckPistas" to
        // "ckGrandes".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isChecked());
    }
    importFile(writeFile(QStringLiteral("pistas.txt"), "gato=animal que mia\nvaca=dá-nos o leite\npato\n"),
               QStringLiteral("Quinta"));
    QVERIFY(pistas->isEnabled());
    QTest::mouseClick(pistas, Qt::LeftButton);
    QVERIFY(pistas->isChecked());
    for (QCheckBox *box : {nome, pistas, grandes}) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(box);
        QVERIFY(a);
        // A screen reader must get the label of the box as its name, and a description besides.
        QCOMPARE(a->text(QAccessible::Name), box->text());
        QVERIFY(!a->text(QAccessible::Description).isEmpty());
    }
    QCOMPARE(nome->text(), QStringLiteral("Linha para o nome"));
    QCOMPARE(pistas->text(), QStringLiteral("Mostrar as pistas"));
    QCOMPARE(grandes->text(), QStringLiteral("Letras grandes"));

    control<QSpinBox>("Hsizeedt")->setValue(10);
    control<QSpinBox>("VSizeedt")->setValue(10);
    generate();
    // All three words must have been placed, because the list compared below has an entry for
    // each.
    QCOMPARE(form->wordcount(), 3);
    // Lays the page out in memory, so its cells can be read without queuing a folder or reading a
    // PDF back.
    form->FillPrintGrid();
    const PrintGrid &page = form->sPDF();
    QCOMPARE(page.cellText(2, 0), QStringLiteral("Nome: ________  Turma: ______  Data: ____________"));
    QVERIFY(page.largeBoard().cell > PrintGrid::CellSize);
    // The entries follow the order of the words, not of the text shown: GATO, PATO, VACA give
    // "ANIMAL QUE MIA", "PATO", "DÁ-NOS O LEITE". A word without a clue is listed as itself.
    QStringList shown;
    for (const PrintGrid::ClueColumn &c : page.clueList().columns)
        shown += c.entries;
    // The list is sorted; an import's lines are upper case, clues included.
    QCOMPARE(shown, (QStringList{"ANIMAL QUE MIA", "PATO", "DÁ-NOS O LEITE"}));

    // A theme without clues disables the box and lists the words.
    control<QComboBox>("sCat")->setCurrentIndex(3);
    QVERIFY(!pistas->isEnabled());
    generate();
    form->FillPrintGrid();
    // The clue box was ticked for the previous theme; with no clues in this one the clue list must
    // be empty all the same.
    QVERIFY(form->sPDF().clueList().columns.isEmpty());
    QCOMPARE(form->sPDF().cellText(2, 0), QStringLiteral("Nome: ________  Turma: ______  Data: ____________"));
    // Unticked, the page is the plain one again.
    for (QCheckBox *box : {nome, grandes})
        QTest::mouseClick(box, Qt::LeftButton);
    form->FillPrintGrid();
    QCOMPARE(form->sPDF().cellText(2, 0), QString());
    // A cell size of 0 stands for no enlarged board on the page.
    QCOMPARE(form->sPDF().largeBoard().cell, 0);
}

void TestImportar::choosingNothingChangesNothing()
{
    importTyped(QStringLiteral("gato\nrato\n"), QStringLiteral("Antes"));
    generate();
    ui->messages.clear();
    // The import above asked the same question, and its record must go before the next one is
    // compared.
    ui->questions.clear();
    const Snapshot before = snapshot();

    ui->choiceAnswers.append(std::nullopt);
    clickImportar(); // neither a file dialog nor a window is queued: either would count as unexpected

    QCOMPARE(ui->questions, QStringList{QStringLiteral("De onde vêm as palavras do tema a importar?")});
    // Each choice has a shortcut letter of its own.
    QCOMPARE(ui->lastChoices.size(), 2);
    // The letter after "&" is the one Qt uses as the shortcut. Letters are put in lower case
    // because shortcuts ignore case; if both choices shared one, the set would hold 1 entry and
    // not 2.
    QSet<QChar> letters;
    for (const QString &choice : std::as_const(ui->lastChoices)) {
        const qsizetype amp = choice.indexOf(u'&');
        QVERIFY2(amp >= 0 && amp + 1 < choice.size(), qPrintable(choice));
        letters.insert(choice.at(amp + 1).toLower());
    }
    QCOMPARE(letters.size(), 2);
    QVERIFY(ui->messages.isEmpty());
    compareSnapshots(before, snapshot());
}

void TestImportar::typedAndFileImportsGiveTheSameTheme_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("composed accents and clues")
        << QStringLiteral("maçã=fruto da macieira\ncão=animal\nlimão\nÁgueda=cidade\n");
    QTest::newRow("decomposed accents") << QStringLiteral("mac\u0327a\u0303\nca\u0303o\nlima\u0303o\n");
    // Both spellings come to CÃO once composed, so the second line is a repeat of the first. The
    // two ways of importing must agree on that, and on the message about it.
    QTest::newRow("decomposed and composed, one word twice") << QStringLiteral("ca\u0303o\ncão\nlimão\n");
    QTest::newRow("blank lines, star lines, CR LF")
        << QStringLiteral("* legumes\r\n\r\n  cenoura  \r\n\t\r\n*nabo\r\n  * couve\r\nalho francês\r\n");
    QTest::newRow("spaces inside words and clues") << QStringLiteral("guarda chuva = protege da chuva\nab c=x y\n");
    QTest::newRow("lone CR, no final break") << QStringLiteral("pera\ruva\rfigo");
    QTest::newRow("entries left out")
        << QStringLiteral("anticonstitucionalmente\nré\n=só pista\ngato😀\ngato\nGATO\npa\u200Bto\n");
    QTest::newRow("CSV line is one entry") << QStringLiteral("gato;cão;rato\nfolha,ramo\n");
}

void TestImportar::typedAndFileImportsGiveTheSameTheme()
{
    QFETCH(QString, text);
    // The typed text is compared with the same text from a file in three encodings. "cp1252" is
    // missing on purpose of the rows: some hold combining marks or emoji that Latin-1 cannot
    // carry.
    for (const char *encoding : {"utf8", "utf8-bom", "utf16le-bom"}) {
        ui->messages.clear();
        importFile(writeFile(QStringLiteral("tema.txt"), encodeFile(text, QString::fromLatin1(encoding))),
                   QStringLiteral("Tema"));
        const Theme fromFile = theme();
        // Going back to a built-in theme replaces the words and limits the file import left.
        // Otherwise a typed import that set nothing would still find the right values in place.
        control<QComboBox>("sCat")->setCurrentIndex(0); // away from the imported theme in between
        ui->messages.clear();
        importTyped(text, QStringLiteral("Tema"));
        const Theme typed = theme();

        QVERIFY(form->importedtheme());
        QCOMPARE(typed.importedwords, fromFile.importedwords);
        QCOMPARE(typed.words, fromFile.words);
        QCOMPARE(typed.clues, fromFile.clues);
        // The messages are compared in full, so the line numbers and reasons in the report must be
        // the same for both ways.
        QCOMPARE(typed.messages, fromFile.messages);
        QCOMPARE(typed.themekey, fromFile.themekey);
        QCOMPARE(typed.maxWordSize, fromFile.maxWordSize);
        QCOMPARE(typed.maxWords, fromFile.maxWords);
        // Compared with the decoder's own result as well, since the two imports could agree with
        // each other on the same wrong lines.
        QCOMPARE(typed.importedwords, ThemeFileDecoder::decodeText(text).toStringList());
    }
}

void TestImportar::typedListIsOfferedAgainToEdit()
{
    importTyped(QStringLiteral("gato\nrato"), QStringLiteral("Roedores"));
    QCOMPARE(sorted(form->Words().toStringList()), (QStringList{"GATO", "RATO"}));

    // Opened again, the box shows the list; a line added makes the new theme.
    bool checked = false;
    ui->choiceAnswers.append(Typed);
    ui->dialogScripts.append([&](QDialog *box) {
        QCOMPARE(box->parent(), form.get());
        auto *edit = box->findChild<QPlainTextEdit *>(QStringLiteral("sPalavras"));
        // The box gives back the text as it was typed, in lower case and with its line break, not
        // the raised words of the theme made from it.
        QCOMPARE(edit->toPlainText(), QStringLiteral("gato\nrato"));
        QCOMPARE(box->focusWidget(), edit);
        edit->moveCursor(QTextCursor::End);
        edit->insertPlainText(QStringLiteral("\npato=ave"));
        QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("bContinuar")), Qt::LeftButton);
        checked = true;
    });
    // Queued after the script for the words box, because the name prompt is the second dialog to
    // appear.
    answerName(QStringLiteral("Bichos"));
    clickImportar();
    QVERIFY(checked);
    QCOMPARE(form->themekey(), QStringLiteral("BICHOS"));
    QCOMPARE(sorted(form->Words().toStringList()), (QStringList{"GATO", "PATO", "RATO"}));
    QVERIFY(form->WordsClues().toStringList().contains(QStringLiteral("PATO=AVE")));

    // "Cancelar" stops the import and nothing changes; the box keeps what was typed.
    generate();
    ui->messages.clear();
    const Snapshot before = snapshot();
    ui->choiceAnswers.append(Typed);
    ui->dialogScripts.append([](QDialog *box) {
        // Inserted at the cursor, which is expected to be still at the end of the text, where the
        // last visit to the box left it; the check for the ending "\nlobo" depends on that.
        box->findChild<QPlainTextEdit *>(QStringLiteral("sPalavras"))->insertPlainText(QStringLiteral("\nlobo"));
        QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("bCancelar")), Qt::LeftButton);
    });
    clickImportar(); // no name prompt queued
    QVERIFY(ui->messages.isEmpty());
    compareSnapshots(before, snapshot());
    QVERIFY(form->findChild<TfrmPalavras *>()->words().endsWith(QStringLiteral("\nlobo")));
}

void TestImportar::blankTypedListKeepsTheBoxOpen()
{
    const Snapshot before = snapshot();
    bool checked = false;
    ui->choiceAnswers.append(Typed);
    ui->dialogScripts.append([&](QDialog *box) {
        auto *edit = box->findChild<QPlainTextEdit *>(QStringLiteral("sPalavras"));
        // Several lines, but only blanks, a tab and line breaks: a box that is not empty and yet
        // holds no word.
        edit->setPlainText(QStringLiteral("  \n\t\n\n"));
        QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("bContinuar")), Qt::LeftButton);
        QCOMPARE(ui->messages, QStringList{WordsMissing});
        QVERIFY(box->isVisible());
        QCOMPARE(box->focusWidget(), edit);
        // Escape closes the box: it is a cancel.
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(!box->isVisible());
        // The rejected result ends the import, so no name prompt is queued here.
        QCOMPARE(box->result(), int(QDialog::Rejected));
        checked = true;
    });
    clickImportar();
    QVERIFY(checked);
    QCOMPARE(ui->messages, QStringList{WordsMissing});
    compareSnapshots(before, snapshot());
}

void TestImportar::keyboardReachesTheBoxAndItsButtons()
{
    bool checked = false;
    ui->choiceAnswers.append(Typed);
    ui->dialogScripts.append([&](QDialog *box) {
        auto *edit = box->findChild<QPlainTextEdit *>(QStringLiteral("sPalavras"));
        auto *label = box->findChild<QLabel *>(QStringLiteral("Label1"));
        auto *next = box->findChild<QPushButton *>(QStringLiteral("bContinuar"));
        auto *cancel = box->findChild<QPushButton *>(QStringLiteral("bCancelar"));
        // Shortcuts act in the active window, as the box is once it is up.
        box->activateWindow();
        // A window becomes active only after the window system has answered, so the comparison is
        // repeated for a while instead of being made once.
        QTRY_COMPARE(QApplication::activeWindow(), box);
        QVERIFY(!edit->accessibleName().isEmpty());
        QCOMPARE(label->buddy(), edit);
        QVERIFY(box->rect().contains(edit->geometry()) && box->rect().contains(next->geometry()));
        QVERIFY(box->rect().contains(cancel->geometry()));

        // Enter is a new line and Tab leaves the box for the buttons.
        edit->setPlainText(QStringLiteral("gato"));
        edit->moveCursor(QTextCursor::End);
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, QStringLiteral("rato"));
        // The line break went into the text and did not press a default button, as Enter often
        // does in a dialog.
        QCOMPARE(edit->toPlainText(), QStringLiteral("gato\nrato"));
        QVERIFY(box->isVisible());
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(box->focusWidget(), next);
        QTest::keyClick(next, Qt::Key_Tab);
        QCOMPARE(box->focusWidget(), cancel);
        // The label's letter brings the focus back into the box.
        const qsizetype amp = label->text().indexOf(u'&');
        QVERIFY(amp >= 0);
        // Alt with the letter marked in the label moves the focus to the label's buddy, which is
        // the text box.
        QTest::keyClick(cancel, label->text().at(amp + 1).toLatin1(), Qt::AltModifier);
        QCOMPARE(box->focusWidget(), edit);
        // The buttons' letters differ from the label's and from each other.
        QSet<QChar> letters{label->text().at(amp + 1).toLower()};
        for (QPushButton *b : {next, cancel}) {
            const qsizetype a = b->text().indexOf(u'&');
            QVERIFY2(a >= 0, qPrintable(b->text()));
            letters.insert(b->text().at(a + 1).toLower());
        }
        QCOMPARE(letters.size(), 3);
        // Ctrl+Enter continues from inside the box.
        QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(!box->isVisible());
        QCOMPARE(box->result(), int(QDialog::Accepted));
        checked = true;
    });
    answerName(QStringLiteral("Teclado"));
    clickImportar();
    QVERIFY(checked);
    QCOMPARE(sorted(form->Words().toStringList()), (QStringList{"GATO", "RATO"}));
}

void TestImportar::reportSaysOnceWhatWasLeftOut_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("named"); // the lines of the message after its first; empty: no message
    // Both ways of importing must give the same report. In the first text "Gato=felino" counts as
    // a repeat of "gato" in spite of its case and clue, while the last "rato" does not, because
    // the earlier "rato😀" was left out. Five of the seven lines are named, each with its number
    // and reason.
    for (bool typed : {false, true}) {
        const char *how = typed ? "typed" : "file";
        QTest::addRow("%s: each reason", how)
            << typed
            << QStringLiteral("gato\nanticonstitucionalmente\nré\nGato=felino\nrato😀\n=pista\nrato\n")
            << QStringList{"linha 2: «ANTICONSTITUCIONALMENTE» tem mais de 20 letras (tem 23)",
                           "linha 3: «RÉ» tem menos de 3 letras",
                           "linha 4: «GATO» está repetida (já está na linha 1)",
                           "linha 5: «RATO😀» tem um carácter que não cabe numa casa do tabuleiro (😀, U+1F600)",
                           "linha 6: «=PISTA» não tem palavra antes do «=»"};
        // On a 10 x 10 board with words of 6 to 8 letters, these are left out
        // of this puzzle only: other settings use them.
        QTest::addRow("%s: only the board or the length settings", how)
            << typed << QStringLiteral("abacaxi\ndesproporcionalmente\ngato\nlaranjeira\n") << QStringList{};
    }
}

void TestImportar::reportSaysOnceWhatWasLeftOut()
{
    QFETCH(bool, typed);
    QFETCH(QString, text);
    QFETCH(QStringList, named);
    // A small board and a higher shortest length, set before the import. In the second text "gato"
    // has fewer than 6 letters and "desproporcionalmente", with 20, does not fit in 10 cells, yet
    // neither may be reported.
    control<QSpinBox>("Hsizeedt")->setValue(10);
    control<QSpinBox>("VSizeedt")->setValue(10);
    control<QSpinBox>("MinWordSize")->setValue(6);
    ui->messages.clear();
    if (typed)
        importTyped(text, QStringLiteral("Tema"));
    else
        importFile(writeFile(QStringLiteral("tema.txt"), text.toUtf8()), QStringLiteral("Tema"));

    QVERIFY(form->importedtheme());
    if (named.isEmpty()) {
        QCOMPARE(ui->messages, QStringList{ReadyMessage});
    } else {
        QCOMPARE(ui->messages.size(), 2);
        QCOMPARE(ui->messages[0], ReadyMessage);
        QStringList lines = ui->messages[1].split(u'\n');
        // Checks the heading and takes it off the list in one go, so that what remains can be
        // compared with the expected lines as a whole.
        QCOMPARE(lines.takeFirst(), QStringLiteral("%1 palavras não podem ser usadas e ficaram de fora:").arg(named.size()));
        QCOMPARE(lines, named);
    }
    // The message changes nothing: the theme holds every usable word.
    QStringList usable;
    // The form must keep each line the decoder gives, in order, including those the report has
    // just named.
    for (const QString &w : ThemeFileDecoder::decodeText(text).toStringList())
        usable << w;
    QCOMPARE(form->importedwords().toStringList(), usable);
}

QTEST_MAIN(TestImportar)
#include "tst_importar.moc"
