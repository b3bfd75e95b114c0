#include "PuzzleSaver.h"

#include "AuthorCredit.h"
#include "PdfExporter.h"
#include "PrintLayout.h"
#include "SafeFileWriter.h"
#include "SaveMessages.h"
#include "TimestampName.h"
#include "engine/Puzzle.h"
#include "view/SolutionTables.h"

#include <QDir>

#include <algorithm>

PuzzleSaver::PuzzleSaver(Clock &clock) : m_saveNames(clock)
{
}

void PuzzleSaver::FillPrintGrid(const Puzzle &puzzle)
{
    const Board &board = puzzle.board();
    SolutionTables tables;
    tables.BuildSolutionTables(puzzle.wordcount(), puzzle.result());
    PrintLayout::Input in;
    in.H = board.hsize();
    in.V = board.vsize();
    in.cellText = [&board](int c, int r) { return QString(board.ch(c + 1, r + 1)); };
    in.wordList = puzzle.wordList();
    in.solutionLines = tables.sgSol();
    in.N = puzzle.wordcount();
    in.placements = puzzle.Usedwords();
    PrintLayout::FillPrintGrid(m_sPDF, in);
}

QString PuzzleSaver::MakeTimestampName()
{
    m_lastfilename = TimestampName::make(m_saveNames.next());
    return m_lastfilename;
}

PuzzleSaver::Result PuzzleSaver::save(const Puzzle &puzzle, const QString &folder, const QString &themekey)
{
    FillPrintGrid(puzzle);
    MakeTimestampName();
    for (;;) {
        const QString path =
            QDir::toNativeSeparators(QDir(folder).filePath(m_lastfilename + QStringLiteral(".PDF")));
        const QString footer = m_lastfilename + QStringLiteral("  -  ") + authorCredit();
        const QString header = QStringLiteral("Lumarro Sopa de Letras\r\n") + themekey;
        const QByteArray pdf = PdfExporter::render(m_sPDF, header, footer, authorCredit(),
                                                   QStringLiteral("Sopa de Letras – ") + themekey);
        QString error;
        const SafeFileWriter::Result result =
            pdf.isEmpty() ? SafeFileWriter::Result::Failed : SafeFileWriter::writeNew(path, pdf, &error);
        if (result == SafeFileWriter::Result::NameTaken) {
            // A file from elsewhere holds the name: take the next one at once.
            m_lastfilename = TimestampName::make(m_saveNames.nextAfterTaken());
            continue;
        }
        if (result == SafeFileWriter::Result::Failed) {
            if (error.isEmpty())
                error = QStringLiteral("Não foi possível compor o documento PDF.");
            return {path, SaveMessages::saveFailed(path, error)};
        }
        return {path, QString()};
    }
}
