#include "Clock.h"

#include <time.h>

qint64 BootClock::milliseconds()
{
    // CLOCK_BOOTTIME counts the time asleep too; where it is missing, the
    // monotonic clock does not make it up.
#ifdef CLOCK_BOOTTIME
    constexpr clockid_t kClock = CLOCK_BOOTTIME;
#else
    constexpr clockid_t kClock = CLOCK_MONOTONIC;
#endif
    timespec reading {};
    clock_gettime(kClock, &reading);
    return static_cast<qint64>(reading.tv_sec) * 1000 + reading.tv_nsec / 1000000;
}
