#include "SaveNameSequence.h"

#include "TimestampName.h"

#include <algorithm>

namespace {
QDateTime wholeTenth(const QDateTime &t)
{
    return t.addMSecs(-(t.time().msec() % 100));
}
} // namespace

QDateTime SaveNameSequence::next()
{
    // One reading decides both whether to wait and for how long, so a clock
    // that moves between two readings can never make the wait negative.
    const QDateTime now = m_clock.now();
    QDateTime moment = wholeTenth(now);
    if (m_last.isValid() && moment <= m_last && moment.msecsTo(m_last) < MaxWaitMs) {
        const QDateTime wanted = m_last.addMSecs(100);
        // `now` lies before `wanted` by at most MaxWaitMs + 100 ms; the clamp
        // keeps that bound whatever the date arithmetic gives.
        m_clock.sleepMs(int(std::clamp<qint64>(now.msecsTo(wanted), 0, LongestWaitMs)));
        // A later reading only chooses the name: after a step forward the
        // name follows the clock, after a step back the wanted tenth serves.
        moment = std::max(wholeTenth(m_clock.now()), wanted);
    }
    return take(moment);
}

QDateTime SaveNameSequence::nextAfterTaken()
{
    return take(m_last.addMSecs(100));
}

QDateTime SaveNameSequence::take(QDateTime moment)
{
    while (m_used.contains(TimestampName::make(moment)))
        moment = moment.addMSecs(100);
    m_used.insert(TimestampName::make(moment));
    m_last = moment;
    return moment;
}
