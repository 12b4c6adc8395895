#pragma once

#include <QtGlobal>

// Finds the whole seconds of a countdown that passed without a tick: while
// the machine slept, the program was stopped or its event loop was held up
// for more than a second. The countdown still counts its ticks; this only
// tells it how many more seconds to take off.
//
// Only a tick that comes more than a whole second late (over two seconds
// after the one before it) is checked against the clock. Ticks that come on time are never compared with
// it, so a tick a few milliseconds early or late can neither skip nor repeat
// a second, whatever the fraction of a second the count lags behind.
class CountdownCatchUp {
public:
    // Times are milliseconds on a clock that runs through suspend.
    // `now` is the moment OK started the task.
    void start(qint64 now);

    // Called by every counting tick; returns the seconds lost before it.
    qint64 secondsLostBeforeTick(qint64 now);

private:
    qint64 startedAt_ = 0;
    qint64 lastTickAt_ = 0;
    qint64 secondsCounted_ = 0;
};
