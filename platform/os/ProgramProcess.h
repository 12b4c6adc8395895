#pragma once

#include <functional>

// What the program's own process needs of the system, once, at start.

// Descriptors left open by whoever started the program (a pipe, a log) are
// none of the programs it starts in turn: they are closed on exec from now on.
void keepInheritedDescriptorsToOurselves();

// Runs `end` from the event loop when the system asks the program to stop
// (SIGTERM, SIGHUP, SIGINT), instead of dying wherever it happens to be.
// Call after the application object exists.
void endOnStopSignals(std::function<void()> end);
