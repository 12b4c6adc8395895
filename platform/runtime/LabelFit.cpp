#include "LabelFit.h"

#include "AutoSizeLabel.h"

#include <QAbstractButton>
#include <QFont>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace {

// Below this a caption is no longer worth reading; it is left at this size.
constexpr double kSmallestPoints = 6.0;
constexpr double kPointStep = 0.25;

bool isNeighbourKind(const QWidget *widget)
{
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget);
}

// The left edge of the nearest control to the right of `label` that shares
// a pixel row with it (a label, a button, or the field the label names), or
// the window's or frame's right edge.
int rightLimit(const QWidget *form, const QWidget *label, const QList<const QWidget *> &ignored)
{
    const QRect box = label->geometry();
    int limit = form->width();
    for (const QObject *child : form->children()) {
        const auto *other = qobject_cast<const QWidget *>(child);
        if (!other || other == label || other->isWindow() || ignored.contains(other)
            || !(isNeighbourKind(other) || other == qobject_cast<const QLabel *>(label)->buddy()))
            continue;
        const QRect place = other->geometry();
        if (place.left() > box.left() && place.top() <= box.bottom() && place.bottom() >= box.top())
            limit = std::min(limit, place.left());
    }
    return limit;
}

bool fits(const QWidget *label, int limit)
{
    return label->geometry().right() < limit;
}

// What a label had before it was fitted: a font of its own, or the window's.
const char *const kOwnFontBeforeFit = "fontBeforeFit";
const char *const kInheritedFontBeforeFit = "inheritedFontBeforeFit";

void remember(QWidget *label)
{
    if (label->property(kOwnFontBeforeFit).isValid() || label->property(kInheritedFontBeforeFit).isValid())
        return;
    if (label->testAttribute(Qt::WA_SetFont))
        label->setProperty(kOwnFontBeforeFit, label->font());
    else
        label->setProperty(kInheritedFontBeforeFit, true);
}

void restore(QWidget *label)
{
    const QVariant own = label->property(kOwnFontBeforeFit);
    if (own.isValid())
        label->setFont(own.value<QFont>());
    else if (label->property(kInheritedFontBeforeFit).isValid())
        label->setFont(QFont());  // follows the window's font again
    label->setProperty(kOwnFontBeforeFit, QVariant());
    label->setProperty(kInheritedFontBeforeFit, QVariant());
}

// Whether a button's caption, its access key's "&" left out, has room inside
// the button's frame (beside an option button's indicator).
bool captionFits(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const auto element = qobject_cast<const QRadioButton *>(button) ? QStyle::SE_RadioButtonContents
                                                                    : QStyle::SE_PushButtonContents;
    const int room = button->style()->subElementRect(element, &option, button).width();
    QString shown = button->text();
    shown.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return button->fontMetrics().horizontalAdvance(shown) <= room;
}

// Gives `control` the first of its font's condensed faces and smaller sizes
// with which `fits` holds, or the smallest.
void fitFont(QWidget *control, const std::function<bool()> &fits)
{
    remember(control);
    const QFont font = control->font();
    QList<QFont> fallbacks;
    for (int stretch : {int(QFont::SemiCondensed), int(QFont::Condensed)}) {
        QFont condensed = font;
        condensed.setStretch(stretch);
        fallbacks << condensed;
    }
    for (double points = font.pointSizeF() - kPointStep; points >= kSmallestPoints; points -= kPointStep) {
        QFont smaller = font;
        smaller.setPointSizeF(points);
        fallbacks << smaller;
    }
    for (const QFont &fallback : std::as_const(fallbacks)) {
        control->setFont(fallback);
        if (fits())
            break;
    }
}

// A label whose text wraps inside a fixed box, as the window drew it.
bool isWrappedLabel(const QObject *object)
{
    const auto *label = qobject_cast<const QLabel *>(object);
    return label && label->wordWrap() && !qobject_cast<const AutoSizeLabel *>(object);
}

// Whether all the lines of a wrapped label's text show inside its box.
bool textFits(const QLabel *label)
{
    return label->heightForWidth(label->width()) <= label->height();
}

bool isFitted(const QObject *object)
{
    return qobject_cast<const AutoSizeLabel *>(object) || qobject_cast<const QPushButton *>(object)
            || qobject_cast<const QRadioButton *>(object) || isWrappedLabel(object);
}

}  // namespace

void fitLabelsBesideNeighbours(QWidget *form, const QList<const QWidget *> &ignored,
                               const QList<const QWidget *> &kept)
{
    for (QObject *child : form->children())
        if (isFitted(child))
            restore(static_cast<QWidget *>(child));
    for (QObject *child : form->children()) {
        if (kept.contains(qobject_cast<const QWidget *>(child)))
            continue;
        if (auto *frame = qobject_cast<QGroupBox *>(child)) {
            fitLabelsBesideNeighbours(frame, ignored, kept);
            continue;
        }
        if (auto *button = qobject_cast<QAbstractButton *>(child); button && isFitted(button)) {
            // A button keeps its size: its caption shrinks to fit inside it.
            if (!captionFits(button))
                fitFont(button, [button] { return captionFits(button); });
            continue;
        }
        if (isWrappedLabel(child)) {
            auto *wrapped = static_cast<QLabel *>(child);
            if (!textFits(wrapped))
                fitFont(wrapped, [wrapped] { return textFits(wrapped); });
            continue;
        }
        auto *label = qobject_cast<AutoSizeLabel *>(child);
        if (!label || ignored.contains(label))
            continue;
        const int limit = rightLimit(form, label, ignored);
        // The label resizes itself to each font it is given.
        if (!fits(label, limit))
            fitFont(label, [label, limit] { return fits(label, limit); });
    }
}
