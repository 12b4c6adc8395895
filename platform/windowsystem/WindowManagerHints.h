#pragma once

#include <QtGlobal>

class QWidget;

// What the window manager may do with a window and what it shows for it,
// beyond what Qt publishes from the window's flags. Qt's own hints let a
// window manager move, resize and minimize a frameless window, and resize a
// fixed-size dialog; these replace them on X11 (Motif hints, which openbox,
// xfwm, KWin and others honour) and write them back whenever Qt writes its
// own again, as it does on every change of the window flags. Elsewhere they
// do nothing.
namespace wmhints {

enum Function : quint32 {
    Resize = 0x02,
    Move = 0x04,
    Minimize = 0x08,
    Maximize = 0x10,
    Close = 0x20,
};

// Only `functions` (a combination of Function), and no decoration that would
// offer another: a title bar with its menu and a border where `titleBar`,
// nothing at all otherwise.
void allowOnly(QWidget *window, quint32 functions, bool titleBar);

// No _NET_WM_WINDOW_TYPE for the window. KWin honours the Motif functions
// above (no move, no resize) only for windows that name no type; the others
// take the type of a normal window.
void withoutWindowType(QWidget *window);

// A fixed single border that offers no resizing, for a window whose size only
// the program changes. Windows gives a fixed-size window Qt makes a sizing
// border, and Wine's window manager then a resize grip and maximize; the
// other platforms take the fixed size from Qt's own hints.
void fixedSizeFrame(QWidget *window);

// No icon for the window, not even the application's: the window manager
// shows its own default where it needs one. Works on every platform.
void withoutIcon(QWidget *window);

}  // namespace wmhints
