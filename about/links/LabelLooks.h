#pragma once

#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>

class LayoutBuilder;
class QWidget;

// What a label shows beyond its place in the layout.
struct LabelLook {
    QString name {};
    QString fontFamily {};  // empty: the window font
    double points = 0;
    bool bold = true;
    QColor colour {};  // invalid: the theme's colour for `themeRole`
    QPalette::ColorRole themeRole = QPalette::ButtonText;
    QString toolTip {};
};

// Every label of the layout becomes transparent plain text; those listed in
// `looks` get their font, colour and tool tip, the others the window font and
// the theme's button-text colour.
void applyLabelLooks(const LayoutBuilder &layout, const QList<LabelLook> &looks);

void setTextColour(QWidget *label, const QColor &colour);
QColor textColour(const QWidget *label);
void setFontPoints(QWidget *label, double points);
void setUnderline(QWidget *label, bool underline);
