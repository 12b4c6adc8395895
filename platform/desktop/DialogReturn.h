#pragma once

class QWidget;

// After a modal dialog of `window` closed, where the system already handed
// the window the focus while the dialog was still modal: makes sure the
// toolkit sees the window active as well, so that it is drawn active and its
// controls take the keys (DialogReturn_win.cpp, DialogReturn_unix.cpp for
// X11). On Wayland it does nothing.
void settleActivationAfterDialog(QWidget &window);
