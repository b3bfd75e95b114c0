// The "Importar" button end to end: file dialog, reading, the name prompt
// and the switch to the imported theme and back, with scripted dialogs.
#include "BadThemeFile.h"
#include "FakeClock.h"
#include "PdfReader.h"
#include "ScriptedInteraction.h"
#include "shell/uQvCP.h"
#include "themes/ThemeCatalogue.h"
#include "themes/ThemeFileReader.h"
#include "themes/uImportar.h"
#include "themes/WordListPreparation.h"

#include <QApplication>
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
    void nameIsRaisedAsTheFileLines_data();
    void nameIsRaisedAsTheFileLines();
    void emptyNameKeepsThePromptOpen();
    void promptLayoutAndLastName();
    void stoppingBeforeThePromptChangesNothing_data();
    void stoppingBeforeThePromptChangesNothing();
    void builtInThemeAfterImport_data();
    void builtInThemeAfterImport();
    void fileWithNoUsableLineGivesAnEmptyTheme();
    void importIsIgnoredWhileGenerating();
    void oddLettersAreComposedOrLeftOut_data();
    void oddLettersAreComposedOrLeftOut();
    void hourglassFromTheMomentTheFileIsChosen();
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

void TestImportar::nameIsRaisedAsTheFileLines_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("accented capital") << QStringLiteral("Frutas da época") << QStringLiteral("FRUTAS DA ÉPOCA");
    QTest::newRow("tilde and cedilla") << QStringLiteral("revisões e maçãs") << QStringLiteral("REVISÕES E MAÇÃS");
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
    if (stored.trimmed().isEmpty())
        return;
    // Both printed pages carry the name as it is shown.
    QTemporaryDir dir;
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

void TestImportar::fileWithNoUsableLineGivesAnEmptyTheme()
{
    for (const QByteArray &content : {QByteArray(), QByteArray("\r\n  \r\n* nada\r\n")}) {
        ui->messages.clear();
        importFile(writeFile(QStringLiteral("vazio.txt"), content), QStringLiteral("Vazio"));
        QCOMPARE(ui->messages, QStringList{ReadyMessage});
        QVERIFY(form->importedtheme());
        QVERIFY(form->Words().isEmpty());
        QCOMPARE(control<QSpinBox>("MaxWordSize")->value(), 5);
        generate();
        QCOMPARE(form->wordcount(), 0);
    }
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

QTEST_MAIN(TestImportar)
#include "tst_importar.moc"
