#pragma once

#include "engine/Board.h"
#include "engine/GeneratedPuzzle.h"
#include "engine/TUsed.h"
#include "output/BatchSettings.h"
#include "output/PrintGrid.h"
#include "output/SaveNameSequence.h"
#include "view/SolutionTables.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <optional>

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
class TfrmLote;
class TfrmImportar;
class TfrmSobre;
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
    bool bpSaidaClick();
    void bPDFClick();
    void bLoteClick();
    // Makes and saves the boards the batch settings ask for; false when a
    // file could not be written (the user has been told) or the program is ending.
    bool GenerateBatch();
    void bImportarClick();
    void btSobreClick();

    // Methods of the window that the actions share.
    void LoadWordList();
    void setboardsize();
    void showboard(bool pause);
    void HighlightPlacedWord(int row);
    QString MakeTimestampName();
    void FillPrintGrid();
    void settleThemeKey();
    // Makes the active theme's words the working lists, behind the busy
    // picture, then shows an empty board and the ready message. `key`
    // replaces the theme key when given.
    void prepareTheme(const std::optional<QString> &key, bool imported);
    // Lays out and writes the puzzle on show as a new PDF in the output
    // folder; returns its path, or nothing after telling the user why not
    // (with `batchNote`, when given, below the reason).
    std::optional<QString> exportPuzzle(const QString &batchNote = QString());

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
    const QString &outputfolder() const { return m_outputfolder; }
    const QString &lastfilename() const { return m_lastfilename; }
    bool folderchosen() const { return m_folderchosen; }
    const BatchSettings &batchSettings() const { return m_batch; }
    bool importedtheme() const { return m_importedtheme; }
    const QString &importedname() const { return m_importedname; }
    const QStringList &importedwords() const { return m_importedwords; }
    const PrintGrid &sPDF() const { return m_sPDF; }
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
    // Ends the event loop; a running batch stops at its next board.
    void endProgram();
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
    bool m_boardScreenStale = true; // the board was reallocated since the grid was last painted whole
    bool m_placed = false;          // centred on the screen at the first showing
    QPointer<QWidget> m_focusBeforeBusy; // where the focus goes back when a long action ends
    QString m_themekey;
    std::array<QString, 2> m_wordlistname;     // slot 0 is the primary list
    std::array<QStringList, 2> m_Words;        // playable words
    std::array<QStringList, 2> m_WordsClues;   // "WORD=clue" entries
    QStringList m_importedwords;
    QString m_importedname;                    // the imported theme's name, ASCII upper case
    QStringList m_Memo1;                       // copy of the primary word list
    QStringList m_Memo2;                       // solution lines, placement order
    QStringList m_MX;                          // placement lines, placement order
    QList<TUsed> m_Usedwords;
    SolutionTables m_tables;
    PrintGrid m_sPDF;
    bool m_folderchosen = false;
    QString m_outputfolder;
    QString m_lastfilename;
    SaveNameSequence m_saveNames{m_clock}; // names of this run's saves
    BatchSettings m_batch;
    bool m_quitting = false;
    TfrmLote *frmLote = nullptr;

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
    QLabel *pMsgLote = nullptr;
    TfrmImportar *frmImportar = nullptr; // the theme-name prompt, kept for the run
    TfrmSobre *frmSobre = nullptr;       // the about window, kept for the run
};
