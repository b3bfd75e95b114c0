#pragma once

#include "PrintGrid.h"
#include "SaveNameSequence.h"
#include "WorksheetOptions.h"

#include <QString>

class Clock;
class Puzzle;
class ThemeSelection;

// Saves puzzles as PDF files: lays the puzzle into the print grid, names the
// file after the tenth of a second it is saved in (a name of its own in the
// run, later than the last save's unless the clock was set back; see
// SaveNameSequence), sets the page header and footer, renders, and writes the
// file without ever replacing one.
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
    // Lays out the puzzle and writes it as a new file in `folder`, with
    // `themekey` as the second header line.
    Result save(const Puzzle &puzzle, const QString &folder, const QString &themekey);
    // The next save's file name (see SaveNameSequence); it becomes the last file name.
    QString MakeTimestampName();

    const PrintGrid &sPDF() const { return m_sPDF; }
    const QString &lastfilename() const { return m_lastfilename; }

private:
    PrintGrid m_sPDF;
    QString m_lastfilename;
    SaveNameSequence m_saveNames; // names of this run's saves
    WorksheetOptions m_worksheet;
    const ThemeSelection *m_clueSource = nullptr;
};
