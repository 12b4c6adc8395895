#include "PlatformChoice.h"

namespace platformchoice {

namespace {

bool namesPlatform(const QByteArray &arg)
{
    // Qt takes "--platform" for "-platform" as well.
    return arg == "-platform" || arg == "--platform";
}

}  // namespace

QByteArray preferred(const QByteArray &qpaPlatform, const QByteArray &display, const QList<QByteArray> &args)
{
    if (!qpaPlatform.isEmpty())
        return {};
    for (const QByteArray &arg : args)
        if (namesPlatform(arg))
            return {};
    if (display.isEmpty())
        return {};
    // Qt moves on to the next platform when the X server cannot be reached,
    // without waiting: nothing is probed here.
    return QByteArrayLiteral("xcb;wayland");
}

}  // namespace platformchoice
