#include "WindowSurfacing.h"

#include "AboutWindows.h"
#include "Beep.h"
#include "Form.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

// True for the windows of the program's own forms (not message boxes or
// dialogs), even one that is closing at this moment.
bool isFormWindow(QWindow *window)
{
    if (!window)
        return false;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window)
            return qobject_cast<Form *>(widget) != nullptr;
    return false;
}

}  // namespace

WindowSurfacing::WindowSurfacing(QWidget *mainWindow, AboutWindows &aboutWindows, BeepService &beep,
                                 QObject *parent)
    : QObject(parent), main_(mainWindow), aboutWindows_(aboutWindows), beep_(beep)
{
    main_->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &WindowSurfacing::focusWindowChanged);
    current_ = QGuiApplication::focusWindow();
}

void WindowSurfacing::focusWindowChanged(QWindow *now)
{
    previous_ = current_;
    current_ = now;
    if (now && now != main_->windowHandle() && isFormWindow(now)) {
        lastOtherForm_ = now;
        lastOtherFormSeen_ = true;
    }
}

bool WindowSurfacing::cameFromThisProgram(QWindow *from) const
{
    if (isFormWindow(from))
        return true;
    // A window that closes may hand the focus on through "no window" at all;
    // if the program's last other window is gone or hidden now, the focus came
    // from it. If it is still shown, the user came from another application.
    return !from && lastOtherFormSeen_ && (lastOtherForm_.isNull() || !lastOtherForm_->isVisible());
}

bool WindowSurfacing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == main_ && event->type() == QEvent::WindowActivate) {
        // The focus-window signal may come before or after this event.
        QWindow *mine = main_->windowHandle();
        QWindow *from = (current_ == mine) ? previous_.data() : current_.data();
        activated(from == mine ? nullptr : from);
        lastOtherForm_.clear();
        lastOtherFormSeen_ = false;
    }
    return false;
}

void WindowSurfacing::activated(QWindow *from)
{
    // Only the program's own windows count: message boxes and dialogs of the
    // main window hand the focus back without a beep.
    if (!firstActivation_ && !cameFromThisProgram(from))
        return;
    firstActivation_ = false;
    // Asking whether a window is visible would load it hidden. A hidden
    // window shows nothing and is not on the accessibility bus, so its load
    // waits until it is first shown; only the About window's logo would
    // have moved meanwhile, and the About window is told since when.
    if (aboutWindows_.cardShown()) {
        beep_.beep();
        aboutWindows_.showCard();
        return;
    }
    aboutWindows_.putOffAboutLoad();
    if (aboutWindows_.aboutShown()) {
        beep_.beep();
        aboutWindows_.showAbout();
    }
}
