/*
 * Builds the about window once, in the constructor, at fixed positions with no layout, so
 * enlarging the window moves nothing. The help text is used twice there: first measured, to find a
 * font whose lines fit the text box, then joined and shown in that font. Later showings by the
 * program only centre the window again, and the button closes it.
 */
#include "uSobre.h"

#include "platform/Artwork.h"
#include "platform/SystemFonts.h"
#include "platform/WindowPlacement.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

namespace {
// Narrows the word spaces of `font` just enough for every one of `lines` to
// fit in `width` pixels, as the help text was laid out; the font is returned
// unchanged when they already fit. Letters keep their shapes and widths.
QFont fittingLines(QFont font, const QStringList &lines, qreal width)
{
    const QFontMetricsF fm(font);
    qreal narrowing = 0;
    for (const QString &line : lines) {
        const qreal over = fm.horizontalAdvance(line) - width;
        const auto spaces = line.count(u' ');
        // A line without spaces cannot be narrowed this way, and skipping it avoids a division by
        // zero. The line that needs most per space decides for all, as they share one font.
        if (over > 0 && spaces > 0)
            narrowing = std::max(narrowing, over / qreal(spaces));
    }
    if (narrowing > 0)
        font.setWordSpacing(-std::ceil(narrowing * 4) / 4); // in quarter pixels
    return font;
}
} // namespace

TfrmSobre::TfrmSobre(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSobre"));
    setWindowTitle(QStringLiteral("Lumarro Sopa de Letras"));
    setWindowIcon(Artwork::programIcon());
    setFont(SystemFonts::tahoma(11));
    resize(765, 461);

    Label1 = new QLabel(QStringLiteral("Lumarro Sopa de Letras"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Sized to its text, so a face wider than the designed one is not cut.
    Label1->move(275, 4);
    Label1->setFont(SystemFonts::tahoma(19, true));
    // Must follow setFont: the size is worked out from the font in force at this call.
    Label1->adjustSize();

    btFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btFechar->setObjectName(QStringLiteral("btFechar"));
    btFechar->setGeometry(323, 421, 120, 32);
    btFechar->setCursor(Qt::PointingHandCursor);
    // Buttons in a QDialog start as auto-default, which lets Enter press them from elsewhere in
    // the window; this turns that off.
    btFechar->setAutoDefault(false);
    connect(btFechar, &QPushButton::clicked, this, [this] { btFecharClick(); });

    // Disabled, so the text can be neither focused, selected nor scrolled.
    // Its disabled text stays dark and its back is the window's, so it
    // reads as part of the window.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(14, 33, 737, 378);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both bars off and the box disabled, text below the bottom edge cannot be reached, so a
    // longer help text needs a taller box.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setContextMenuPolicy(Qt::NoContextMenu);
    // One entry a line: on this platform's Tahoma the two longest entries
    // are a few pixels wider than the box and would wrap.
    const qreal textWidth = Memo1->width() - 2 * (Memo1->frameWidth() + Memo1->document()->documentMargin()) - 1;
    // The width leaves out the document margin on both sides and one spare pixel: with Qt's
    // default margin of 4 and no frame, 737 - 8 - 1 = 728. The frame shape has to be set before
    // this, because frameWidth() enters the sum.
    Memo1->setFont(fittingLines(font(), helpText(), textWidth));
    Memo1->setPlainText(helpText().join(u'\n'));
    Memo1->setEnabled(false);
    QPalette pal = Memo1->palette();
    // A disabled widget is drawn with the Disabled colours, normally greyed, so that group borrows
    // the window's active text colour.
    pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Active, QPalette::WindowText));
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setBrush(group, QPalette::Base, Qt::transparent);
    Memo1->setPalette(pal);

    setTabOrder(btFechar, Memo1);
    btFechar->setFocus();
}

void TfrmSobre::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore after minimising;
    // skipping them leaves the window where the user moved it.
    if (!event->spontaneous())
        WindowPlacement::centreOnScreen(this);
}

void TfrmSobre::btFecharClick()
{
    // The window is only hidden: delete-on-close is not set, so the same object can be shown
    // again.
    close();
}

QStringList TfrmSobre::helpText()
{
    // Line breaks are placed by hand: a sentence may run over several entries, and an empty entry
    // is a blank line. The theme counts add up to the stated total (2953 in the first row + 40658
    // in the second = 43611), so changing one means changing both.
    return {
        QStringLiteral("O objetivo deste programa consiste em gerar tabuleiros com palavras escondidas (Sopa de Letras). "),
        QStringLiteral("As palavras são escolhidas aleatoriamente a partir do tema selacionado. "),
        QStringLiteral(""),
        QStringLiteral("Há 17 temas, com um total de 43611 palavras, distribuídas da seguinte forma:"),
        QStringLiteral("Animais (483) | Capitais (170) | Cidades (802) | Desportos (126) | Elementos (117) | Estrelas (484) | Frutas e Legumes (373) | Localidades (398) "),
        QStringLiteral("Nomes e Apelidos (3567) | Países (184) | Plantas (381) | Praias (483) | Rios (663) | Verbos (6128) | Adjetivos (3916) | Advérbios (3907) | Geral (21429)"),
        QStringLiteral(""),
        QStringLiteral("Também podes importar um tema. Cria um ficheiro TXT com as palavras (uma por linha) e clica na opção \"Importar\"."),
        QStringLiteral(""),
        QStringLiteral("Para criar um tabuleiro, seleciona o tema pretendido e clica em Gerar. Depois de gerado, o tabuleiro pode ser gravado num ficheiro PDF, juntamente "),
        QStringLiteral("com a solução (numa página diferente). Para um novo tabuleiro do mesmo tema, basta clicar em Gerar."),
        QStringLiteral(" "),
        QStringLiteral("Um tabuleiro só pode ser gravado uma vez. O ficheiro é gravado na pasta que indicares. O nome é gerado automaticamente, tendo por base a data "),
        QStringLiteral("(ano, mês, dia) e hora (em decimos de segundo) em que é gravado. Por exemplo: \"2023030153216.PDF\" corresponde a "),
        QStringLiteral("20230301 (data: 2023/03/01) + 53216 (hora: 14:46:56)."),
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
}
