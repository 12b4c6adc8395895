#include "CountdownCore.h"

#include "PeriodValue.h"

#include <cmath>

namespace {

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'));
}

}  // namespace

QString CountdownCore::formatRemaining(int seconds)
{
    const int hours = seconds / 3600;
    const int rest = seconds - hours * 3600;
    const int minutes = rest / 60;
    const int secs = rest - minutes * 60;
    return twoDigits(hours) + u':' + twoDigits(minutes) + u':' + twoDigits(secs);
}

void CountdownCore::start(const std::array<QString, 3> &fields, qint64 now)
{
    const double total = periodValue(fields[0]) * 3600 + periodValue(fields[1]) * 60 + periodValue(fields[2]);
    // Nearest whole number, a half going to the even neighbour.
    remaining_ = static_cast<int>(std::nearbyint(total));
    line_ = kLinePrefix + fields[0] + u':' + fields[1] + u':' + fields[2];
    catchUp_.start(now);
    busyTicks_ = 0;
    busyNamed_ = false;
}

bool CountdownCore::tick(qint64 now)
{
    if (remaining_ == 0)
        return true;
    // Seconds that passed without a tick (a suspend, a stopped process) count
    // as well; if the task fell due meanwhile, this tick carries it out.
    const qint64 lost = catchUp_.secondsLostBeforeTick(now);
    if (lost < remaining_) {
        remaining_ -= 1 + static_cast<int>(lost);
        line_ = kLinePrefix + formatRemaining(remaining_);
        return false;
    }
    remaining_ = 0;
    return true;
}

bool CountdownCore::busyTickNamesHolder()
{
    if (++busyTicks_ < kBusyTicksBeforeBox || busyNamed_)
        return false;
    busyNamed_ = true;
    return true;
}
