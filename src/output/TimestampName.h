#pragma once

#include <QDateTime>
#include <QString>

// File names made from the local date and the tenths of a second since
// midnight: year, two-digit month, two-digit day, then the tenths without
// leading zeros ("2023030153216" for 1 March 2023, 01:28:41.6).
class TimestampName
{
public:
    static QString make(const QDateTime &localTime);
    // Tenths of a second since midnight, 0..863999.
    static int tenths(const QTime &time);
};
