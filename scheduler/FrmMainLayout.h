#pragma once

#include "platform/Layout.h"

// The main window's controls, from the top of the drawing order down.
const QList<ControlSpec> &frmMainLayout();

// Client area at design, in twips.
constexpr double kFrmMainClientWidth = 13605;
constexpr double kFrmMainClientHeight = 5205;
