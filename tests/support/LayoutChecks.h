#pragma once

#include "Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

// Checks of a built window as its user sees it: where the controls are,
// what covers what, where Tab goes, whether a caption shows in full.
namespace layoutchecks {

// Geometry in the layout's unit, read back from the widget.
inline QRect inTwips(const QWidget *widget)
{
    const QRect r = widget->geometry();
    return QRect(qRound(twips::fromPx(r.x())), qRound(twips::fromPx(r.y())), qRound(twips::fromPx(r.width())),
                 qRound(twips::fromPx(r.height())));
}

// The named controls placed directly on `container` that are shown now.
// Qt's own inner widgets carry no name or a "qt_" one.
inline QList<QWidget *> shownControls(QWidget *container)
{
    QList<QWidget *> controls;
    for (QObject *child : container->children())
        if (auto *w = qobject_cast<QWidget *>(child); w && !w->isWindow() && !w->objectName().isEmpty()
            && !w->objectName().startsWith("qt_") && w->isVisibleTo(container->window()))
            controls << w;
    return controls;
}

// A caption as drawn: "&x" shows "x", "&&" shows "&". Qt keeps its own
// mnemonic stripping private, hence this one line.
inline QString shownText(QString caption)
{
    return caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

// The letter an access key "&x" gives, lower case; none for a plain caption.
inline QChar accessKey(const QString &caption)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("&([^&])")).match(caption);
    return m.hasMatch() ? m.captured(1).at(0).toLower() : QChar();
}

inline QString captionOf(const QWidget *w)
{
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    return QString();
}

// The frame's caption as the style places it.
inline QRect groupBoxTitle(const QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

// Why the caption of `w` does not show in full in its font, or empty when it does.
inline QString clippedCaption(const QWidget *w)
{
    const QString text = shownText(captionOf(w));
    if (text.isEmpty())
        return {};
    const int needed = w->fontMetrics().horizontalAdvance(text);
    int room = w->width();
    if (auto *box = qobject_cast<const QGroupBox *>(w)) {
        if (w->rect().contains(groupBoxTitle(box)))
            return {};
        room = -1;
    } else if (qobject_cast<const QAbstractButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(w);
        option.text = captionOf(w);
        const auto element = qobject_cast<const QRadioButton *>(w) ? QStyle::SE_RadioButtonContents
                                                                   : QStyle::SE_PushButtonContents;
        room = w->style()->subElementRect(element, &option, w).width();
    }
    if (needed <= room)
        return {};
    return QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(w->objectName(), text).arg(needed).arg(room);
}

// Pairs of shown controls on one container whose boxes meet, as "A / B",
// leaving out the pairs in `intended` (either order).
inline QStringList overlaps(QWidget *container, const QSet<QString> &intended = {})
{
    QStringList found;
    const QList<QWidget *> controls = shownControls(container);
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j) {
            const QString a = controls[i]->objectName(), b = controls[j]->objectName();
            if (controls[i]->geometry().intersects(controls[j]->geometry())
                && !intended.contains(a + " / " + b) && !intended.contains(b + " / " + a))
                found << a + " / " + b;
        }
    return found;
}

// Presses Tab (or Shift+Tab) from the focused control until the focus comes
// back to it, and names each control it reached, the first one included.
inline QStringList tabWalk(Qt::KeyboardModifiers modifiers = Qt::NoModifier, int limit = 40)
{
    QStringList names;
    QWidget *start = QApplication::focusWidget();
    if (!start)
        return names;
    QWidget *at = start;
    do {
        names << at->objectName();
        QTest::keyClick(at, Qt::Key_Tab, modifiers);
        at = QApplication::focusWidget();
    } while (at && at != start && names.size() < limit);
    return names;
}

}  // namespace layoutchecks
