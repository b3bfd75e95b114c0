#pragma once

#include <QString>

// What --version prints for each of the programs: the name, the version,
// the copyright and the licence, in Portuguese as the rest of the program.
class VersionNotice
{
public:
    // `program` is the command's own name ("lumarro-gerar").
    static QString text(const QString &program);
};
