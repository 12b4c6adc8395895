#include "DialogReturn.h"

// Windows hands the focus back to a dialog's owner as the dialog closes, and
// Qt follows it.
void settleActivationAfterDialog(QWidget &) { }
