#pragma once

#include <array>

class AutoSizeLabel;
class PeriodField;
class QWidget;
class UpDown;

// The main window's controls that screen readers are told more about.
struct MainWindowSpoken {
    QWidget *clientArea;
    std::array<PeriodField *, 3> periodFields;  // hours, minutes, seconds
    std::array<UpDown *, 3> periodArrows;
    std::array<AutoSizeLabel *, 3> periodLabels;
    AutoSizeLabel *remainingTime;
};

// Names and descriptions that screen readers speak for the main window's
// controls. Called once, from the window's constructor, after the layout.
void describeMainWindowForAccessibility(const MainWindowSpoken &form);
