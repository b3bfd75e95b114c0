#include "uSobre.h"

#include "platform/Artwork.h"
#include "platform/EnterClicksButton.h"
#include "platform/SystemFonts.h"
#include "platform/WindowPlacement.h"
#include "themes/ThemeCatalogue.h"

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
        if (over > 0 && spaces > 0)
            narrowing = std::max(narrowing, over / qreal(spaces));
    }
    if (narrowing > 0)
        font.setWordSpacing(-std::ceil(narrowing * 4) / 4); // in quarter pixels
    return font;
}

// "Animais (484) | Capitais (171) | ..." for the themes first..last, each
// with the number of entries its list holds.
QString themeCounts(int first, int last)
{
    QStringList parts;
    const QStringList items = ThemeCatalogue::items();
    for (int i = first; i <= last; ++i) {
        QString name = items[i];
        name.replace(u'/', QStringLiteral(" e ")); // "Frutas/Legumes" reads "Frutas e Legumes"
        parts.append(QStringLiteral("%1 (%2)").arg(name).arg(ThemeCatalogue::entries(i).size()));
    }
    return parts.join(QStringLiteral(" | "));
}

qsizetype totalEntries()
{
    qsizetype total = 0;
    for (int i = 0; i < ThemeCatalogue::Count; ++i)
        total += ThemeCatalogue::entries(i).size();
    return total;
}
} // namespace

TfrmSobre::TfrmSobre(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmSobre"));
    setWindowTitle(QStringLiteral("Lumarro Sopa de Letras"));
    setWindowIcon(Artwork::programIcon());
    setFont(SystemFonts::tahoma(11));
    // The content is laid out for this size: the window cannot be resized.
    setFixedSize(765, 461);

    Label1 = new QLabel(QStringLiteral("Lumarro Sopa de Letras"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Sized to its text, so a face wider than the designed one is not cut.
    Label1->move(275, 4);
    Label1->setFont(SystemFonts::tahoma(19, true));
    Label1->adjustSize();

    btFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btFechar->setObjectName(QStringLiteral("btFechar"));
    btFechar->setGeometry(323, 421, 120, 32);
    btFechar->setCursor(Qt::PointingHandCursor);
    btFechar->setAutoDefault(false);
    btFechar->installEventFilter(new EnterClicksButton(this));
    connect(btFechar, &QPushButton::clicked, this, [this] { btFecharClick(); });

    // The text can be neither focused, selected nor scrolled, yet the box is
    // not disabled: assistive technology reads it as the window's text, not
    // as a control that is off. Its back is the window's.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(14, 33, 737, 378);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setContextMenuPolicy(Qt::NoContextMenu);
    Memo1->setTextInteractionFlags(Qt::NoTextInteraction);
    Memo1->viewport()->setCursor(Qt::ArrowCursor);
    Memo1->viewport()->installEventFilter(this);
    Memo1->setAccessibleName(QStringLiteral("Ajuda"));
    // One entry a line: on this platform's Tahoma the two longest entries
    // are a few pixels wider than the box and would wrap.
    const qreal textWidth = Memo1->width() - 2 * (Memo1->frameWidth() + Memo1->document()->documentMargin()) - 1;
    Memo1->setFont(fittingLines(font(), helpText(), textWidth));
    Memo1->setPlainText(helpText().join(u'\n'));
    QPalette pal = Memo1->palette();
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

bool TfrmSobre::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Memo1->viewport() && event->type() == QEvent::Wheel)
        return true; // the text does not scroll
    return QDialog::eventFilter(watched, event);
}

void TfrmSobre::btFecharClick()
{
    // The window is only hidden: delete-on-close is not set, so the same object can be shown
    // again.
    close();
}

QStringList TfrmSobre::helpText()
{
    return {
        QStringLiteral("O objetivo deste programa consiste em gerar tabuleiros com palavras escondidas (Sopa de Letras). "),
        QStringLiteral("As palavras são escolhidas aleatoriamente a partir do tema selecionado. "),
        QStringLiteral(""),
        QStringLiteral("Há %1 temas, com um total de %2 palavras, distribuídas da seguinte forma:")
            .arg(ThemeCatalogue::Count)
            .arg(totalEntries()),
        themeCounts(0, 7) + u' ',
        themeCounts(8, ThemeCatalogue::Count - 1),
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
}
