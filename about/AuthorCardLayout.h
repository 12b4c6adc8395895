#pragma once

#include "LabelLooks.h"
#include "Layout.h"

// The author card's 22 labels, from the top of the drawing order down.
const QList<ControlSpec> &authorCardLayout();
// Fonts, colours and tool tips of its labels.
const QList<LabelLook> &authorCardLooks();

constexpr double kAuthorCardClientWidth = 9000;
constexpr double kAuthorCardClientHeight = 6000;
