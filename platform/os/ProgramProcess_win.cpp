#include "ProgramProcess.h"

// Windows hands a started program only the handles marked for it, and has
// no such signals: the session's end arrives as a window message.
void keepInheritedDescriptorsToOurselves() { }

void endOnStopSignals(std::function<void()>) { }
