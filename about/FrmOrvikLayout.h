#pragma once

#include "LabelLooks.h"
#include "Layout.h"

// The author card's 22 labels, from the top of the drawing order down.
const QList<ControlSpec> &frmOrvikLayout();
// Fonts, colours and tool tips of its labels.
const QList<LabelLook> &frmOrvikLooks();

constexpr double kFrmOrvikClientWidth = 9000;
constexpr double kFrmOrvikClientHeight = 6000;
