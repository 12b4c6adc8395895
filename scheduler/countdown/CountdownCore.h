#pragma once

#include "CountdownCatchUp.h"

#include <QString>
#include <array>

// A task's count, knowing no window: the seconds left, the remaining-time
// line's text and when the action is due. Times are milliseconds on a clock
// that runs through suspend; seconds that pass without a tick are caught up
// on the next one.
class CountdownCore {
public:
    static inline const QString kLinePrefix = QStringLiteral("Time Remaining for Task ");
    // Ticks that find the batch file held by another process before the
    // "Error" box names it.
    static constexpr int kBusyTicksBeforeBox = 3;

    // Starts from the period fields' texts as typed: hours, minutes, seconds.
    void start(const std::array<QString, 3> &fields, qint64 now);

    // One tick of the one-second timer. True when the action is due: the
    // count has run out, now or at a tick before whose action failed.
    bool tick(qint64 now);

    // A tick found the batch file held by someone else. True once, when the
    // holder has kept it long enough to be named.
    bool busyTickNamesHolder();

    int remainingSeconds() const { return remaining_; }
    // The remaining-time line: the fields as typed at the start, then the
    // count after each tick.
    const QString &line() const { return line_; }

    // "00:04:59" for 299.
    static QString formatRemaining(int seconds);

private:
    int remaining_ = 0;
    QString line_;
    CountdownCatchUp catchUp_;
    int busyTicks_ = 0;
    bool busyNamed_ = false;
};
