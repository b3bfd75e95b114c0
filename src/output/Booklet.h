#pragma once

#include "PrintLayout.h"
#include "PuzzleSaver.h"

#include <QList>
#include <QString>

class Puzzle;

// The puzzles of a batch gathered into one file to print in one go: every
// puzzle's page 1 in the order added, then every puzzle's page 2 in the same
// order (PrintDocument::PageOrder::PageByPage), each page laid out as a
// single save of that puzzle lays it out. It keeps what each puzzle is laid
// out from (a few kilobytes), not the puzzles nor their grids, and lays each
// grid out again only while its pages are drawn.
class Booklet
{
public:
    // Keeps the puzzle as `saver` lays out its saves (its worksheet options
    // included), under the header of `themekey`.
    void add(const PuzzleSaver &saver, const Puzzle &puzzle, const QString &themekey);
    int size() const { return int(m_puzzles.size()); }

    // Names one new file in `folder` as a single save is named and writes the
    // whole booklet into it, its footers naming that file. Precondition: at
    // least one puzzle was added. On failure no file is left behind.
    PuzzleSaver::Result save(PuzzleSaver &saver, const QString &folder) const;

private:
    struct Kept
    {
        PrintLayout::Input input;
        QString header;
    };
    QList<Kept> m_puzzles;
    QString m_title; // the document's title, from the first puzzle's theme
};
