/*
 * Swaps in a message handler for the guard's lifetime, queues what is not fatal in a static list
 * and replays it on destruction. A fatal message ends the process inside the handler, so the queue
 * is then never replayed. The handler and list are static, so only one guard may live at a time.
 */
#include "DisplayStartGuard.h"

#include <QString>

#include <cstdlib>
#include <unistd.h>

DisplayStartGuard::DisplayStartGuard()
{
    s_previous = qInstallMessageHandler(handle);
}

DisplayStartGuard::~DisplayStartGuard()
{
    // The earlier handler must be back before the replay; otherwise handle() would append to the
    // list being walked.
    qInstallMessageHandler(s_previous);
    for (const Held &held : std::as_const(s_held)) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    s_held.clear();
}

QByteArray DisplayStartGuard::message(const QByteArray &display)
{
    const QString where = display.isEmpty() ? QStringLiteral("não há nenhum ecrã indicado (DISPLAY está vazia)")
                                            : QStringLiteral("não foi possível ligar ao ecrã \"%1\"")
                                                  .arg(QString::fromLocal8Bit(display));
    return QStringLiteral("lumarro-sopa-de-letras: Este programa precisa de uma sessão gráfica: %1.\n"
                          "Inicia-o numa sessão gráfica do ambiente de trabalho; para fazer sopas de letras "
                          "sem janela, usa o lumarro-gerar.\n")
        .arg(where)
        .toUtf8();
}

void DisplayStartGuard::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        // The category is copied because the context's pointer need not outlive this call.
        s_held.append({type, QByteArray(context.category), text});
        return;
    }
    // Qt aborts once this returns: say why in Portuguese and end first.
    const QByteArray said = message(qgetenv("DISPLAY"));
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, said.constData(), size_t(said.size()));
    ::_exit(StatusWithoutDisplay);
}
