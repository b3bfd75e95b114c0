#pragma once

#include "support/Clock.h"

#include <QDateTime>
#include <QSet>
#include <QString>

// Picks the moments whose timestamp names (TimestampName) the saves of one
// run take. Each name is new in the run. A name is later than the previous
// one when the clock allows it at the cost of a short wait: when the clock
// still shows the previous name's tenth, or up to MaxWaitMs before it, the
// sequence waits for the next tenth. When the clock has been set back
// further, it never waits for it to catch up: the name follows the clock,
// skipping names this run has already used.
class SaveNameSequence
{
public:
    static constexpr int MaxWaitMs = 300;
    // The longest one name ever waits.
    static constexpr int LongestWaitMs = MaxWaitMs + 100;

    explicit SaveNameSequence(Clock &clock) : m_clock(clock) {}

    // The moment (whole tenths) of the next name.
    QDateTime next();
    // The name of the moment last returned belongs to a file already there:
    // the next later name that this run has not used, without waiting.
    QDateTime nextAfterTaken();

private:
    QDateTime take(QDateTime moment);

    Clock &m_clock;
    QDateTime m_last;       // moment of the last name handed out
    QSet<QString> m_used;   // every name handed out in this run
};
