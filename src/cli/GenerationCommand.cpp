/*
 * Carries out one run: it loads the theme, applies the parameters, checks the folder, and then
 * makes each puzzle from its own seed and sends it to PDF, JSON or both. Problems found before the
 * first puzzle end the run as BadInput, and a failed write ends it as WriteFailed. A single
 * session serves the whole batch, each generation replacing the puzzle before it. Messages and
 * progress go to err, which leaves out with nothing but JSON lines.
 */
#include "GenerationCommand.h"

#include "PuzzleJson.h"
#include "support/Clock.h"
#include "support/Random.h"
#include "output/Booklet.h"
#include "output/PuzzleSaver.h"
#include "output/SafeFileWriter.h"
#include "output/SaveMessages.h"
#include "session/PuzzleSession.h"
#include "themes/ImportReport.h"
#include "themes/ThemeFileDecoder.h"
#include "themes/ThemeFileReader.h"
#include "themes/WordListPreparation.h"
#include "themes/ThemeSelection.h"

#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <optional>

namespace {

void say(QIODevice &err, const QString &text)
{
    err.write((QStringLiteral("lumarro-gerar: ") + text + u'\n').toUtf8());
}

// Empty when the folder exists and takes new files; otherwise why not.
QString folderProblem(const QString &folder)
{
    const QString reason = SafeFileWriter::folderProblem(folder);
    return reason.isEmpty() ? reason : folder + QStringLiteral(": ") + reason;
}

// Counts only puzzles finished before the failure. None, one and several have separate sentences
// because the Portuguese wording changes with the number.
QString puzzlesWritten(int written, int total)
{
    if (written == 0)
        return QStringLiteral("Nenhuma sopa foi escrita por inteiro (0 de %1).").arg(total);
    if (written == 1)
        return QStringLiteral("Foi escrita 1 sopa completa (de %1).").arg(total);
    return QStringLiteral("Foram escritas %1 sopas completas (de %2).").arg(written).arg(total);
}

} // namespace

GenerationCommand::GenerationCommand(Clock &clock) : m_clock(clock)
{
}

GenerationCommand::ExitStatus GenerationCommand::run(const CommandLine::Options &options, QIODevice &out,
                                                     QIODevice &err, bool showProgress)
{
    Random random;
    PuzzleSession session(random);

    // The theme first: its own bounds (longest word, number of words) apply
    // to the parameters, as in the window after choosing it.
    std::optional<QString> themeProblem;
    if (!options.importFile.isEmpty()) {
        // "-" is the standard input; a list read from it has no file name to name the theme after.
        const bool fromInput = options.importFile == QStringLiteral("-");
        const QString name = !options.name.isEmpty() ? options.name
                             : fromInput
                                 ? QString()
                                 : ThemeFileDecoder::themeName(QFileInfo(options.importFile).completeBaseName());
        // Refused before reading, so that nobody types or pipes in a whole list only to be told
        // that the name is missing.
        if (fromInput && name.isEmpty()) {
            say(err, QStringLiteral("As palavras da entrada padrão não dão um nome ao tema; indique-o com --name."));
            return BadInput;
        }
        ThemeFileReader::Result file =
            fromInput ? ThemeFileReader::readStandardInput() : ThemeFileReader::read(options.importFile);
        if (!file.ok()) {
            say(err, file.error);
            return BadInput;
        }
        CompactStringList lines = ThemeFileDecoder::decode(file.bytes);
        // The raw bytes are no longer needed once decoded; letting them go keeps a large file from
        // being held twice.
        file.bytes.clear();
        // Checked after the read, so a file that cannot be read is reported for that first. A file
        // called ".txt" has no base name to offer.
        if (name.trimmed().isEmpty()) {
            say(err, QStringLiteral("O ficheiro não dá um nome ao tema; indique-o com --name."));
            return BadInput;
        }
        // What no setting could use is told once; it never changes how the run ends.
        const QString report = ImportReport::of(lines).text();
        for (const QString &line : report.split(u'\n', Qt::SkipEmptyParts))
            say(err, line);
        themeProblem = session.importTheme(name, std::move(lines), options.importFile);
    } else {
        themeProblem = session.selectBuiltInTheme(options.themeIndex);
    }
    if (themeProblem) {
        say(err, *themeProblem);
        return BadInput;
    }
    // Only the loaded theme can tell whether it has clues, so this cannot be settled while the
    // arguments are parsed.
    if (options.worksheet.clues && !session.themes().hasClues()) {
        say(err, QStringLiteral("O tema não tem pistas (entradas PALAVRA=pista): --clues não se aplica."));
        return BadInput;
    }
    PuzzleParameters parameters;
    parameters.columns = options.columns;
    parameters.rows = options.rows;
    parameters.minWordSize = options.minWordSize;
    parameters.maxWordSize = options.maxWordSize;
    parameters.words = options.words;
    parameters.directions = options.directions;
    if (const std::optional<PuzzleParameters::Problem> problem = session.setParameters(parameters)) {
        say(err, problem->message);
        return BadInput;
    }

    if (!options.outDir.isEmpty()) {
        // Tested before any puzzle is made, so a bad folder ends as BadInput and not as a failed
        // write later.
        if (const QString problem = folderProblem(options.outDir); !problem.isEmpty()) {
            say(err, problem);
            return BadInput;
        }
    }

    const std::uint64_t firstSeed =
        options.seed.value_or(static_cast<std::uint64_t>(m_clock.now().toMSecsSinceEpoch()));
    const bool progress = showProgress && options.count > 1;
    // Keeps the progress to roughly 200 updates: 1000 puzzles give a step of 5. Below 200 the
    // division gives 0, which is raised to 1 because the step is used as a divisor.
    const int progressStep = std::max(1, options.count / 200);

    // References, not copies: after each generateFromSeed() they show the session's new puzzle.
    const Puzzle &puzzle = session.puzzle();
    const QString &themekey = session.themes().themekey();
    PuzzleSaver saver(m_clock);
    saver.setWorksheet(options.worksheet, session.themes());
    Booklet booklet; // with --booklet, the puzzles wait here to be written together
    for (int k = 0; k < options.count; ++k) {
        const std::uint64_t seed = firstSeed + std::uint64_t(k); // wraps past 2^64 - 1
        session.generateFromSeed(seed);

        QString written;
        // With a booklet there is no file yet, so `written` stays empty and the JSON line is made
        // without a path.
        if (options.booklet) {
            booklet.add(saver, puzzle, themekey);
        } else if (!options.outDir.isEmpty()) {
            const PuzzleSaver::Result saved = saver.save(puzzle, options.outDir, themekey);
            if (!saved.ok()) {
                // Leaves the unfinished progress line, so that the message starts on a line of its
                // own.
                if (progress)
                    err.write("\n");
                say(err, SaveMessages::batchStopped(saved.error, k, options.count, options.outDir));
                return WriteFailed;
            }
            written = saved.path;
        }
        if (options.json) {
            const QByteArray line = PuzzleJson::line(seed, themekey, puzzle, written);
            // `out` is unbuffered: each line goes out whole before the next puzzle is made.
            if (out.write(line) != line.size()) {
                if (progress)
                    err.write("\n");
                say(err, QStringLiteral("Não foi possível escrever na saída padrão: %1\n%2")
                             .arg(out.errorString(), puzzlesWritten(k, options.count)));
                return WriteFailed;
            }
        }
        // The "\r" goes back to the start of the line, so each count overwrites the last. The
        // final one is shown even off the step: 1001 puzzles have a step of 5 but still end on
        // 1001.
        if (progress && ((k + 1) % progressStep == 0 || k + 1 == options.count))
            err.write(QStringLiteral("\rSopa %1 de %2").arg(k + 1).arg(options.count).toUtf8());
    }
    if (progress)
        err.write("\n");
    if (options.booklet) {
        // The only PDF write of a booklet run. If it fails, any JSON lines have already gone out.
        const PuzzleSaver::Result saved = booklet.save(saver, options.outDir);
        if (!saved.ok()) {
            say(err, SaveMessages::bookletNotWritten(saved.error, options.count));
            return WriteFailed;
        }
        say(err, QStringLiteral("Sopas gravadas no ficheiro: %1").arg(saved.path));
    }
    return Success;
}
