/*
 * Gives a control one event helper, found again as its direct child. The helper turns pointer
 * events into a move handler and a left-button click handler. A click needs both the press and the
 * release on the control, and click() runs the same handler without a pointer.
 */
#include "LabelEvents.h"

#include <QMouseEvent>
#include <QWidget>

LabelEvents::LabelEvents(QWidget *control) : QObject(control), control_(control)
{
    control->installEventFilter(this);
}

LabelEvents *LabelEvents::of(QWidget *control)
{
    // Reusing the existing child means onMouseMove and onClick on one control share one filter and
    // one press state.
    if (auto *events = control->findChild<LabelEvents *>(QString(), Qt::FindDirectChildrenOnly))
        return events;
    return new LabelEvents(control);
}

void LabelEvents::onMouseMove(QWidget *control, std::function<void()> handler)
{
    // Moves without a button pressed reach only a control that tracks them.
    control->setMouseTracking(true);
    // This stops an unhandled move from bubbling to the window behind, which would take it as
    // background movement.
    control->setAttribute(Qt::WA_NoMousePropagation);
    of(control)->moved_ = std::move(handler);
}

void LabelEvents::onClick(QWidget *control, std::function<void()> handler)
{
    of(control)->clicked_ = std::move(handler);
}

void LabelEvents::click(QWidget *control)
{
    auto *events = control->findChild<LabelEvents *>(QString(), Qt::FindDirectChildrenOnly);
    if (events && events->clicked_)
        events->clicked_();
}

bool LabelEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != control_)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        // Without a move handler, the event goes on to the control.
        if (!moved_)
            return false;
        moved_();
        return true;
    case QEvent::MouseButtonPress:
        if (!clicked_ || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        // The press is consumed and only remembered; whether it was a click is decided on release.
        pressed_ = true;
        return true;
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!clicked_ || mouse->button() != Qt::LeftButton)
            return false;
        // A click is a press and a release both on the control.
        const bool click = pressed_ && control_->rect().contains(mouse->position().toPoint());
        pressed_ = false;
        if (click)
            clicked_();
        return true;
    }
    default: return false;
    }
}
