#pragma once

#include <QString>

// The author credit shown in the main window and written into every PDF
// (footer, author and creator). Set at build time with LUMARRO_AUTHOR_CREDIT.
inline QString authorCredit()
{
    return QStringLiteral(LUMARRO_AUTHOR_CREDIT);
}
