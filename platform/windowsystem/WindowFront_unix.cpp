// X11's focus, read with xcb. Other platforms of a Unix session (Wayland)
// leave it alone.

#include "WindowFront.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

class ActivationEchoFilter : public QAbstractNativeEventFilter {
public:
    explicit ActivationEchoFilter(xcb_connection_t *connection) : atom_(intern(connection)) { }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t" || atom_ == XCB_ATOM_NONE)
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        // The request goes to the root window, where Qt listens too; the
        // window manager answers with the real focus, or not at all.
        return static_cast<const xcb_client_message_event_t *>(message)->type == atom_;
    }

private:
    static xcb_atom_t intern(xcb_connection_t *connection)
    {
        static const char name[] = "_NET_ACTIVE_WINDOW";
        const auto cookie = xcb_intern_atom(connection, 0, std::strlen(name), name);
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    xcb_atom_t atom_;
};

}  // namespace

void trustOnlyTheWindowManagersFocus()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    static ActivationEchoFilter filter(x11->connection());
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}
