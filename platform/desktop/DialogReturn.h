#pragma once

class QWidget;

// After a modal dialog of `window` closed, where the system already handed
// the window the focus while the dialog was still modal: makes sure the
// toolkit sees the window active as well, so that its controls take the keys
// (X11: DialogReturn_unix.cpp). On Wayland and on Windows it does nothing.
void settleActivationAfterDialog(QWidget &window);
