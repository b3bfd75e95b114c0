/*
 * Joins the digits of the date to the tenths since midnight, which integer division rounds down:
 * 5321678 ms gives 53216.
 */
#include "TimestampName.h"

QString TimestampName::make(const QDateTime &localTime)
{
    const QDate d = localTime.date();
    return QStringLiteral("%1%2%3%4")
        .arg(d.year())
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(tenths(localTime.time()));
}

int TimestampName::tenths(const QTime &time)
{
    return time.msecsSinceStartOfDay() / 100;
}
