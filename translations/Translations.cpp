#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

namespace translations {

namespace {

const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("orvik_");

// The file names that would serve a user who asks for `locale`, best first.
QStringList candidates(const QLocale &locale)
{
    const QString language = QLocale::languageToCode(locale.language());
    QStringList names {locale.name(), language};
    // "pt" or "zh" alone: the country Qt counts as the language's own
    // (Brazil, China). Traditional Chinese is no stand-in for Simplified.
    if (locale.script() != QLocale::TraditionalHanScript)
        names << QLocale(language).name();
    names.removeDuplicates();
    return names;
}

}  // namespace

QStringList shipped()
{
    QStringList languages;
    for (const QString &file : QDir(kFolder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files))
        languages << file.mid(kPrefix.size()).chopped(3);
    return languages;
}

QString chosen(const QStringList &uiLanguages, const QStringList &shipped)
{
    for (QString name : uiLanguages) {
        name.replace(u'-', u'_');
        const QLocale locale(name);
        if (locale.language() == QLocale::English)
            return {};
        if (locale.language() == QLocale::C)
            continue;
        for (const QString &candidate : candidates(locale))
            if (shipped.contains(candidate))
                return candidate;
    }
    return {};
}

QString install(QObject *owner, const QStringList &uiLanguages)
{
    const QString language = chosen(uiLanguages, shipped());
    if (language.isEmpty())
        return {};
    auto *own = new QTranslator(owner);
    if (!own->load(kPrefix + language, kFolder)) {
        delete own;
        return {};
    }
    QCoreApplication::installTranslator(own);
    auto *qt = new QTranslator(owner);
    if (qt->load(QStringLiteral("qtbase_") + language, qtTranslationsFolder()))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return language;
}

}  // namespace translations
