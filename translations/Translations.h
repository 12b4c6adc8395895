#pragma once

#include <QString>
#include <QStringList>

class QObject;

// The program's texts in the user's language, and Qt's own (message box
// buttons, the file dialog) in the same one.
namespace translations {

// The languages the program ships, as its translation files name them
// ("de", "pt_BR", ...).
QStringList shipped();

// The first of `uiLanguages` (as QLocale::uiLanguages() lists them, most
// wanted first) that the program speaks: one of `shipped`, or empty for
// English, for a list that names none of them before English, and for an
// empty one.
QString chosen(const QStringList &uiLanguages, const QStringList &shipped);

// Installs the program's translation for the language chosen from
// `uiLanguages`, and Qt's own for it when Qt has one (from
// qtTranslationsFolder()). The translators live as long as `owner`.
// English loads nothing. Returns the language, or empty.
QString install(QObject *owner, const QStringList &uiLanguages);

// Where Qt's own translations (qtbase_*.qm) are on this system.
QString qtTranslationsFolder();

}  // namespace translations
