/*
 * Turns a puzzle into a new PDF file. save() lays it into the member grid and hands saveDocument()
 * a composer that copies that grid into a one-puzzle document. saveDocument() then composes,
 * renders and writes under one name after another until a write succeeds or fails for a reason
 * other than a taken name.
 */
#include "PuzzleSaver.h"

#include "AuthorCredit.h"
#include "SafeFileWriter.h"
#include "SaveMessages.h"
#include "TimestampName.h"
#include "engine/Puzzle.h"
#include "themes/ThemeSelection.h"

#include <QDir>

PuzzleSaver::PuzzleSaver(Clock &clock) : m_saveNames(clock)
{
}

void PuzzleSaver::setWorksheet(const WorksheetOptions &options, const ThemeSelection &themes)
{
    m_worksheet = options;
    // Only the address is kept and read at each later layout, so `themes` must stay alive until
    // then.
    m_clueSource = &themes;
}

PrintLayout::Input PuzzleSaver::layoutInput(const Puzzle &puzzle) const
{
    WorksheetOptions options = m_worksheet;
    // Without a source, or with themes that have no clues, the list falls back to plain words; the
    // null test must come before hasClues().
    options.clues = m_worksheet.clues && m_clueSource && m_clueSource->hasClues();
    return PrintDocument::layoutInput(puzzle, options,
                                      options.clues ? m_clueSource->cluesOf(puzzle.wordList()) : QStringList());
}

void PuzzleSaver::FillPrintGrid(const Puzzle &puzzle)
{
    m_sPDF = PrintGrid();
    PrintLayout::FillPrintGrid(m_sPDF, layoutInput(puzzle));
}

QString PuzzleSaver::MakeTimestampName()
{
    m_lastfilename = TimestampName::make(m_saveNames.next());
    return m_lastfilename;
}

QString PuzzleSaver::header(const QString &themekey)
{
    return QStringLiteral("Lumarro Sopa de Letras\r\n") + themekey;
}

QString PuzzleSaver::documentTitle(const QString &themekey)
{
    return QStringLiteral("Sopa de Letras – ") + themekey;
}

QString PuzzleSaver::footer(const QString &filename)
{
    return filename + QStringLiteral("  -  ") + authorCredit();
}

PuzzleSaver::Result PuzzleSaver::save(const Puzzle &puzzle, const QString &folder, const QString &themekey)
{
    FillPrintGrid(puzzle);
    // Capturing `themekey` by reference holds because saveDocument() calls the composer only
    // before it returns.
    return saveDocument(folder, [this, &themekey](const QString &filename) {
        PrintDocument document(authorCredit(), documentTitle(themekey));
        document.add(m_sPDF, header(themekey), footer(filename));
        return document;
    });
}

PuzzleSaver::Result PuzzleSaver::saveDocument(const QString &folder, const Composer &compose,
                                              PrintDocument::PageOrder order)
{
    MakeTimestampName();
    for (;;) {
        // The footers name the file, so the document is made for each name tried.
        const QString path =
            QDir::toNativeSeparators(QDir(folder).filePath(m_lastfilename + QStringLiteral(".PDF")));
        const QByteArray pdf = compose(m_lastfilename).render(order);
        QString error;
        // Empty bytes mean the rendering failed: nothing is written, and `error` stays empty,
        // which selects the general message below.
        const SafeFileWriter::Result result =
            pdf.isEmpty() ? SafeFileWriter::Result::Failed : SafeFileWriter::writeNew(path, pdf, &error, m_calls);
        if (result == SafeFileWriter::Result::NameTaken) {
            // A file from elsewhere holds the name: take the next one at once.
            m_lastfilename = TimestampName::make(m_saveNames.nextAfterTaken());
            // Goes round to compose again, since the footer must carry the new name; the number of
            // tries has no limit.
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
