#include "Countdown.h"

namespace {

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'));
}

}  // namespace

QString Countdown::formatRemaining(int seconds)
{
    const int hours = seconds / 3600;
    const int rest = seconds - hours * 3600;
    const int minutes = rest / 60;
    const int secs = rest - minutes * 60;
    return twoDigits(hours) + u':' + twoDigits(minutes) + u':' + twoDigits(secs);
}

QString Countdown::lineFor(const QString &time)
{
    //: The line under the window while a task counts down; %1 is the time left, as 00:04:59.
    return tr("Time Remaining for Task %1").arg(time);
}

void Countdown::start(const TaskPeriod &period, qint64 now)
{
    remaining_ = period.seconds();
    line_ = lineFor(period.asTyped());
    catchUp_.start(now);
}

bool Countdown::tick(qint64 now)
{
    if (remaining_ == 0)
        return true;
    // Seconds that passed without a tick (a suspend, a stopped process) count
    // as well; if the task fell due meanwhile, this tick carries it out.
    const qint64 lost = catchUp_.secondsLostBeforeTick(now);
    if (lost < remaining_) {
        remaining_ -= 1 + static_cast<int>(lost);
        line_ = lineFor(formatRemaining(remaining_));
        return false;
    }
    remaining_ = 0;
    return true;
}
