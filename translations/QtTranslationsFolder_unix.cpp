#include "Translations.h"

#include <QLibraryInfo>

// Debian's qt6-translations-l10n, where Qt was told they are.
QString translations::qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
