#pragma once

#include <QColor>
#include <QList>
#include <QString>

class LayoutBuilder;
class QWidget;

// What a label shows beyond its place in the layout.
struct LabelLook {
    QString name {};
    QString fontFamily {};  // empty: the window font
    double points = 0;
    bool bold = true;
    QColor colour {};  // invalid: kPictureTextColour
    QString toolTip {};
};

// The text colour the windows' pictures were drawn for. The labels lie on
// those pictures, not on the theme's window colour, so a dark theme's light
// text would vanish there.
inline const QColor kPictureTextColour {0, 0, 0};

// Every label of the layout becomes transparent plain text; those listed in
// `looks` get their font, colour and tool tip, the others the window font and
// kPictureTextColour.
void applyLabelLooks(const LayoutBuilder &layout, const QList<LabelLook> &looks);

void setTextColour(QWidget *label, const QColor &colour);
QColor textColour(const QWidget *label);
void setFontPoints(QWidget *label, double points);
void setUnderline(QWidget *label, bool underline);
