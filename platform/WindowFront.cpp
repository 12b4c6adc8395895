/*
 * Tells whether Qt runs on Wayland, and brings a window forward, first hiding it there when it is
 * shown but inactive.
 */
#include "platform/WindowFront.h"

#include <QGuiApplication>
#include <QWidget>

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
}
