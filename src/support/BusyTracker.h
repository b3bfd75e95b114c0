#pragma once

#include <QObject>

// Counts the long activities under way, nested or one after another, and
// tells when the program turns busy (the first one begins) and idle again
// (the last one ends). The documents announce their long work with their own
// begin and end signals; a window connects them here and listens to
// busyChanged() alone.
class BusyTracker : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool busy() const { return m_depth > 0; }

public slots:
    void begin();
    // Ends the innermost activity; an end without a begin is ignored.
    void end();

signals:
    void busyChanged(bool busy);

private:
    int m_depth = 0;
};
