/*
 * Runs a form's unload step at most once and ties the window's close button to it.
 */
#include "Form.h"

#include <QCloseEvent>

bool Form::unload()
{
    // A second unload, such as a close arriving after deleteLater, succeeds without asking again.
    if (unloaded_)
        return true;
    bool cancel = false;
    aboutToUnload(cancel);
    if (cancel)
        return false;
    unloaded_ = true;
    hide();
    deleteLater();
    return true;
}

void Form::showInFront()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    bringToFront(*this);
}

void Form::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open when aboutToUnload cancels.
    if (unload())
        event->accept();
    else
        event->ignore();
}
