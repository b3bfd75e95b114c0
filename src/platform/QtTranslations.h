#pragma once

#include <QTranslator>

#include <memory>
#include <vector>

// Puts Qt's own texts (file and folder dialogs, message box buttons) into
// Portuguese. Debian ships a European Portuguese catalogue that covers only
// part of Qt and a complete Brazilian one; the European texts come first,
// the Brazilian ones fill the gaps, and a few faults of the European
// catalogue are mended.
class QtTranslations
{
public:
    // Installs the catalogues found in Qt's translations folder into the
    // application; returns false when neither Portuguese catalogue loads
    // (Qt's texts then stay in English).
    bool install();

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};
