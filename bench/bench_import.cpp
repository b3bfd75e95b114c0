// Benchmarks of theme import: the whole "Importar" button with scripted
// dialogs, and the decoding of large or hostile files on its own.
#include "FakeClock.h"
#include "ScriptedInteraction.h"
#include "support/Random.h"
#include "shell/uQvCP.h"
#include "themes/ThemeCatalogue.h"
#include "themes/ThemeFileDecoder.h"
#include "themes/WordListPreparation.h"
#include "themes/gui/uPalavras.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <random>

namespace {
// Lower-case words of the general list with some accented letters, one per
// line: what a user's own word list looks like.
QByteArray wordFile(int lines, const char *eol)
{
    const QStringList words = ThemeCatalogue::entries(16);
    QByteArray out;
    for (int i = 0; i < lines; ++i) {
        QString w = words[i % words.size()].toLower();
        if (i % 3 == 0)
            w += QStringLiteral("ção");
        out += w.toUtf8();
        out += eol;
    }
    return out;
}

// Queues the theme-name prompt's answer: `name`, then its OK button.
void answerName(ScriptedInteraction &ui, const QString &name)
{
    ui.dialogScripts.append([name](QDialog *prompt) {
        prompt->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(name);
        prompt->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
    });
}

void BM_ImportButton_100kLines_Utf8NoMark(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tema.txt"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(wordFile(100000, "\r\n")) < 0)
        state.SkipWithError("cannot write the theme file");
    f.close();

    Random random(3);
    FakeClock clock;
    ScriptedInteraction ui;
    TForm1 form(random, clock, ui);
    form.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        ui.messages.clear();
        ui.choiceAnswers.append(0);
        ui.fileAnswers.append(path);
        answerName(ui, QStringLiteral("Grande"));
        form.bImportarClick();
        if (ui.messages.isEmpty() || form.Words().size() != 100000)
            state.SkipWithError("the import did not complete");
    }
    state.counters["lines"] = 100000;
}

// A figure of this process's memory from /proc/self/status, in MB: "VmRSS"
// (resident now) or "VmHWM" (the peak since the last reset).
double memoryMb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// Starts a new peak: the kernel sets VmHWM back to what is resident now.
bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// The whole button on a 100 MB word file (about 9 million lines), one run,
// with the memory it takes: the peak above what the window held before,
// and what it still holds once the theme is ready. Then, untimed, the first
// "Gerar" of that theme: how long it takes (it shuffles every word) and what
// the window holds after it.
void BM_ImportButton_100MB(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grande.txt"));
    {
        QFile f(path);
        const QByteArray block = wordFile(100000, "\r\n");
        bool ok = f.open(QIODevice::WriteOnly);
        while (ok && f.size() < 100LL * 1024 * 1024)
            ok = f.write(block) == block.size();
        if (!ok)
            state.SkipWithError("cannot write the theme file");
    }
    Random random(3);
    FakeClock clock;
    ScriptedInteraction ui;
    TForm1 form(random, clock, ui);
    form.show();
    QCoreApplication::processEvents();
    double before = 0;
    double peak = 0;
    double after = 0;
    double gerarMs = 0;
    double afterGerar = 0;
    for (auto _ : state) {
        ui.messages.clear();
        ui.choiceAnswers.append(0);
        ui.fileAnswers.append(path);
        answerName(ui, QStringLiteral("Grande"));
        before = memoryMb("VmRSS:");
        if (!resetPeak())
            state.SkipWithError("cannot reset the memory peak");
        form.bImportarClick();
        peak = memoryMb("VmHWM:");
        after = memoryMb("VmRSS:");
        if (ui.messages.isEmpty() || form.Words().isEmpty())
            state.SkipWithError("the import did not complete");

        state.PauseTiming();
        QElapsedTimer gerar;
        gerar.start();
        form.WordSearchBtnClick();
        gerarMs = double(gerar.elapsed());
        afterGerar = memoryMb("VmRSS:");
        if (form.wordcount() == 0)
            state.SkipWithError("the puzzle has no word");
        state.ResumeTiming();
    }
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    state.counters["lines"] = double(form.importedwords().size());
    state.counters["peak_MB"] = peak - before;
    state.counters["kept_MB"] = after - before;
    state.counters["gerar_ms"] = gerarMs;
    state.counters["kept_after_gerar_MB"] = afterGerar - before;
}

// Ctrl+V of a list of `range(0)` lines into the empty words box, until the
// box has taken the text and painted it: what the user waits for.
void BM_PasteIntoWordsBox(benchmark::State &state)
{
    const QString text = QString::fromUtf8(wordFile(int(state.range(0)), "\n"));
    ScriptedInteraction ui;
    TfrmPalavras box(ui);
    box.show();
    QCoreApplication::processEvents();
    auto *edit = box.findChild<QPlainTextEdit *>(QStringLiteral("sPalavras"));
    QGuiApplication::clipboard()->setText(text);
    for (auto _ : state) {
        state.PauseTiming();
        edit->clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        edit->repaint();
        state.PauseTiming();
        if (edit->blockCount() != state.range(0) + 1) // the text ends with a line break
            state.SkipWithError("the paste did not arrive whole");
        state.ResumeTiming();
    }
    state.counters["lines"] = double(state.range(0));
}

// "Importar" with typed words: the choice, the box holding a pasted list of
// `range(0)` lines, "Continuar", the name, the preparation and the message
// on what was left out.
void BM_ImportButton_Typed(benchmark::State &state)
{
    const QString text = QString::fromUtf8(wordFile(int(state.range(0)), "\n"));
    Random random(3);
    FakeClock clock;
    ScriptedInteraction ui;
    TForm1 form(random, clock, ui);
    form.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        ui.messages.clear();
        ui.choiceAnswers.append(1);
        ui.dialogScripts.append([&text](QDialog *box) {
            box->findChild<QPlainTextEdit *>(QStringLiteral("sPalavras"))->setPlainText(text);
            box->findChild<QPushButton *>(QStringLiteral("bContinuar"))->click();
        });
        answerName(ui, QStringLiteral("Colado"));
        form.bImportarClick();
        if (ui.messages.isEmpty() || form.importedwords().size() != state.range(0))
            state.SkipWithError("the import did not complete");
    }
    state.counters["lines"] = double(state.range(0));
}

void decodeBench(benchmark::State &state, const QByteArray &file)
{
    for (auto _ : state) {
        const CompactStringList lines = ThemeFileDecoder::decode(file);
        benchmark::DoNotOptimize(lines.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * file.size());
}

void BM_Decode_100kLines_Utf8NoMark(benchmark::State &state) { decodeBench(state, wordFile(100000, "\r\n")); }
void BM_Decode_100kLines_Utf16(benchmark::State &state)
{
    const QString text = QString::fromUtf8(wordFile(100000, "\n"));
    QByteArray file("\xFF\xFE");
    file += QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    decodeBench(state, file);
}
void BM_Decode_1MShortLines(benchmark::State &state) { decodeBench(state, QByteArray("p\xC3\xA3o\n").repeated(1000000)); }
void BM_Decode_10MBSingleLine(benchmark::State &state)
{
    decodeBench(state, QByteArray("a\xC3\xA7\xC3\xA3o ").repeated(10 * 1024 * 1024 / 7));
}
void BM_Decode_50MBBinary(benchmark::State &state)
{
    std::mt19937 engine(5);
    QByteArray file(50 * 1024 * 1024, Qt::Uninitialized);
    for (char &c : file)
        c = char(engine() % 255 + 1); // no NUL, which would end the text early
    decodeBench(state, file);
}
} // namespace

BENCHMARK(BM_ImportButton_100kLines_Utf8NoMark)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ImportButton_100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
BENCHMARK(BM_PasteIntoWordsBox)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ImportButton_Typed)->Arg(5000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Decode_100kLines_Utf8NoMark)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Decode_100kLines_Utf16)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Decode_1MShortLines)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Decode_10MBSingleLine)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Decode_50MBBinary)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
