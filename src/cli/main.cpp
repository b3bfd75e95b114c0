#include "CommandLine.h"
#include "DescriptorOutput.h"
#include "GenerationCommand.h"
#include "support/SystemClock.h"
#include "output/VersionNotice.h"

#include <QCoreApplication>

#include <unistd.h>

// lumarro-gerar: the window's puzzles, PDFs and batches from a script,
// without a display. Exit status: 0 done, 1 a write failed, 2 bad input.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumarro-gerar"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMARRO_VERSION));

    // The descriptors themselves rather than C's buffered streams: a write
    // that fails (a full disk) fails at once, not unseen at exit.
    DescriptorOutput out(STDOUT_FILENO);
    DescriptorOutput err(STDERR_FILENO);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        !err.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return GenerationCommand::WriteFailed;

    const CommandLine::Parsed parsed = CommandLine::parse(QCoreApplication::arguments().mid(1));
    if (!parsed.ok()) {
        err.write((QStringLiteral("lumarro-gerar: ") + parsed.error +
                   QStringLiteral("\nPara ver as opções: lumarro-gerar --help\n"))
                      .toUtf8());
        return GenerationCommand::BadInput;
    }
    switch (parsed.options.action) {
    case CommandLine::Action::Help:
        return out.write(CommandLine::helpText().toUtf8()) < 0 ? GenerationCommand::WriteFailed
                                                               : GenerationCommand::Success;
    case CommandLine::Action::Version:
        return out.write(VersionNotice::text(QStringLiteral("lumarro-gerar")).toUtf8()) < 0
                   ? GenerationCommand::WriteFailed
                   : GenerationCommand::Success;
    case CommandLine::Action::Run:
        break;
    }

    SystemClock clock;
    GenerationCommand command(clock);
    return command.run(parsed.options, out, err, isatty(STDERR_FILENO) != 0);
}
