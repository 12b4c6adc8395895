#include "DialogReturn.h"

// X window managers and Wayland compositors activate the window anew once
// the dialog is gone, and Qt follows them.
void settleActivationAfterDialog(QWidget &) { }
