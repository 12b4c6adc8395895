#include "SessionBusAhead.h"

#include <QThread>

// Windows' screen readers reach the program through UI Automation: there is
// no bus to connect to ahead.
SessionBusAhead::SessionBusAhead() = default;

SessionBusAhead::~SessionBusAhead() = default;
