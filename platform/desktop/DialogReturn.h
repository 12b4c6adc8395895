#pragma once

class QWidget;

// After a modal dialog of `window` closed, where the system already handed
// the window the focus while the dialog was still modal: makes sure the
// toolkit sees the window active as well, so that it is drawn active
// (DialogReturn_win.cpp). Elsewhere it does nothing.
void settleActivationAfterDialog(QWidget &window);
