/*
 * Gives a layout's labels their look in three passes: a default pass over every QLabel, a pass
 * that lays each named LabelLook on top, then a resize of auto-sized labels. The small setters
 * each copy the widget's palette or font, change one property and set it back, so the label keeps
 * its other properties.
 */
#include "LabelLooks.h"

#include "AccessKeys.h"
#include "AutoSizeLabel.h"
#include "Layout.h"
#include "WindowFont.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPalette>

void applyLabelLooks(const LayoutBuilder &layout, const QList<LabelLook> &looks)
{
    for (QWidget *control : layout.controls()) {
        auto *label = qobject_cast<QLabel *>(control);
        if (!label)
            continue;
        label->setTextFormat(Qt::PlainText);
        // Labels take no focus, so they have no access keys: "&&" shows one "&".
        const QString shown = withoutAccessKeys(label->text());
        if (shown != label->text())
            label->setText(shown);
        setTextColour(label, kPictureTextColour);
    }
    for (const LabelLook &look : looks) {
        QWidget *label = layout.controls().value(look.name);
        // Every look must name a control of the layout; debug builds stop here and print the
        // missing name.
        Q_ASSERT_X(label, "applyLabelLooks", qPrintable(look.name));
        // An empty family leaves the label's current font alone, so `points` and `bold` then have
        // no effect.
        if (!look.fontFamily.isEmpty())
            label->setFont(layoutFont(look.fontFamily, look.points, look.bold));
        // An invalid colour falls back to the default, so a look that sets only a font still gets
        // the picture colour.
        setTextColour(label, look.colour.isValid() ? look.colour : kPictureTextColour);
        // The glyphs' tool tips are marked in the LinkLabels context.
        label->setToolTip(look.toolTip.isEmpty() ? QString()
                                                 : QCoreApplication::translate(
                                                         "LinkLabels", look.toolTip.toUtf8().constData()));
    }
    // Auto-sized labels follow the text they show now.
    for (QWidget *control : layout.controls())
        if (auto *label = qobject_cast<AutoSizeLabel *>(control))
            label->adjustSize();
}

void setTextColour(QWidget *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QColor textColour(const QWidget *label)
{
    return label->palette().color(QPalette::WindowText);
}

void setFontPoints(QWidget *label, double points)
{
    QFont font = label->font();
    font.setPointSizeF(points);
    label->setFont(font);
}

void setUnderline(QWidget *label, bool underline)
{
    QFont font = label->font();
    font.setUnderline(underline);
    label->setFont(font);
}
