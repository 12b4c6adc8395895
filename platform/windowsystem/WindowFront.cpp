#include "WindowFront.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

#include <QtGui/qtguiglobal.h>
#if defined(ORVIK_HAVE_XCB) && QT_CONFIG(xcb)
#define ORVIK_X11_FOCUS 1
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace {

// Long enough for any window manager that honours the request under load,
// short enough not to leave the user waiting where none comes.
constexpr int kActivationGraceMs = 400;

void showAnew(QWidget &window)
{
    window.hide();
    window.show();
}

// True for another window of the program's own (not a message box or a
// dialog, which keep the focus they were given).
bool isOtherForm(QWindow *focus, const QWidget &window)
{
    if (!focus || focus == window.windowHandle())
        return false;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == focus)
            return isProgramWindow(widget);
    return false;
}

}  // namespace

bool isProgramWindow(const QObject *object)
{
    // By class name: the form runtime is built on this code, not under it.
    return object && object->inherits("Form");
}

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void bringToFront(QWidget &window)
{
    if (onWayland() && window.isVisible() && !window.isActiveWindow())
        window.hide();
    window.show();
    window.raise();
    window.activateWindow();
    if (window.isActiveWindow())
        return;
    // On Wayland the focus can come to the new window and go back to the
    // main window before the program looks (a click right after the
    // pointer, with focus following it, went there): Qt then reports no
    // change of focus at all, and nothing else would bring it back.
    // A window that was active for a moment got there: the user may have
    // clicked another window of ours since, which then stays in front.
    auto reached = std::make_shared<bool>(false);
    auto watch = std::make_shared<QMetaObject::Connection>();
    *watch = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &window,
                              [reached, handle = QPointer<QWindow>(window.windowHandle())](QWindow *now) {
                                  if (now && now == handle)
                                      *reached = true;
                              });
    QTimer::singleShot(kActivationGraceMs, &window, [target = QPointer<QWidget>(&window), reached, watch] {
        QObject::disconnect(*watch);
        // Only while the user is still in this program, on another window
        // of it: a switch to another application in the meantime stands.
        if (target && !*reached && target->isVisible() && !target->isActiveWindow()
            && isOtherForm(QGuiApplication::focusWindow(), *target))
            showAnew(*target);
    });
}

#ifdef ORVIK_X11_FOCUS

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

#else

void trustOnlyTheWindowManagersFocus() { }

#endif
