#pragma once

class QPushButton;

// Enter (Return or the keypad's Enter) on a focused push button presses it,
// as Space does and as on Windows, where the focused button takes the
// default role. Qt does this only for auto-default buttons, which change
// how a focused button is drawn; this leaves the look alone.
void letEnterPressButton(QPushButton *button);
