#include "Clock.h"

#include <windows.h>

// The tick count goes on while the machine sleeps.
qint64 BootClock::milliseconds()
{
    return static_cast<qint64>(GetTickCount64());
}
