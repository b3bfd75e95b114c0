#pragma once

#include "PrintDocument.h"
#include "PrintGrid.h"
#include "SafeFileWriter.h"
#include "SaveNameSequence.h"
#include "WorksheetOptions.h"

#include <QString>

#include <functional>

class Clock;
class Puzzle;
class ThemeSelection;

// Saves puzzles as PDF files, one puzzle a file, in three steps: lays the
// puzzle out (PrintDocument::layout), names the file after the tenth of a
// second it is saved in (a name of its own in the run, later than the last
// save's unless the clock was set back; see SaveNameSequence), and writes a
// document of that one puzzle under its header and footer without ever
// replacing a file (SafeFileWriter).
class PuzzleSaver
{
public:
    struct Result
    {
        QString path;  // the file written; on failure, the file that could not be
        QString error; // empty on success; otherwise the Portuguese message for the user
        bool ok() const { return error.isEmpty(); }
    };

    explicit PuzzleSaver(Clock &clock);

    // Page 1 of the saves from now on; the clues are those `themes` gives the
    // placed words, and only a theme that has clues shows them.
    void setWorksheet(const WorksheetOptions &options, const ThemeSelection &themes);

    // Lays the puzzle's board, word list and sorted solution lines into the print grid.
    void FillPrintGrid(const Puzzle &puzzle);
    // What FillPrintGrid lays the puzzle out from, page 1 as the saves' worksheet asks.
    PrintLayout::Input layoutInput(const Puzzle &puzzle) const;
    // Makes the document of a file name: its footers name the file.
    using Composer = std::function<PrintDocument(const QString &filename)>;

    // Lays out the puzzle and writes it as a new file in `folder`, with
    // `themekey` as the second header line.
    Result save(const Puzzle &puzzle, const QString &folder, const QString &themekey);
    // Names a new file in `folder` and writes into it the document `compose`
    // makes for that name, its pages in `order`.
    Result saveDocument(const QString &folder, const Composer &compose,
                        PrintDocument::PageOrder order = PrintDocument::PageOrder::PuzzleByPuzzle);
    // The system calls the files are written through; a test plays a failing
    // disk with its own (see SafeFileWriter::SystemCalls).
    void setSystemCalls(const SafeFileWriter::SystemCalls &calls) { m_calls = calls; }
    // The next save's file name (see SaveNameSequence); it becomes the last file name.
    QString MakeTimestampName();

    // The page header of a puzzle of the theme, and the footer of a file of that name.
    static QString header(const QString &themekey);
    static QString footer(const QString &filename);
    // The PDF document's title for a theme.
    static QString documentTitle(const QString &themekey);

    const PrintGrid &sPDF() const { return m_sPDF; }
    const QString &lastfilename() const { return m_lastfilename; }

private:
    PrintGrid m_sPDF;
    QString m_lastfilename;
    SaveNameSequence m_saveNames; // names of this run's saves
    WorksheetOptions m_worksheet;
    const ThemeSelection *m_clueSource = nullptr;
    SafeFileWriter::SystemCalls m_calls; // the system's own unless a test sets them
};
