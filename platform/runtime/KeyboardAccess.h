#pragma once

class QMenuBar;
class QWidget;

// Access keys (Alt+letter) as a Windows user knows them.

// An access key on a button takes the focus to the button before it clicks,
// as a mouse click does: the control that had the focus learns it has lost it
// before the click's handler runs.
void focusButtonsOnAccessKey(QWidget *window);

// A label's access key beats the menu bar's title on the same letter: while
// the label is shown, Alt+letter always reaches its control and never opens
// the menu. The menu stays reachable by mouse, F10 and its items' shortcuts.
void letLabelsOutrankMenuTitles(QMenuBar *menuBar, QWidget *window);

// F10 opens the menu bar's first menu, for the keyboard user who cannot use
// a title's access key.
void openMenuBarOnF10(QMenuBar *menuBar, QWidget *window);
