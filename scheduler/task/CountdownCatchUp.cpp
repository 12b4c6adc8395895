#include "CountdownCatchUp.h"

namespace {

constexpr qint64 kSecondMs = 1000;
// A tick this long after the previous one stands for at least one lost tick:
// the 1000 ms timer delivers a late tick at once and keeps its step while it
// is less than one interval late. The margin keeps a tick that is almost
// exactly one interval late from being taken for one that was lost.
constexpr qint64 kLostTickGapMs = 2 * kSecondMs + 50;

}  // namespace

void CountdownCatchUp::start(qint64 now)
{
    startedAt_ = lastTickAt_ = now;
    secondsCounted_ = 0;
}

qint64 CountdownCatchUp::secondsLostBeforeTick(qint64 now)
{
    const qint64 sinceLastTick = now - lastTickAt_;
    lastTickAt_ = now;
    ++secondsCounted_;
    if (sinceLastTick < kLostTickGapMs)
        return 0;
    const qint64 behindMs = (now - startedAt_) - secondsCounted_ * kSecondMs;
    if (behindMs < kSecondMs)
        return 0;
    const qint64 lost = behindMs / kSecondMs;
    secondsCounted_ += lost;
    return lost;
}
