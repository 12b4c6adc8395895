#include "TransientWindows.h"

#include "WindowFront.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

TransientWindows::TransientWindows(QWidget *mainWindow, bool enabled, QObject *parent)
    : QObject(parent), main_(mainWindow)
{
    if (enabled)
        qApp->installEventFilter(this);
}

bool TransientWindows::eventFilter(QObject *watched, QEvent *event)
{
    // The show event comes before the window is mapped, and the compositor
    // learns of the parent when the window is mapped.
    if (event->type() != QEvent::Show || watched == main_ || !isProgramWindow(watched))
        return false;
    auto *form = static_cast<QWidget *>(watched);
    if (!form->isWindow())
        return false;
    QWindow *window = form->windowHandle();
    QWindow *parentWindow = main_->windowHandle();
    if (window && parentWindow && window->transientParent() != parentWindow)
        window->setTransientParent(parentWindow);
    return false;
}
