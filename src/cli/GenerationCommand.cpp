#include "GenerationCommand.h"

#include "PuzzleJson.h"
#include "engine/Clock.h"
#include "engine/Puzzle.h"
#include "engine/Random.h"
#include "output/PuzzleSaver.h"
#include "output/SaveMessages.h"
#include "themes/ThemeFileDecoder.h"
#include "themes/ThemeFileReader.h"
#include "themes/ThemeSelection.h"
#include "themes/WordListPreparation.h"

#include <QFileInfo>
#include <QIODevice>

#include <algorithm>

namespace {

void say(QIODevice &err, const QString &text)
{
    err.write((QStringLiteral("lumarro-gerar: ") + text + u'\n').toUtf8());
}

// Empty when the folder exists and takes new files; otherwise why not.
QString folderProblem(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return QStringLiteral("A pasta não existe: %1").arg(folder);
    if (!info.isDir())
        return QStringLiteral("Não é uma pasta: %1").arg(folder);
    if (!info.isWritable())
        return QStringLiteral("Não é possível gravar na pasta: %1").arg(folder);
    return QString();
}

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
    ThemeSelection themes(random);

    // The theme's own bounds, as the window sets them after choosing it.
    if (!options.importFile.isEmpty()) {
        ThemeFileReader::Result file = ThemeFileReader::read(options.importFile);
        if (!file.ok()) {
            say(err, file.error);
            return BadInput;
        }
        CompactStringList lines = ThemeFileDecoder::decode(file.bytes);
        file.bytes.clear();
        const QString name = options.name.isEmpty()
                                 ? WordListPreparation::asciiUpper(QFileInfo(options.importFile).completeBaseName())
                                 : options.name;
        if (name.trimmed().isEmpty()) {
            say(err, QStringLiteral("O ficheiro não dá um nome ao tema; indique-o com --name."));
            return BadInput;
        }
        themes.selectImported(name, std::move(lines));
    } else {
        themes.selectBuiltIn(options.themeIndex);
    }
    if (themes.Memo1().isEmpty()) {
        say(err, QStringLiteral("O tema não tem nenhuma palavra: %1").arg(options.importFile));
        return BadInput;
    }
    const int maxWordSize = options.maxWordSize.value_or(themes.longestWordSetting());
    if (options.minWordSize > maxWordSize) {
        say(err, QStringLiteral("O tamanho mínimo das palavras (%1) é maior do que o máximo do tema (%2).")
                     .arg(options.minWordSize)
                     .arg(maxWordSize));
        return BadInput;
    }
    const int maxWords = std::min(options.words, std::max(1, int(themes.Memo1().size())));
    const GeneratorSettings settings{options.minWordSize, maxWordSize, maxWords};

    if (!options.outDir.isEmpty()) {
        if (const QString problem = folderProblem(options.outDir); !problem.isEmpty()) {
            say(err, problem);
            return BadInput;
        }
    }

    const std::uint64_t firstSeed =
        options.seed.value_or(static_cast<std::uint64_t>(m_clock.now().toMSecsSinceEpoch()));
    const bool progress = showProgress && options.count > 1;
    const int progressStep = std::max(1, options.count / 200);

    Puzzle puzzle(random);
    PuzzleSaver saver(m_clock);
    for (int k = 0; k < options.count; ++k) {
        const std::uint64_t seed = firstSeed + std::uint64_t(k); // wraps past 2^64 - 1
        random.seed(seed);
        themes.selectAgain(); // as choosing the theme after seeding, without preparing it again
        puzzle.resize(options.columns, options.rows);
        themes.shuffle();
        puzzle.generate(themes.Words().sequence(), settings);

        QString written;
        if (!options.outDir.isEmpty()) {
            const PuzzleSaver::Result saved = saver.save(puzzle, options.outDir, themes.themekey());
            if (!saved.ok()) {
                if (progress)
                    err.write("\n");
                say(err, SaveMessages::batchStopped(saved.error, k, options.count, options.outDir));
                return WriteFailed;
            }
            written = saved.path;
        }
        if (options.json) {
            const QByteArray line = PuzzleJson::line(seed, themes.themekey(), puzzle, written);
            // `out` is unbuffered: each line goes out whole before the next puzzle is made.
            if (out.write(line) != line.size()) {
                if (progress)
                    err.write("\n");
                say(err, QStringLiteral("Não foi possível escrever na saída padrão: %1\n%2")
                             .arg(out.errorString(), puzzlesWritten(k, options.count)));
                return WriteFailed;
            }
        }
        if (progress && ((k + 1) % progressStep == 0 || k + 1 == options.count))
            err.write(QStringLiteral("\rSopa %1 de %2").arg(k + 1).arg(options.count).toUtf8());
    }
    if (progress)
        err.write("\n");
    return Success;
}
