#include "Translations.h"

#include <QCoreApplication>

// Shipped beside the program, as windeployqt lays them out: the Qt folders
// the libraries were built for are not on the user's machine.
QString translations::qtTranslationsFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}
