#pragma once

#include <QtGlobal>

// Milliseconds from an arbitrary origin on a clock that keeps running while
// the machine is suspended and while the program is stopped, and that never
// goes back. Timers stop with the machine; this clock does not.
class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 milliseconds() = 0;
};

// CLOCK_BOOTTIME on Linux, the system tick count on Windows (both include
// sleep), the monotonic clock elsewhere.
class BootClock : public Clock {
public:
    qint64 milliseconds() override;
};
