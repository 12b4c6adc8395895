#pragma once

#include "Layout.h"

// The main window's controls, from the top of the drawing order down.
const QList<ControlSpec> &frmMainLayout();

// Client area at design, in twips.
constexpr double kFrmMainClientWidth = 13605;
constexpr double kFrmMainClientHeight = 5205;

// The outer height the window counts its animation steps from when it opens:
// the design client area under the title bar, menu bar and borders that the
// height bounds of the action animation were drawn for.
constexpr double kFrmMainOuterHeightAtOpen = 5920;
