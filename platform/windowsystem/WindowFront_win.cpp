#include "WindowFront.h"

// Only on X11 does Qt take its own activation request for the activation:
// nothing to undo here.

void trustOnlyTheWindowManagersFocus() { }
