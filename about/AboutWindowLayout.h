#pragma once

#include "LabelLooks.h"
#include "Layout.h"

#include <QColor>
#include <QLineF>

// The About window's controls, from the top of the drawing order down.
const QList<ControlSpec> &aboutWindowLayout();
// Fonts, colours and tool tips of its labels.
const QList<LabelLook> &aboutWindowLooks();

// A line drawn on the window's own surface, in twips.
struct SurfaceLine {
    QString name;
    QLineF twips;
    QColor colour;
    int widthPx;
};
// The two etched lines, each a grey shadow over a white highlight, from the
// top of the drawing order down.
const QList<SurfaceLine> &aboutWindowLines();

constexpr double kAboutWindowClientWidth = 9000;
constexpr double kAboutWindowClientHeight = 6000;
