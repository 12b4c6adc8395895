#pragma once

#include <QObject>
#include <functional>

class Clock;
class QTimer;
class QWidget;

// A window's animation timer that costs nothing while the window is hidden.
// Enabled, it ticks at its interval while the window is shown; while the
// window is hidden it only notes the time, and when the window is shown it
// first reports how many ticks went by unseen, then ticks on.
class WindowTimer : public QObject {
    Q_OBJECT
public:
    WindowTimer(QWidget *window, int intervalMs, Clock &clock);

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Whether a real timer is running now.
    bool isTicking() const;
    int interval() const { return intervalMs_; }

    // Enabled and hidden, counts the unseen ticks from `since` (a time on the
    // clock) rather than from the moment it was enabled.
    void countHiddenFrom(qint64 since);

signals:
    void timeout();
    void missedWhileHidden(qint64 ticks);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update(bool windowVisible);

    QWidget *window_;
    Clock &clock_;
    QTimer *timer_;
    int intervalMs_;
    bool enabled_ = false;
    qint64 hiddenSince_ = -1;  // -1: not counting
};
