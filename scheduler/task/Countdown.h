#pragma once

#include "CountdownCatchUp.h"
#include "TaskPeriod.h"

#include <QCoreApplication>
#include <QString>

// A task's count: the seconds left, the remaining-time line's text and when
// the action is due. Times are milliseconds on a clock that runs through
// suspend; seconds that pass without a tick are caught up on the next one.
class Countdown {
public:
    Q_DECLARE_TR_FUNCTIONS(Countdown)

public:
    void start(const TaskPeriod &period, qint64 now);

    // One tick of the one-second timer. True when the action is due: the
    // count has run out, now or at a tick before whose action failed.
    bool tick(qint64 now);

    int remainingSeconds() const { return remaining_; }
    // The remaining-time line: the fields as typed at the start, then the
    // count after each tick.
    const QString &line() const { return line_; }

    // "00:04:59" for 299.
    static QString formatRemaining(int seconds);
    // "Time Remaining for Task " and `time`, in the user's language.
    static QString lineFor(const QString &time);

private:
    int remaining_ = 0;
    QString line_;
    CountdownCatchUp catchUp_;
};
