#pragma once

#include "Layout.h"

// The main window's controls, from the top of the drawing order down.
const QList<ControlSpec> &mainWindowLayout();

// Client area at design, in twips.
constexpr double kMainWindowClientWidth = 13605;
constexpr double kMainWindowClientHeight = 5205;

// The outer height the window counts its animation steps from when it opens:
// the design client area under the title bar, menu bar and borders that the
// height bounds of the action animation were drawn for.
constexpr double kMainWindowOuterHeightAtOpen = 5920;
