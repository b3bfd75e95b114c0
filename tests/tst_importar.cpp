// The "Importar" button end to end: file dialog, reading, the name prompt
// and the switch to the imported theme and back, with scripted dialogs.
#include "BadThemeFile.h"
#include "FakeClock.h"
#include "ScriptedInteraction.h"
#include "shell/uQvCP.h"
#include "themes/ThemeCatalogue.h"
#include "themes/ThemeFileReader.h"
#include "themes/uImportar.h"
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
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
const QString ReadyMessage = QStringLiteral(
    "Os ingredientes foram selecionados, preparados e cozinhados.\nA sopa está pronta para ser gerada!");
const QString NameMissing = QStringLiteral("Indica o nome do tema");

// A small theme: a comment, blank lines, a CSV line, a clue and inner blanks.
const QStringList FixtureLines{
    QStringLiteral("* lista de teste"), QStringLiteral("gato"),           QString(),
    QStringLiteral("maçã verde"),       QStringLiteral("gato;cão"),       QStringLiteral("tartaruga=réptil"),
    QStringLiteral("  ab c=x y "),      QStringLiteral("Ílhavo"),
};
const QStringList FixtureWords{QStringLiteral("GATO"),      QStringLiteral("MAÇÃVERDE"), QStringLiteral("GATO;CÃO"),
                               QStringLiteral("TARTARUGA"), QStringLiteral("ABC"),       QStringLiteral("ÍLHAVO")};

QByteArray encodeFile(const QString &text, const QString &encoding)
{
    if (encoding == u"utf8")
        return text.toUtf8();
    if (encoding == u"utf8-bom")
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    if (encoding == u"utf16le-bom")
        return QByteArray("\xFF\xFE") + QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(text));
    if (encoding == u"utf16be-bom")
        return QByteArray("\xFE\xFF") + QByteArray(QStringEncoder(QStringConverter::Utf16BE).encode(text));
    return text.toLatin1(); // Windows-1252 for every letter used here
}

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
    Random random{7};
    FakeClock clock;
    std::unique_ptr<ScriptedInteraction> ui;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<QTemporaryDir> dir;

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
    void clickImportar() { QTest::mouseClick(control<QPushButton>("bImportar"), Qt::LeftButton); }
    void generate() { QTest::mouseClick(control<QPushButton>("WordSearchBtn"), Qt::LeftButton); }

    // What an import that stops early must leave untouched.
    struct Snapshot
    {
        QStringList words, clues, importedwords;
        QString themekey, importedname, sCatText;
        bool importedtheme;
        int sCatIndex, wordcount, maxWordSize;
        bool bPDF;
        QList<QChar> cells;
    };
    Snapshot snapshot();
    void compareSnapshots(const Snapshot &a, const Snapshot &b);

private slots:
    void init();
    void cleanup();
    void importMakesTheFileTheActiveTheme_data();
    void importMakesTheFileTheActiveTheme();
    void nameIsRaisedByTheAsciiRule_data();
    void nameIsRaisedByTheAsciiRule();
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
};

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
    QCOMPARE(ui->unexpected, 0);
    QVERIFY(ui->fileAnswers.isEmpty());
    QVERIFY(ui->dialogScripts.isEmpty());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    form.reset();
    ui.reset();
    dir.reset();
}

QString TestImportar::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = dir->filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestImportar::answerName(const QString &name)
{
    ui->dialogScripts.append([name](QDialog *prompt) {
        auto *edit = prompt->findChild<QLineEdit *>(QStringLiteral("Edit1"));
        // Typed as a paste: QTest cannot send keys for accented letters.
        edit->selectAll();
        edit->insert(name);
        QTest::mouseClick(prompt->findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    });
}

void TestImportar::importFile(const QString &path, const QString &name)
{
    ui->fileAnswers.append(path);
    answerName(name);
    clickImportar();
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
    for (int c = 1; c <= form->board().hsize(); ++c)
        for (int r = 1; r <= form->board().vsize(); ++r)
            s.cells.append(form->board().ch(c, r));
    return s;
}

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
        const QString text = FixtureLines.join(eol) + (row.finalBreak ? eol : QString());
        const QByteArray eolName = QByteArray(row.eol).replace('\r', "CR").replace('\n', "LF");
        QTest::addRow("%s %s%s", row.encoding, eolName.constData(), row.finalBreak ? " final" : "")
            << encodeFile(text, QString::fromLatin1(row.encoding));
    }
}

void TestImportar::importMakesTheFileTheActiveTheme()
{
    QFETCH(QByteArray, file);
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
    QCOMPARE(form->Memo1().toStringList(), form->Words().toStringList());
    QCOMPARE(control<QSpinBox>("MaxWordSize")->value(), 9);
    QCOMPARE(control<QSpinBox>("Maxwords")->maximum(), FixtureWords.size());

    // An empty board, "Gravar" off, the window free again.
    QVERIFY(!control<QPushButton>("bPDF")->isEnabled());
    QCOMPARE(form->wordcount(), 0);
    QCOMPARE(form->board().ch(1, 1), QChar(u' '));
    QVERIFY(!form->highlightmode());
    QVERIFY(!form->busy());
    QVERIFY(!control<QLabel>("pCoz")->isVisible());
    QVERIFY(sCat->isEnabled());

    // "Gerar" draws from the file's words.
    generate();
    QVERIFY(form->wordcount() > 0);
    for (const TUsed &used : form->Usedwords())
        QVERIFY2(FixtureWords.contains(used.word), qPrintable(used.word));
}

void TestImportar::nameIsRaisedByTheAsciiRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("accented letters keep their case") << QStringLiteral("Países") << QStringLiteral("PAíSES");
    QTest::newRow("blanks count as a name and are kept") << QStringLiteral("  ") << QStringLiteral("  ");
    QTest::newRow("digits and signs") << QStringLiteral("tema 2 - b") << QStringLiteral("TEMA 2 - B");
}

void TestImportar::nameIsRaisedByTheAsciiRule()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    importFile(writeFile(QStringLiteral("t.txt"), "gato\n"), typed);
    QCOMPARE(ui->messages, QStringList{ReadyMessage});
    QCOMPARE(form->importedname(), stored);
    QCOMPARE(form->themekey(), stored);
    QCOMPARE(control<QComboBox>("sCat")->currentText(), stored);
}

void TestImportar::emptyNameKeepsThePromptOpen()
{
    ui->fileAnswers.append(writeFile(QStringLiteral("t.txt"), "gato\nrato\n"));
    bool checked = false;
    ui->dialogScripts.append([&](QDialog *prompt) {
        auto *edit = prompt->findChild<QLineEdit *>(QStringLiteral("Edit1"));
        auto *ok = prompt->findChild<QPushButton *>(QStringLiteral("BitBtn1"));
        edit->clear();
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(ui->messages, QStringList{NameMissing});
        QVERIFY(prompt->isVisible());
        // Escape is no way out either: the prompt has no cancel.
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(prompt->isVisible());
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

void TestImportar::promptLayoutAndLastName()
{
    importFile(writeFile(QStringLiteral("a.txt"), "gato\n"), QStringLiteral("Animais de casa"));
    QCOMPARE(form->Words().toStringList(), QStringList{"GATO"});

    bool checked = false;
    ui->fileAnswers.append(writeFile(QStringLiteral("b.txt"), "pera\r\nmaçã\r\n"));
    ui->dialogScripts.append([&](QDialog *prompt) {
        QCOMPARE(prompt->objectName(), QStringLiteral("frmImportar"));
        QCOMPARE(prompt->parent(), form.get());
        QVERIFY(prompt->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(prompt->size(), QSize(276, 121));
        const QRect screen = prompt->screen()->availableGeometry();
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
    if (afterImport)
        importFile(writeFile(QStringLiteral("antes.txt"), "gato\nrato\ncavalo\n"), QStringLiteral("Antes"));
    else
        control<QComboBox>("sCat")->setCurrentIndex(3);
    generate();
    QVERIFY(form->wordcount() > 0);
    ui->messages.clear();
    const Snapshot before = snapshot();

    QString path = dir->filePath(QStringLiteral("tema.txt"));
    if (kind == u"cancel") {
        ui->fileAnswers.append(std::nullopt);
    } else {
        if (kind == u"unreadable") {
            QFile f(writeFile(QStringLiteral("tema.txt"), "gato\n"));
            QVERIFY(f.setPermissions(QFileDevice::WriteOwner));
            if (f.open(QIODevice::ReadOnly))
                QSKIP("this user reads files without read permission (root)");
        } else {
            path = BadThemeFile::make(kind, dir->path());
            QVERIFY(!path.isEmpty());
        }
        ui->fileAnswers.append(path);
    }
    clickImportar(); // no prompt is queued: showing it would count as unexpected

    if (tellsUser) {
        QCOMPARE(ui->messages.size(), 1);
        QVERIFY2(ui->messages[0].startsWith(QStringLiteral("Não foi possível ler o ficheiro")),
                 qPrintable(ui->messages[0]));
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
    QCOMPARE(sorted(form->Words().toStringList()),
             sorted(WordListPreparation::prepare(ThemeCatalogue::entries(after)).Words));
    // The imported lines are kept, unused, until the next import.
    QCOMPARE(form->importedwords().toStringList(), (QStringList{"GATO", "RATO"}));
    QCOMPARE(form->importedname(), QStringLiteral("ROEDORES"));
}

void TestImportar::refusedFileKeepsThePreviousTheme_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("minWordSize");
    QTest::addColumn<QString>("message"); // %1: the file
    const QString noWord = QStringLiteral("O tema não tem nenhuma palavra: %1");
    QTest::newRow("empty file") << QByteArray() << 3 << noWord;
    QTest::newRow("only blanks and comments") << QByteArray("\r\n  \r\n* nada\r\n") << 3 << noWord;
    QTest::newRow("only letters that cannot be cells") << QStringLiteral("😀😀\n").toUtf8() << 3 << noWord;
    QTest::newRow("every word shorter than the shortest allowed")
        << QByteArray("gato\nrato\n") << 9
        << QStringLiteral("O tamanho mínimo das palavras (9) é maior do que o máximo do tema (5).");
}

// A file that cannot give a puzzle is refused with the reason; the theme,
// the settings and the puzzle on show stay as they were.
void TestImportar::refusedFileKeepsThePreviousTheme()
{
    QFETCH(QByteArray, content);
    QFETCH(int, minWordSize);
    QFETCH(QString, message);
    control<QComboBox>("sCat")->setCurrentIndex(3);
    control<QSpinBox>("MinWordSize")->setValue(minWordSize);
    generate();
    QVERIFY(form->wordcount() > 0);
    ui->messages.clear();
    const Snapshot before = snapshot();
    const QString path = writeFile(QStringLiteral("vazio.txt"), content);
    importFile(path, QStringLiteral("Vazio"));
    QCOMPARE(ui->messages, QStringList{message.arg(QDir::toNativeSeparators(path))});
    compareSnapshots(before, snapshot());
    QCOMPARE(control<QSpinBox>("MinWordSize")->value(), minWordSize);
    QVERIFY(!form->busy());
}

void TestImportar::wordCountComesBackAfterASmallTheme_data()
{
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
    QCOMPARE(maxwords->maximum(), 1);
    QCOMPARE(maxwords->value(), 1);
    generate();
    QCOMPARE(form->wordcount(), 1);
    control<QComboBox>("sCat")->setCurrentIndex(16);
    QCOMPARE(maxwords->value(), expected);
    QCOMPARE(form->session().words(), expected);
}

void TestImportar::importIsIgnoredWhileGenerating()
{
    control<QComboBox>("sCat")->setCurrentIndex(16);
    ui->messages.clear();
    bool ran = false;
    QTimer::singleShot(0, form.get(), [&] {
        ran = true;
        QVERIFY(form->busy());
        QVERIFY(!control<QPushButton>("bImportar")->isEnabled());
        form->bImportarClick();
    });
    generate();
    QVERIFY(ran);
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
    const QByteArray decomposed = QStringLiteral("ca\u0303o\nmac\u0327a\u0303\n").toUtf8();
    QTest::newRow("decomposed accents, UTF-8") << decomposed << QStringList{"CÃO", "MAÇÃ"};
    QTest::newRow("decomposed accents, UTF-16")
        << encodeFile(QStringLiteral("ca\u0303o\r\nmac\u0327a\u0303\r\n"), QStringLiteral("utf16le-bom"))
        << QStringList{"CÃO", "MAÇÃ"};
    QTest::newRow("outside the BMP") << QStringLiteral("gato😀\n𝔸bc\nrato\n").toUtf8() << QStringList{"RATO"};
    QTest::newRow("a mark with no composed form") << QStringLiteral("q\u0303a\nrato\n").toUtf8() << QStringList{"RATO"};
    QTest::newRow("controls and DEL") << QByteArray("ga\x7Fto\n\x7F\x7F\nra\x01to\npato\n") << QStringList{"PATO"};
    QTest::newRow("invisible format characters") << QStringLiteral("pa\u200Bto\nno\u00A0ta\npato\n").toUtf8()
                                                 << QStringList{"PATO"};
    QTest::newRow("a clue may hold anything") << QStringLiteral("gato=😀\n").toUtf8() << QStringList{"GATO"};
}

void TestImportar::oddLettersAreComposedOrLeftOut()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, words);
    importFile(writeFile(QStringLiteral("tema.txt"), file), QStringLiteral("Letras"));
    QCOMPARE(ui->messages, QStringList{ReadyMessage});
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
    QTimer::singleShot(0, form.get(), [&] {
        shape = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        promptUp = form->findChild<TfrmImportar *>()->isVisible();
    });
    ui->fileAnswers.append(writeFile(QStringLiteral("tema.txt"), "gato\nrato\n"));
    answerName(QStringLiteral("Bichos"));
    form->bImportarClick();
    QVERIFY(shape.has_value());
    QVERIFY(!promptUp);
    QCOMPARE(*shape, Qt::WaitCursor);
    QCOMPARE(ui->messages, QStringList{ReadyMessage});
}

// The worksheet check boxes: reached from "Sair" with the Tab key, toggled
// with Space, named for a screen reader; "Mostrar as pistas" only for a
// theme with clues; the page laid out as they say.
void TestImportar::worksheetBoxesReachThePrintedPage()
{
    auto *nome = control<QCheckBox>("ckNome");
    auto *pistas = control<QCheckBox>("ckPistas");
    auto *grandes = control<QCheckBox>("ckGrandes");
    QVERIFY(!pistas->isEnabled()); // "Animais" has no clues
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    control<QPushButton>("btSair")->setFocus();
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>("btSair"));
    // The disabled box is passed over.
    for (QCheckBox *box : {nome, grandes}) {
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
        QCOMPARE(a->text(QAccessible::Name), box->text());
        QVERIFY(!a->text(QAccessible::Description).isEmpty());
    }
    QCOMPARE(nome->text(), QStringLiteral("Linha para o nome"));
    QCOMPARE(pistas->text(), QStringLiteral("Mostrar as pistas"));
    QCOMPARE(grandes->text(), QStringLiteral("Letras grandes"));

    control<QSpinBox>("Hsizeedt")->setValue(10);
    control<QSpinBox>("VSizeedt")->setValue(10);
    generate();
    QCOMPARE(form->wordcount(), 3);
    form->FillPrintGrid();
    const PrintGrid &page = form->sPDF();
    QCOMPARE(page.cellText(2, 0), QStringLiteral("Nome: ________  Turma: ______  Data: ____________"));
    QVERIFY(page.largeBoard().cell > PrintGrid::CellSize);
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
    QVERIFY(form->sPDF().clueList().columns.isEmpty());
    QCOMPARE(form->sPDF().cellText(2, 0), QStringLiteral("Nome: ________  Turma: ______  Data: ____________"));
    // Unticked, the page is the plain one again.
    for (QCheckBox *box : {nome, grandes})
        QTest::mouseClick(box, Qt::LeftButton);
    form->FillPrintGrid();
    QCOMPARE(form->sPDF().cellText(2, 0), QString());
    QCOMPARE(form->sPDF().largeBoard().cell, 0);
}

QTEST_MAIN(TestImportar)
#include "tst_importar.moc"
