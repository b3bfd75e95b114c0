#pragma once

#include "support/BusyTracker.h"
#include "output/BatchRun.h"
#include "output/BatchSettings.h"
#include "output/PuzzleSaver.h"
#include "session/PuzzleSession.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class Clock;
class Interaction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class Random;
class TfrmDirecoes;
class TfrmLote;
class TfrmImportar;
class TfrmPalavras;
class TfrmSobre;
class WordListEdit;

// The main window: the settings column, the word list, the board with its
// rulers and the output folder bar. The parameters, the theme and the puzzle
// live in the puzzle session, saving and batches in the classes beside it;
// the window forwards its events to them, shows what their signals report,
// and owns only what the screen needs (the highlight, the output folder, the
// batch settings).
// Long actions handle pending events between their steps; while one runs,
// the commands that could start another are disabled and ignored. The
// documents announce their long work with signals, and the window's busy
// state follows them, whoever started the work.
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    // The fixed size of the window's client area, in device-independent pixels.
    static constexpr QSize ClientSize{894, 604};

    TForm1(Random &random, Clock &clock, Interaction &interaction, QWidget *parent = nullptr);
    ~TForm1() override;

    // Handlers, public so that tests and the start-up code can drive them.
    void FormActivate();
    void sCatChange();
    void SizeedtChange();
    void MaxwordsChange();
    void MinWordSizeChange();
    void MaxWordSizeChange();
    // A choice in the directions box: a preset, or the free choice's window.
    void sDirecoesChange(int index);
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
    // Brings the board grid in line with the puzzle's board and repaints it.
    void showboard();
    void HighlightPlacedWord(int row);
    void FillPrintGrid();
    void settleThemeKey();
    // Runs `select` (which picks the theme and prepares its words behind the
    // busy picture the theme's signals show), then shows an empty board and
    // the ready message; or, when `select` gives the reason the theme was
    // refused, shows the theme kept and the reason.
    void prepareTheme(const std::function<std::optional<QString>()> &select);
    // Lays out and writes the puzzle on show as a new PDF in the output
    // folder; returns its path, or nothing after telling the user why not.
    std::optional<QString> exportPuzzle();

    // The document the window shows. Driving it directly is shown as the
    // window's own commands are: the window listens to its signals.
    const PuzzleSession &session() const { return m_session; }
    PuzzleSession &session() { return m_session; }
    const ThemeSelection &themes() const { return m_session.themes(); }
    ThemeSelection &themes() { return m_session.themes(); }
    const Puzzle &puzzle() const { return m_session.puzzle(); }
    Puzzle &puzzle() { return m_session.puzzle(); }

    // Read access for tests.
    const Board &board() const { return puzzle().board(); }
    int wordcount() const { return puzzle().wordcount(); }
    PreparedList Words() const { return themes().Words(); }
    PreparedList WordsClues() const { return themes().WordsClues(); }
    PreparedList secondaryWords() const { return themes().secondaryWords(); }
    PreparedList Memo1() const { return themes().Memo1(); }
    const QStringList &Memo2() const { return puzzle().solutionLines(); }
    const QStringList &MX() const { return puzzle().placementLines(); }
    const QList<TUsed> &Usedwords() const { return puzzle().Usedwords(); }
    const SolutionTables &tables() const { return m_session.tables(); }
    const QString &themekey() const { return themes().themekey(); }
    const QString &outputfolder() const { return m_outputfolder; }
    const QString &lastfilename() const { return m_saver.lastfilename(); }
    bool folderchosen() const { return m_folderchosen; }
    const BatchSettings &batchSettings() const { return m_batch; }
    bool importedtheme() const { return themes().importedtheme(); }
    const QString &importedname() const { return themes().importedname(); }
    const CompactStringList &importedwords() const { return themes().importedwords(); }
    const PrintGrid &sPDF() const { return m_saver.sPDF(); }
    bool highlightmode() const { return m_highlightmode; }
    bool showdata() const { return m_showdata; }
    bool busy() const { return m_busyTracker.busy(); }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void buildLayout();
    void listenToDocument();
    // Shows the session's parameters and the bound of the word count in the
    // settings controls, without taking them back as the user's changes.
    void showParameters();
    // Hands changed settings to the session; when they are refused, tells
    // the user why and shows the settings kept.
    void applyParameters(const PuzzleParameters &parameters);
    // The settings on show changed as `change` says, handed to the session
    // unless a long action runs.
    void changeParameters(const std::function<void(PuzzleParameters &)> &change);
    // Shows the session's directions in the directions box.
    void showDirections();
    // Shows the active theme in the theme box.
    void showThemeChoice();
    // Keyboard and screen-reader access: the tab order, the mnemonics'
    // buddies, the shortcuts, Enter on buttons and the accessible names.
    void buildAccess();
    // Disables "Gravar"; a focus on it moves to "Gerar" first, rather than
    // on down the tab chain.
    void disableGravar();
    void FitGridToCells(QTableWidget *grid);
    void writeRulers();
    // Sizes the board grid and rulers to the puzzle's board; done whenever
    // the board is allocated anew.
    void fitGridToBoard();
    // Has the session generate a puzzle of the settings, shown as it fills
    // through the puzzle's signals; the work of "Gerar".
    // The lines of a theme for "Importar": from a file the user picks, or
    // typed into the words box; nothing when the user stops, or (told) when
    // the file cannot be read. `source` names where they came from.
    std::optional<CompactStringList> readThemeFile(QString &source);
    std::optional<CompactStringList> typedThemeLines(QString &source);
    void makePuzzle();
    // Follows the busy tracker: while busy, the hourglass shows and the
    // commands that could disturb the work are disabled, with the focus
    // parked on the window and given back afterwards.
    void setBusy(bool busy);
    // Ends the event loop; a running batch stops at its next board.
    void endProgram();

    Clock &m_clock;
    Interaction &m_interaction;

    // Counts the long actions under way; setBusy() listens to it.
    BusyTracker m_busyTracker;
    // The document: the parameters, the theme and the puzzle on show; saving and batches.
    PuzzleSession m_session;
    PuzzleSaver m_saver;
    BatchRun m_batchRun;

    // What only the window needs.
    bool m_showdata = false;
    bool m_highlightmode = false;
    bool m_activated = false;
    bool m_boardScreenStale = true; // the board was reallocated since the grid was last painted whole
    bool m_placed = false;          // centred on the screen at the first showing
    // The fill in progress: when it was last shown, how often it may be
    // shown (one screen frame) and the recorded words not shown yet.
    QElapsedTimer m_fillShown;
    int m_frameMs = 16;
    QStringList m_wordsToShow;
    QPointer<QWidget> m_focusBeforeBusy; // where the focus goes back when a long action ends
    bool m_folderchosen = false;
    QString m_outputfolder;
    BatchSettings m_batch;
    TfrmLote *frmLote = nullptr;

    // Controls.
    QFrame *Panel1 = nullptr;
    QFrame *Panel2 = nullptr;
    QFrame *Panel3 = nullptr;
    QFrame *Panel4 = nullptr; // the worksheet options of page 1, under the folder bar
    QFrame *Panel5 = nullptr; // the directions words may run in, at the foot
    QComboBox *sCat = nullptr;
    QPushButton *bImportar = nullptr;
    QSpinBox *Hsizeedt = nullptr;
    QSpinBox *VSizeedt = nullptr;
    QSpinBox *MinWordSize = nullptr;
    QSpinBox *MaxWordSize = nullptr;
    QSpinBox *Maxwords = nullptr;
    QLabel *CountLbl = nullptr;
    QComboBox *sDirecoes = nullptr;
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
    QCheckBox *ckNome = nullptr;
    QCheckBox *ckPistas = nullptr;
    QCheckBox *ckGrandes = nullptr;
    QLabel *pCoz = nullptr;
    QLabel *pMsgLote = nullptr;
    TfrmImportar *frmImportar = nullptr; // the theme-name prompt, kept for the run
    TfrmPalavras *frmPalavras = nullptr; // the box for typed words, kept for the run
    TfrmSobre *frmSobre = nullptr;       // the about window, kept for the run
    TfrmDirecoes *frmDirecoes = nullptr; // the free choice of directions, kept for the run
};
