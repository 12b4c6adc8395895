#include "WindowCentring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

QRect availableArea(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

// Waits for the window manager to frame the window, then centres the frame.
class FrameCentring : public QObject {
public:
    explicit FrameCentring(QWidget *window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
        // Some window systems never tell the frame (Wayland), and there the
        // compositor places the window anyway: stop waiting after a while.
        // The timer is ours, so it goes with us once the frame is centred
        // and never wakes the idle program.
        auto *giveUp = new QTimer(this);
        giveUp->setSingleShot(true);
        connect(giveUp, &QTimer::timeout, this, &QObject::deleteLater);
        giveUp->start(5000);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Paint:
        case QEvent::WindowActivate: centreWhenFramed(); break;
        default: break;
        }
        return false;
    }

private:
    void centreWhenFramed()
    {
        if (done_ || !window_ || !window_->isVisible())
            return;
        const QRect frame = window_->frameGeometry();
        if (frame.size() == window_->size())
            return;  // not framed yet
        done_ = true;
        const QRect area = availableArea(window_);
        window_->move(window_->pos() + (area.center() - frame.center()));
        deleteLater();
    }

    QPointer<QWidget> window_;
    bool done_ = false;
};

}  // namespace

void centreOnScreen(QWidget *window)
{
    const QRect area = availableArea(window);
    window->move(area.center() - window->rect().center());
    new FrameCentring(window);
}
