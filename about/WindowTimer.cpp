/*
 * Starts and stops a precise QTimer from the window's Show and Hide events and from setEnabled.
 * All of them go through update(), which also opens and closes the hidden-time count held in
 * hiddenSince_.
 */
#include "WindowTimer.h"

#include "Clock.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

WindowTimer::WindowTimer(QWidget *window, int intervalMs, Clock &clock)
    : QObject(window), window_(window), clock_(clock), timer_(new QTimer(this)), intervalMs_(intervalMs)
{
    timer_->setInterval(intervalMs);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &WindowTimer::timeout);
    // Watching the window's events lets the timer follow its visibility without the window's help.
    window->installEventFilter(this);
}

void WindowTimer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    update(window_->isVisible());
}

bool WindowTimer::isTicking() const
{
    return timer_->isActive();
}

void WindowTimer::countHiddenFrom(qint64 since)
{
    // This only moves the start earlier, and only while a count is open; on a shown or disabled
    // timer it does nothing.
    if (hiddenSince_ >= 0)
        hiddenSince_ = qMin(hiddenSince_, since);
}

bool WindowTimer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_) {
        if (event->type() == QEvent::Show)
            update(true);
        else if (event->type() == QEvent::Hide)
            update(false);
    }
    return false;
}

void WindowTimer::update(bool windowVisible)
{
    // Disabling a hidden timer, too, settles the ticks missed until then.
    const bool counting = enabled_ && !windowVisible;
    if (hiddenSince_ >= 0 && !counting) {
        // Only whole intervals count. Hidden for 100 ms at 16 ms gives 6 ticks, and the 4 ms left
        // over are dropped.
        const qint64 ticks = (clock_.milliseconds() - hiddenSince_) / intervalMs_;
        hiddenSince_ = -1;
        if (ticks > 0)
            emit missedWhileHidden(ticks);
    } else if (hiddenSince_ < 0 && counting) {
        hiddenSince_ = clock_.milliseconds();
    }
    if (enabled_ && windowVisible)
        timer_->start();
    else
        timer_->stop();
}
