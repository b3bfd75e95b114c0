#pragma once

#include <QIODevice>

// A write-only device over an open file descriptor (standard output or
// error), unbuffered: each write goes to the descriptor at once, so a failed
// write fails there and then. Its error text names the system's cause in
// Portuguese ("não há espaço livre no disco.") rather than in Qt's English.
class DescriptorOutput : public QIODevice
{
public:
    explicit DescriptorOutput(int fd) : m_fd(fd) {}

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    int m_fd;
};
