#pragma once

class QKeyEvent;
class QPushButton;

// Return, or the keypad's Enter as it comes from the window system. A screen
// reader hears every key first, through the accessibility bridge, and keypad
// Enter is its own command key ("where am I", "read the status bar"); the
// bridge hands a key on to the program when the reader is slow to claim it,
// and a keypad Enter handed on that way must press nothing.
bool isEnterKey(const QKeyEvent *key);

// Enter (Return or the keypad's Enter) on a focused push button presses it,
// as Space does and as on Windows, where the focused button takes the
// default role. Qt does this only for auto-default buttons, which change
// how a focused button is drawn; this leaves the look alone.
void letEnterPressButton(QPushButton *button);
