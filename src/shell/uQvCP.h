#pragma once

#include "engine/Board.h"
#include "engine/GeneratedPuzzle.h"
#include "engine/TUsed.h"
#include "view/SolutionTables.h"

#include <QStringList>
#include <QWidget>

#include <array>

class Clock;
class Interaction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class Random;
class WordListEdit;

// The main window: the settings column, the word list, the board with its
// rulers and the output folder bar, and the state shared by every action.
// Long actions handle pending events between their steps; while one runs,
// the commands that could start another are disabled and ignored.
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    TForm1(Random &random, Clock &clock, Interaction &interaction, QWidget *parent = nullptr);
    ~TForm1() override;

    // Handlers, public so that tests and the start-up code can drive them.
    void FormActivate();
    void sCatChange();
    void SizeedtChange();
    void MaxwordsChange();
    void WordSearchBtnClick();
    void Memo3MouseDown();
    void Memo3MouseUp();
    void btSairClick();

    // Methods of the window that the actions share.
    void LoadWordList();
    void setboardsize();
    void showboard(bool pause);
    void HighlightPlacedWord(int row);

    // Read access for tests and the output code.
    const Board &board() const { return m_board; }
    int wordcount() const { return m_wordcount; }
    const QStringList &Words() const { return m_Words[0]; }
    const QStringList &WordsClues() const { return m_WordsClues[0]; }
    const QStringList &secondaryWords() const { return m_Words[1]; }
    const QStringList &Memo1() const { return m_Memo1; }
    const QStringList &Memo2() const { return m_Memo2; }
    const QStringList &MX() const { return m_MX; }
    const QList<TUsed> &Usedwords() const { return m_Usedwords; }
    const SolutionTables &tables() const { return m_tables; }
    const QString &themekey() const { return m_themekey; }
    bool highlightmode() const { return m_highlightmode; }
    bool showdata() const { return m_showdata; }
    bool busy() const { return m_busy; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void buildLayout();
    void Memo1Change();
    void FitGridToCells(QTableWidget *grid);
    void writeRulers();
    void setBusy(bool busy);
    QStringList activeEntries() const;

    Random &m_random;
    Clock &m_clock;
    Interaction &m_interaction;

    // Shared state of the run.
    Board m_board;
    int m_wordcount = 0;
    bool m_showdata = false;
    bool m_highlightmode = false;
    bool m_importedtheme = false;
    bool m_activated = false;
    bool m_busy = false;
    QString m_themekey;
    std::array<QString, 2> m_wordlistname;     // slot 0 is the primary list
    std::array<QStringList, 2> m_Words;        // playable words
    std::array<QStringList, 2> m_WordsClues;   // "WORD=clue" entries
    QStringList m_importedwords;
    QStringList m_Memo1;                       // copy of the primary word list
    QStringList m_Memo2;                       // solution lines, placement order
    QStringList m_MX;                          // placement lines, placement order
    QList<TUsed> m_Usedwords;
    SolutionTables m_tables;

    // Controls.
    QFrame *Panel1 = nullptr;
    QFrame *Panel2 = nullptr;
    QFrame *Panel3 = nullptr;
    QComboBox *sCat = nullptr;
    QPushButton *bImportar = nullptr;
    QSpinBox *Hsizeedt = nullptr;
    QSpinBox *VSizeedt = nullptr;
    QSpinBox *MinWordSize = nullptr;
    QSpinBox *MaxWordSize = nullptr;
    QSpinBox *Maxwords = nullptr;
    QLabel *CountLbl = nullptr;
    QPushButton *btSobre = nullptr;
    QPushButton *bPDF = nullptr;
    QPushButton *WordSearchBtn = nullptr;
    QPushButton *bLote = nullptr;
    QPushButton *btSair = nullptr;
    WordListEdit *Memo3 = nullptr;
    QTableWidget *sH = nullptr;
    QTableWidget *sV = nullptr;
    QTableWidget *BoardGrid = nullptr;
    QPushButton *bpSaida = nullptr;
    QLineEdit *sEPasta = nullptr;
    QLabel *pCoz = nullptr;
};
