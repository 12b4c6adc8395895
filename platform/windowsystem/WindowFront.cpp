#include "WindowFront.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

// trustOnlyTheWindowManagersFocus() is in WindowFront_unix.cpp (X11) and
// WindowFront_win.cpp.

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
