// X11's focus, read with xcb. A Wayland compositor's focus reaches Qt as it
// comes.

#include "DialogReturn.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// The window that has X's keyboard focus, or none.
xcb_window_t focusedWindow(xcb_connection_t *connection)
{
    xcb_get_input_focus_reply_t *reply =
            xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t(XCB_NONE);
    std::free(reply);
    return focus;
}

// Looks again a moment later, for a while: the window manager may hand the
// focus over only after the dialog's window is gone.
void settle(QPointer<QWidget> window, xcb_connection_t *connection, int tries)
{
    if (!window || !window->isVisible() || window->isActiveWindow())
        return;
    if (focusedWindow(connection) == xcb_window_t(window->winId())) {
        QApplication::setActiveWindow(window);
        return;
    }
    if (tries > 1)
        QTimer::singleShot(100, window, [window, connection, tries] { settle(window, connection, tries - 1); });
}

}  // namespace

// The window manager may hand the focus back to the dialog's owner before Qt
// has ended the dialog's modality: when a screen reader holds each key for a
// moment, the key that closes the dialog is handled late. Qt passes such a
// focus on to the dialog, which is gone, and, as it learns of activation only
// from the window manager, takes no window for active while X's keyboard
// focus is on the owner: no key reaches a control. Where X's focus is on the
// window, Qt is told so.
void settleActivationAfterDialog(QWidget &window)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    QTimer::singleShot(0, &window, [target = QPointer<QWidget>(&window), connection] {
        settle(target, connection, 10);
    });
}
