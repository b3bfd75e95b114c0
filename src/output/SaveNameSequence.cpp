/*
 * Turns clock readings into whole-tenth moments with unused names: next() reads the clock and may
 * sleep, nextAfterTaken() steps on from m_last, and both end in take(), which records the result.
 */
#include "SaveNameSequence.h"

#include "TimestampName.h"

namespace {
QDateTime wholeTenth(const QDateTime &t)
{
    return t.addMSecs(-(t.time().msec() % 100));
}
} // namespace

QDateTime SaveNameSequence::next()
{
    QDateTime moment = wholeTenth(m_clock.now());
    if (m_last.isValid() && moment <= m_last && moment.msecsTo(m_last) < MaxWaitMs) {
        // With m_last at 10.3 s and the clock at 10.34 s, the wanted moment is 10.4 s and the
        // sleep 60 ms.
        const QDateTime wanted = m_last.addMSecs(100);
        m_clock.sleepMs(int(m_clock.now().msecsTo(wanted)));
        // Should the clock have stepped back meanwhile, the wanted tenth still serves.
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
