#include "WindowFont.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

void installFontSubstitutes()
{
    // Liberation Sans is metric-compatible with Arial and close to MS Sans Serif.
    const QStringList sans {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                            QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("Symbol"), sans);
}

namespace {

// The installed face a layout's family is drawn in: the family itself, else
// its first installed stand-in. Asked for by that name, the face is found at
// once; asked for by a missing name, Qt first searches the desktop's fallback
// fonts for it, and does so again for each stand-in it then loads.
QString installedFamily(const QString &family)
{
    const QStringList installed = QFontDatabase::families();
    const auto find = [&installed](const QString &name) {
        for (const QString &face : installed)
            if (face.compare(name, Qt::CaseInsensitive) == 0)
                return face;
        return QString();
    };
    if (!find(family).isEmpty())
        return family;
    for (const QString &standIn : QFont::substitutes(family))
        if (const QString face = find(standIn); !face.isEmpty())
            return face;
    return family;
}

}  // namespace

QFont layoutFont(const QString &family, double points, bool bold)
{
    QFont font(installedFamily(family));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

DefaultFontScope::DefaultFontScope(const QFont &font)
{
    const QFont current = QGuiApplication::font();
    if (font == current)
        return;
    previous_ = current;
    swapped_ = true;
    // QGuiApplication's, not QApplication's: that one also drops the
    // desktop's fonts for each kind of widget.
    QGuiApplication::setFont(font);
}

DefaultFontScope::~DefaultFontScope()
{
    if (swapped_)
        QGuiApplication::setFont(previous_);
}
