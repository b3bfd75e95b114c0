/*
 * Checks the program's secondary windows, main window and start-up against fixed expectations:
 * sizes, fonts, wording, focus, centring and Qt's own translated texts. Many tests take their
 * cases from a matching _data slot, which fills a table that QFETCH reads row by row. The fonts
 * are registered before the other tests, because several of them measure or draw text. Where a
 * button of the main window opens a dialog, a ScriptedInteraction holds callbacks that look at the
 * dialog while it is up, and the results are checked after the click. The last test starts the
 * built program as a separate process and reads its error output.
 */
#include "FakeClock.h"
#include "ScriptedInteraction.h"
#include "support/Random.h"
#include "platform/QtTranslations.h"
#include "platform/SystemFonts.h"
#include "shell/uQvCP.h"
#include "shell/uSobre.h"
#include "shell/uSplash.h"
#include "themes/gui/uImportar.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QFile>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWheelEvent>

#include <memory>

namespace {
// The number of entries of a shipped word list, counted from its file.
int entriesInFile(const char *file)
{
    // The directory macro must expand to a string literal: it is joined to the slash while
    // compiling.
    QFile f(QStringLiteral(LUMARRO_THEMES_DIR "/") + QString::fromLatin1(file));
    // Ends the whole process instead of failing a test, because HelpText calls this through
    // countLines while the constants are being set up, before main and before there is a test to
    // fail.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", file);
    // Counts line ends, not words: "GATO\nRATO\n" gives 2, but without the final line end it gives
    // 1, and an empty line counts as an entry. The word lists must therefore end each entry, the
    // last one included, with a line end.
    return int(f.readAll().count('\n'));
}

// The three lines of the help text that count the words of the lists.
QStringList countLines()
{
    // The order here is the order of the text. The first 8 themes go on one line of the help and
    // the other 9 on the next, so a theme put in the middle moves the split. The figure 17 in the
    // sentence below is plain text and has to be changed along with this table.
    const std::pair<const char *, const char *> themes[] = {
        {"Animais", "00-animais.txt"},     {"Capitais", "01-capitais.txt"},
        {"Cidades", "02-cidades.txt"},     {"Desportos", "03-desportos.txt"},
        {"Elementos", "04-elementos.txt"}, {"Estrelas", "05-estrelas.txt"},
        {"Frutas e Legumes", "06-frutas-legumes.txt"}, {"Localidades", "07-localidades.txt"},
        {"Nomes e Apelidos", "08-nomes-apelidos.txt"}, {"Países", "09-paises.txt"},
        {"Plantas", "10-plantas.txt"},     {"Praias", "11-praias.txt"},
        {"Rios", "12-rios.txt"},           {"Verbos", "13-verbos.txt"},
        {"Adjetivos", "14-adjetivos.txt"}, {"Advérbios", "15-adverbios.txt"},
        {"Geral", "16-geral.txt"},
    };
    QStringList parts;
    int total = 0;
    for (const auto &[name, file] : themes) {
        const int n = entriesInFile(file);
        total += n;
        // The name is put in before the count, so a name must not hold a place marker such as %1
        // itself. fromUtf8 keeps accented names like "Países" whole.
        parts.append(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(name)).arg(n));
    }
    return {QStringLiteral("Há 17 temas, com um total de %1 palavras, distribuídas da seguinte forma:").arg(total),
            parts.mid(0, 8).join(QStringLiteral(" | ")) + u' ', parts.mid(8).join(QStringLiteral(" | "))};
}

// The help text as the about window must show it, one entry a line.
const QStringList HelpText = {
    QStringLiteral("O objetivo deste programa consiste em gerar tabuleiros com palavras escondidas (Sopa de Letras). "),
    QStringLiteral("As palavras são escolhidas aleatoriamente a partir do tema selecionado. "),
    QStringLiteral(""),
    countLines()[0],
    countLines()[1],
    countLines()[2],
    QStringLiteral(""),
    QStringLiteral("Também podes importar um tema. Cria um ficheiro TXT com as palavras (uma por linha) e clica na opção \"Importar\"."),
    QStringLiteral(""),
    QStringLiteral("Para criar um tabuleiro, seleciona o tema pretendido e clica em Gerar. Depois de gerado, o tabuleiro pode ser gravado num ficheiro PDF, juntamente "),
    QStringLiteral("com a solução (numa página diferente). Para um novo tabuleiro do mesmo tema, basta clicar em Gerar."),
    QStringLiteral(" "),
    QStringLiteral("Um tabuleiro só pode ser gravado uma vez. O ficheiro é gravado na pasta que indicares. O nome é gerado automaticamente, tendo por base a data "),
    QStringLiteral("(ano, mês, dia) e hora (em décimos de segundo) em que é gravado. Por exemplo: \"2023030153216.PDF\" corresponde a "),
    QStringLiteral("20230301 (data: 2023/03/01) + 53216 (hora: 01:28:41.6)."),
    QStringLiteral(""),
    QStringLiteral("Ao selecionar um tema, são feitos diversos cálculos para preparar a sopa. Esta operação pode ser demorada, nomeadamente nos temas com muitas "),
    QStringLiteral("palavras (especialmente o tema \"Geral\")."),
    QStringLiteral(""),
    QStringLiteral("Podes definir o tamanho do tabuleiro, o número mínimo e máximo de letras das palavras e o número máximo de palavras. Este último é um limite e não "),
    QStringLiteral("uma definição. O programa vai tentar usar esse valor, mas o mesmo pode não ser atingido, devido a vários fatores, nomeadamente: o número em si, "),
    QStringLiteral("o número de palavras do tema escolhido, o tamanho mínimo e máximo das palavras e o tamanho do tabuleiro."),
    QStringLiteral(""),
    QStringLiteral("A solução indica as coordenadas de origem (coluna, linha) e a direção. "),
    QStringLiteral(""),
    QStringLiteral("As sopas em Lote são geradas com o tema ativo."),
    QStringLiteral(""),
    QStringLiteral("Mantendo o botão esquerdo do rato pressionado sobre a palavra (na lista), a mesma é destacada no tabuleiro."),
    QStringLiteral(""),
};

// Counts pixels of `image` inside `area` for which `test` holds.
template <typename Test>
int countPixels(const QImage &image, const QRect &area, Test test)
{
    // The area must lie inside the image. Its bottom and right edges belong to it, hence the <= in
    // both loops: an area starting at row 256 and 30 high ends at row 285.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(QColor(image.pixel(x, y))) ? 1 : 0;
    return n;
}

// Looks at every second pixel across and down, about a quarter of the image, so the result can be
// lower than the true number of colours but not higher. The callers only ask whether it exceeds a
// limit, to tell a picture from a plain surface.
int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}
} // namespace

// Qt Test runs the private slots in the order they are declared, on one object, so the fields
// below last through the whole run. A slot whose name ends in _data is not a test itself: it
// supplies the rows for the test of the same name.
class TestShellWindows : public QObject
{
    Q_OBJECT
private:
    // Started from a fixed value. No test expects a particular board: the one that looks at a
    // puzzle compares it with itself, before and after.
    Random random{7};
    FakeClock clock;

    // What the main window shows of a puzzle: board letters, word list, count.
    static QStringList puzzleOnShow(TForm1 &form);

private slots:
    // Qt Test calls the slot of this name once before the tests, and does not run them if it
    // fails.
    void initTestCase();

    void splashCoversItsPicture();

    void aboutWindowLayout_data();
    void aboutWindowLayout();
    void aboutWindowFrame();
    void helpTextIsExact();
    void helpTextLineEnds_data();
    void helpTextLineEnds();
    void onlyFecharTakesTheFocus();
    void helpTextCannotBeSelectedOrScrolled();
    void helpTextLinesShowWhole();
    void boldTahomaIsBold_data();
    void boldTahomaIsBold();
    void windowsOpenCentred_data();
    void windowsOpenCentred();

    void sobreLeavesThePuzzleAsItWas_data();
    void sobreLeavesThePuzzleAsItWas();

    void busyPanelShowsItsPicture();
    void qtTextsInPortuguese_data();
    void qtTextsInPortuguese();

    void withoutADisplayItSaysSoAndEnds_data();
    void withoutADisplayItSaysSoAndEnds();
};

// Comes first because the window tests expect the face in use to be Tahoma; with another face put
// in its place, the font checks and the line widths of the help text would no longer hold.
void TestShellWindows::initTestCase()
{
    QVERIFY(SystemFonts::registerProgramFonts());
}

void TestShellWindows::splashCoversItsPicture()
{
    TsSplash splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QCOMPARE(splash.objectName(), QStringLiteral("sSplash"));
    QCOMPARE(splash.size(), QSize(400, 286));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    // manhattanLength adds the distance across and the distance down, so an offset of 1 and 1
    // passes and one of 2 and 1 fails. The slack allows for centres rounded to whole pixels.
    QVERIFY((splash.geometry().center() - splash.screen()->availableGeometry().center()).manhattanLength() <= 2);
    QCOMPARE(splash.Image1->geometry(), QRect(0, 0, 400, 286));
    QCOMPARE(splash.Image1->pixmap().size(), QSize(400, 286));

    // A picture, not an empty page, with the red line about the soup in its
    // bottom band.
    const QImage shown = splash.grab().toImage();
    QVERIFY(distinctColours(shown) > 200);
    // Rows 256 to 285 are the last 30 of the 286. The limits on the three channels accept a clear
    // red and leave out white, which has high green and blue, and dark edges. The rectangle is in
    // image pixels, which match the window's own coordinates at a device pixel ratio of 1.
    const int red = countPixels(shown, QRect(0, 256, 400, 30), [](const QColor &c) {
        return c.red() > 180 && c.green() < 60 && c.blue() < 60;
    });
    QVERIFY2(red > 200, qPrintable(QString::number(red)));
}

void TestShellWindows::aboutWindowLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    // An empty QRect is not valid, and that tells the test to check the place and the least size
    // instead of an exact geometry, since the width of this label depends on its text and face.
    QTest::newRow("Label1") << "Label1" << QRect() << "Lumarro Sopa de Letras" << 19 << true;
    QTest::newRow("btFechar") << "btFechar" << QRect(323, 421, 120, 32) << "&Fechar" << 11 << false;
    // The caption of this row is not compared with anything, because the box is neither a label
    // nor a button.
    QTest::newRow("Memo1") << "Memo1" << QRect(14, 33, 737, 378) << "" << 11 << false;
}

void TestShellWindows::aboutWindowLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    TfrmSobre about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // The rows name the widgets by their object names, so renaming one in the window makes the
    // lookup return null and stops the test here.
    auto *w = about.findChild<QWidget *>(name);
    QVERIFY(w);
    if (geometry.isValid()) {
        QCOMPARE(w->geometry(), geometry);
    } else {
        // The title is sized to its text from its place, like a label that
        // sizes itself: all of it shows, whatever the face's width.
        QCOMPARE(w->pos(), QPoint(275, 4));
        QVERIFY(w->width() >= w->fontMetrics().horizontalAdvance(caption));
        QVERIFY(w->height() >= w->fontMetrics().height());
    }
    // Each cast gives null for a widget of another kind, so a caption is compared only where there
    // is one. A button's text keeps its ampersand, the mark of its shortcut letter, which is why
    // the row says "&Fechar".
    if (auto *label = qobject_cast<QLabel *>(w))
        QCOMPARE(label->text(), caption);
    if (auto *button = qobject_cast<QPushButton *>(w))
        QCOMPARE(button->text(), caption);
    // QFontInfo describes the face really in use, while QFont would only repeat what was asked
    // for. A Tahoma that could not be found would pass unnoticed if the label's font were compared
    // directly.
    const QFontInfo face(w->font());
    QCOMPARE(face.family(), QStringLiteral("Tahoma"));
    QCOMPARE(face.pixelSize(), pixelSize);
    QCOMPARE(face.bold(), bold);
}

void TestShellWindows::aboutWindowFrame()
{
    TfrmSobre about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.objectName(), QStringLiteral("frmSobre"));
    QCOMPARE(about.windowTitle(), QStringLiteral("Lumarro Sopa de Letras"));
    QCOMPARE(about.size(), QSize(765, 461));
    QCOMPARE(about.minimumSize(), about.maximumSize()); // laid out for its size: not resizable
    // The maximise button would make no sense on a window of fixed size, but the close button has
    // to stay: it is one of the two ways of closing that sobreLeavesThePuzzleAsItWas tries.
    QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!about.windowIcon().isNull());
    QVERIFY((about.geometry().center() - about.screen()->availableGeometry().center()).manhattanLength() <= 2);
    QCOMPARE(about.btFechar->cursor().shape(), Qt::PointingHandCursor);
}

void TestShellWindows::helpTextIsExact()
{
    TfrmSobre about;
    // split keeps empty parts, so the blank lines of the help stay in the list and the line
    // numbers agree with HelpText.
    const QStringList shown = about.Memo1->toPlainText().split(u'\n');
    // Checked before the loop, which indexes the shown lines by the positions of HelpText and
    // would run past the end of a shorter list.
    QCOMPARE(shown.size(), 29);
    for (int i = 0; i < HelpText.size(); ++i)
        QCOMPARE(shown[i], HelpText[i]);
    // The list the class hands out must agree with the expected text as well, not just what the
    // box shows.
    QCOMPARE(TfrmSobre::helpText(), HelpText);
}

void TestShellWindows::helpTextLineEnds_data()
{
    // Lines that end with a blank, and lines with quotation marks of their
    // own, counted from 1; a copy that trims or drops them fails here.
    const QList<int> blankEnded = {1, 2, 5, 10, 12, 13, 14, 17, 20, 21, 24};
    const QList<int> quoted = {8, 14, 18};
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("endsWithBlank");
    QTest::addColumn<int>("quotes");
    for (int line = 1; line <= 29; ++line)
        QTest::addRow("line %d", line) << line << blankEnded.contains(line) << (quoted.contains(line) ? 2 : 0);
}

void TestShellWindows::helpTextLineEnds()
{
    QFETCH(int, line);
    QFETCH(bool, endsWithBlank);
    QFETCH(int, quotes);
    TfrmSobre about;
    const QStringList shown = about.Memo1->toPlainText().split(u'\n');
    // Guards the index below, which turns a line counted from 1 into a position counted from 0.
    QVERIFY(shown.size() >= line);
    const QString text = shown[line - 1];
    QCOMPARE(text.endsWith(u' '), endsWithBlank);
    QVERIFY(!text.endsWith(QStringLiteral("  ")));
    QCOMPARE(int(text.count(u'"')), quotes);
}

void TestShellWindows::onlyFecharTakesTheFocus()
{
    TfrmSobre about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Read as the window's text, not as a control that is off.
    QVERIFY(about.Memo1->isEnabled());
    // This is what a screen reader is told about the box, which can differ from what is drawn. Qt
    // keeps the interface and owns it, so it is not deleted here.
    QAccessibleInterface *text = QAccessible::queryAccessibleInterface(about.Memo1);
    QVERIFY(text);
    QVERIFY(!text->state().disabled);
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Ajuda"));
    QVERIFY(about.Memo1->isReadOnly());
    QCOMPARE(about.Memo1->frameShape(), QFrame::NoFrame);
    QCOMPARE(about.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(about.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(about.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // Gathers each child that could take the focus now: enabled, not hidden within the window, and
    // with a focus policy. Comparing the whole list means that a control added later that accepts
    // the focus fails the test.
    QList<QWidget *> focusable;
    for (QWidget *w : about.findChildren<QWidget *>())
        if (w->isEnabled() && w->isVisibleTo(&about) && w->focusPolicy() != Qt::NoFocus)
            focusable.append(w);
    QCOMPARE(focusable, QList<QWidget *>{about.btFechar});

    about.activateWindow();
    // The application has no focus widget in a window that is not active, so the checks below have
    // to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QCOMPARE(about.focusWidget(), about.btFechar);
    // With a single widget in the tab order, Tab has to come back to it each time.
    // about.focusWidget() is the window's own record of its focus child, while
    // QApplication::focusWidget() is where the keys really go.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(about.focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), about.btFechar);
    }
    // Sent to the viewport because, in a scrolling text box, that inner widget receives the mouse
    // and not the box itself.
    QTest::mouseClick(about.Memo1->viewport(), Qt::LeftButton, {}, QPoint(50, 10));
    QCOMPARE(QApplication::focusWidget(), about.btFechar);
}

void TestShellWindows::helpTextCannotBeSelectedOrScrolled()
{
    TfrmSobre about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Made short here so that the text overflows and there is something to
    // scroll; the same gestures on an enabled text box would select and
    // scroll, as the last lines check.
    about.Memo1->resize(737, 100);
    QScrollBar *bar = about.Memo1->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);

    // A drag across several lines, then a turn of the wheel. The angle is in eighths of a degree
    // and an ordinary notch is 120, so -360 is three notches towards the end of the text.
    // sendEvent delivers at once, so the bar can be read straight after the call.
    auto dragAndWheel = [&] {
        QWidget *view = about.Memo1->viewport();
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(view, QPoint(400, 60));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(400, 60));
        QWheelEvent wheel(QPointF(100, 50), view->mapToGlobal(QPointF(100, 50)), QPoint(), QPoint(0, -360),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
    };
    dragAndWheel();
    QVERIFY(!about.Memo1->textCursor().hasSelection());
    QCOMPARE(bar->value(), 0);

    // The same gestures on an ordinary text box select and scroll.
    about.Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The window also watches the viewport through an event filter, so that has to go as well as
    // the flags being changed. Without this second half, an empty selection and a bar at 0 might
    // only mean that the made-up events had no effect on any text box.
    about.Memo1->viewport()->removeEventFilter(&about);
    dragAndWheel();
    QVERIFY(about.Memo1->textCursor().hasSelection());
    QVERIFY(bar->value() > 0);
}

void TestShellWindows::helpTextLinesShowWhole()
{
    // Each entry on one line of the box, as laid out; none wraps.
    TfrmSobre about;
    // The lines are broken to the width of the viewport, so they are counted only once the window
    // is up and has its final size.
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTextDocument *doc = about.Memo1->document();
    QCOMPARE(doc->blockCount(), 29);
    // A block is one entry of the help and its layout holds the lines it was broken into; more
    // than one means that it wrapped. Blocks are numbered from 0, hence the + 1 in the message.
    for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next())
        QVERIFY2(b.layout()->lineCount() == 1, qPrintable(QStringLiteral("line %1").arg(b.blockNumber() + 1)));
    // The last line is inside the box, and words stay apart.
    const QRectF last = doc->documentLayout()->blockBoundingRect(doc->lastBlock());
    QVERIFY(last.bottom() <= about.Memo1->viewport()->height());
    QVERIFY(QFontMetricsF(about.Memo1->font()).horizontalAdvance(u' ') >= 2);
}

void TestShellWindows::boldTahomaIsBold_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("about title") << "frmSobre";
    QTest::newRow("import prompt label") << "frmImportar";
}

void TestShellWindows::boldTahomaIsBold()
{
    // The label, drawn in its bold face and then in the regular one: bold
    // strokes are visibly heavier.
    QFETCH(QString, window);
    // Declared before the dialog so that it is destroyed after it, since the import window is
    // built with it.
    ScriptedInteraction ui;
    std::unique_ptr<QDialog> dialog;
    if (window == QStringLiteral("frmSobre"))
        dialog = std::make_unique<TfrmSobre>();
    else
        dialog = std::make_unique<TfrmImportar>(ui);
    auto *label = dialog->findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(label);
    QVERIFY(label->font().bold());
    // Draws the label anew at each call, so the same function measures the bold face first and the
    // regular one after the font is changed. grab needs no window on the screen, and the dialog is
    // not shown here.
    auto darkPixels = [label] {
        const QImage image = label->grab().toImage();
        return countPixels(image, image.rect(), [](const QColor &c) { return c.lightness() < 128; });
    };
    const int bold = darkPixels();
    // A copy of the label's own font with only the weight changed, so that face and size cannot
    // account for the difference in dark pixels.
    QFont regular = label->font();
    regular.setBold(false);
    label->setFont(regular);
    const int plain = darkPixels();
    // Asks for more than 1.2 times the dark pixels, in whole numbers. With 100 for the regular
    // face, 121 passes (1210 > 1200) and 120 fails. A label that drew nothing fails too, as 0 is
    // not greater than 0.
    QVERIFY2(bold * 10 > plain * 12, qPrintable(QStringLiteral("%1 dark pixels bold, %2 regular").arg(bold).arg(plain)));
}

void TestShellWindows::windowsOpenCentred_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "Form1";
    QTest::newRow("about window") << "frmSobre";
    QTest::newRow("batch window") << "frmLote";
}

void TestShellWindows::windowsOpenCentred()
{
    QFETCH(QString, window);
    ScriptedInteraction ui;
    TForm1 form(random, clock, ui);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QPoint screenCentre = form.screen()->availableGeometry().center();
    // Measures the window with its frame and title bar, as placed on the screen, and takes the
    // screen's centre from before the main window is moved.
    auto centred = [&](QWidget *w) { return (w->frameGeometry().center() - screenCentre).manhattanLength() <= 2; };
    if (window == QStringLiteral("Form1")) {
        QVERIFY(centred(&form));
        return;
    }
    // The secondary windows open in the centre wherever the main window is.
    form.move(0, 0);
    QTemporaryDir dir;
    // The answer and the script have to be in place before the click, since the dialog is met
    // while the click is being handled.
    ui.folderAnswers = {dir.path()};
    bool opened = false;
    bool wasCentred = false;
    // Only notes what it sees. A QVERIFY in here would leave the lambda and not the test, so the
    // checks come after the click, where opened also shows whether the script ran at all and met
    // the right window.
    ui.dialogScripts = {[&](QDialog *d) {
        opened = d->objectName() == window;
        wasCentred = centred(d);
    }};
    const char *button = window == QStringLiteral("frmSobre") ? "btSobre" : "bLote";
    QTest::mouseClick(form.findChild<QPushButton *>(QString::fromLatin1(button)), Qt::LeftButton);
    QVERIFY(opened);
    QVERIFY(wasCentred);
}

// Returns one string for each row of the board, then the word list, the count label, and two
// values read from the form itself: a board of 15 rows gives 19 strings. Each cell must hold an
// item, since its text is read without a check, so call it only once a puzzle has been made.
QStringList TestShellWindows::puzzleOnShow(TForm1 &form)
{
    QStringList shown;
    auto *grid = form.findChild<QTableWidget *>(QStringLiteral("BoardGrid"));
    for (int r = 0; r < grid->rowCount(); ++r) {
        QString row;
        for (int c = 0; c < grid->columnCount(); ++c)
            row += grid->item(r, c)->text();
        shown.append(row);
    }
    shown.append(form.findChild<QPlainTextEdit *>(QStringLiteral("Memo3"))->toPlainText());
    shown.append(form.findChild<QLabel *>(QStringLiteral("CountLbl"))->text());
    shown.append(QString::number(form.wordcount()));
    shown.append(form.Memo2());
    return shown;
}

void TestShellWindows::sobreLeavesThePuzzleAsItWas_data()
{
    QTest::addColumn<bool>("byFechar");
    QTest::newRow("Fechar") << true;
    QTest::newRow("close box") << false;
}

void TestShellWindows::sobreLeavesThePuzzleAsItWas()
{
    QFETCH(bool, byFechar);
    ScriptedInteraction ui;
    TForm1 form(random, clock, ui);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("WordSearchBtn")), Qt::LeftButton);
    // Makes sure there is a puzzle to lose; comparing one empty state with another would prove
    // nothing.
    QVERIFY(form.wordcount() > 0);
    const QStringList before = puzzleOnShow(form);

    QList<QDialog *> opened;
    QList<bool> visibleWhileOpen;
    QList<bool> hiddenAfterClosing;
    QStringList texts;
    // Opens the window twice, adding one script before each click, to see that the second opening
    // works like the first. The lists live outside the loop because the scripts hold references to
    // them and fill them in.
    for (int round = 0; round < 2; ++round) {
        ui.dialogScripts.append([&](QDialog *dialog) {
            opened.append(dialog);
            visibleWhileOpen.append(dialog->isVisible() && dialog->isModal());
            auto *about = qobject_cast<TfrmSobre *>(dialog);
            QVERIFY(about);
            texts.append(about->Memo1->toPlainText());
            if (byFechar)
                QTest::mouseClick(about->btFechar, Qt::LeftButton);
            else
                about->close();
            // Kept as the last step of the script, so that an entry here shows the script ran to
            // its end; a failed check above leaves the lambda without adding one.
            hiddenAfterClosing.append(!dialog->isVisible());
        });
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("btSobre")), Qt::LeftButton);
    }

    QCOMPARE(ui.unexpected, 0);
    // Needed before opened[0] and opened[1] are read. In the same way, two entries in
    // hiddenAfterClosing show that texts has two as well, so the order of these checks matters.
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened[0], opened[1]); // the same window every time
    QCOMPARE(opened[0]->objectName(), QStringLiteral("frmSobre"));
    QCOMPARE(visibleWhileOpen, (QList<bool>{true, true}));
    QCOMPARE(hiddenAfterClosing, (QList<bool>{true, true}));
    QCOMPARE(texts[0], HelpText.join(u'\n'));
    QCOMPARE(texts[1], texts[0]);
    QCOMPARE(puzzleOnShow(form), before);
    QVERIFY(form.findChild<QPushButton *>(QStringLiteral("bPDF"))->isEnabled());
    QVERIFY(ui.messages.isEmpty());
}

void TestShellWindows::busyPanelShowsItsPicture()
{
    ScriptedInteraction ui;
    TForm1 form(random, clock, ui);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *pCoz = form.findChild<QLabel *>(QStringLiteral("pCoz"));
    QVERIFY(pCoz);
    // The panel is 2 pixels wider and higher than its 600 by 338 picture, so the picture fills it
    // only because its contents are scaled.
    QCOMPARE(pCoz->geometry(), QRect(146, 101, 602, 340));
    QVERIFY(pCoz->hasScaledContents());
    QCOMPARE(pCoz->pixmap().size(), QSize(600, 338));
    QCOMPARE(pCoz->cursor().shape(), Qt::WaitCursor);
    // The picture fills the whole panel, corners included.
    const QImage shown = pCoz->grab().toImage();
    QVERIFY(distinctColours(shown) > 200);
    const QImage picture = pCoz->pixmap().toImage();
    for (const QPoint &corner : {QPoint(0, 0), QPoint(601, 0), QPoint(0, 339), QPoint(601, 339)}) {
        // Brings a corner of the panel back inside the smaller picture: (601, 339) becomes (599,
        // 337), the picture's last pixel, while (0, 0) stays as it is.
        const QPoint source(std::min(corner.x(), 599), std::min(corner.y(), 337));
        const QColor a(shown.pixel(corner)), b(picture.pixel(source));
        // Adds up the differences of the three channels, so scaling may change a colour a little:
        // 7 + 8 + 8 = 23 passes, 8 + 8 + 8 = 24 does not. A strip of plain background at a corner
        // would be much further off, unless the picture had nearly that colour there.
        QVERIFY2(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24,
                 qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
    }
}

void TestShellWindows::qtTextsInPortuguese_data()
{
    // Context and source together are the key of a Qt text and must match Qt's own spelling to the
    // letter, the colon included. A key that is not found gives the source text back, not an
    // error.
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("shown");
    QTest::newRow("European text first") << QByteArray("QFileDialog") << QByteArray("Detail View")
                                         << QStringLiteral("Vista Detalhada");
    QTest::newRow("Brazilian text fills a gap") << QByteArray("QFileDialog") << QByteArray("Look in:")
                                                << QStringLiteral("Procurar em:");
    QTest::newRow("dialog buttons") << QByteArray("QPlatformTheme") << QByteArray("Cancel")
                                    << QStringLiteral("Cancelar");
    QTest::newRow("typing fault mended") << QByteArray("QFileDialog") << QByteArray("Files of type:")
                                         << QStringLiteral("Ficheiros do tipo:");
    QTest::newRow("kind of file") << QByteArray("QAbstractFileIconProvider") << QByteArray("Folder")
                                  << QStringLiteral("Pasta");
}

void TestShellWindows::qtTextsInPortuguese()
{
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QString, shown);
    // Shows that the text is still English beforehand, so the Portuguese seen below can only come
    // from the object made in the block.
    QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), QString::fromLatin1(source));
    {
        // The block sets how long the translations last: they are removed when this object is
        // destroyed at its end, and the last check depends on that.
        QtTranslations translations;
        QVERIFY(translations.install());
        QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), shown);
    }
    // Gone with the object that installed them.
    QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), QString::fromLatin1(source));
}

void TestShellWindows::withoutADisplayItSaysSoAndEnds_data()
{
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM
    QTest::addColumn<QString>("display");  // DISPLAY; empty: unset
    QTest::addColumn<QString>("where");    // what the message says of the display
    QTest::newRow("no graphical session") << "xcb" << "" << "não há nenhum ecrã indicado";
    QTest::newRow("a display nobody serves") << "xcb" << ":1999" << "não foi possível ligar ao ecrã \":1999\"";
    // With no display named, a platform that does not exist must give the same message as the
    // first row.
    QTest::newRow("no such platform plugin") << "nenhuma" << "" << "não há nenhum ecrã indicado";
}

void TestShellWindows::withoutADisplayItSaysSoAndEnds()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, where);
    // Starts from the test's own environment, so the program still finds its libraries, and then
    // takes out both display variables; otherwise the display the test runs on could reach the
    // program and let it open its window.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    // An empty display leaves the variable unset, which is not the same as setting it to an empty
    // value.
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LUMARRO_WINDOW_PATH), QStringList());
    // Also fails if the program could not be started. Should it open a window and stay up instead
    // of ending, the wait gives up after 30 seconds.
    QVERIFY(program.waitForFinished(30000));
    const QString said = QString::fromUtf8(program.readAllStandardError());
    // Comes before the exit code, which means something only when the process ended by itself.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit); // no abort
    QCOMPARE(program.exitCode(), 1);
    // The message must come first in the error output, so a warning printed ahead of it fails the
    // test as well.
    QVERIFY2(said.startsWith(QStringLiteral("lumarro-sopa-de-letras: Este programa precisa de uma sessão gráfica: ") + where),
             qPrintable(said));
    // Only the program's own words: Qt's English report is not passed on.
    QVERIFY2(!said.contains(QStringLiteral("platform plugin")) && !said.contains(QStringLiteral("could not connect")),
             qPrintable(said));
}

// Makes the QApplication that widgets need and runs the slots. The moc file is included after it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestShellWindows)
#include "tst_shellwindows.moc"
