/*
 * Reads the boot clock of the platform chosen at compile time: Windows' 64-bit tick count, Linux's
 * CLOCK_BOOTTIME, or else the steady clock, always as milliseconds.
 */
#include "Clock.h"

#ifdef _WIN32
#include <windows.h>
#elif defined(__linux__)
#include <time.h>
#else
#include <chrono>
#endif

qint64 BootClock::milliseconds()
{
#ifdef _WIN32
    return static_cast<qint64>(GetTickCount64());
#elif defined(__linux__)
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    // Whole seconds times 1000 plus the nanoseconds cut down to milliseconds: 5 s and 999,999,999
    // ns give 5999.
    return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
#else
    // No suspend-aware clock here: time asleep is not made up.
    const auto sinceOrigin = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceOrigin).count();
#endif
}
