/*
 * Writes a whole block to the descriptor, going round again whenever the system takes only part of
 * it.
 */
#include "DescriptorOutput.h"

#include "support/SystemErrorText.h"

#include <cerrno>
#include <unistd.h>

qint64 DescriptorOutput::writeData(const char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(m_fd, data + done, size_t(size - done));
        // Interrupted by a signal before anything was written: try again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            setErrorString(SystemErrorText::forStream(errno));
            return -1;
        }
        done += n;
    }
    return done;
}
