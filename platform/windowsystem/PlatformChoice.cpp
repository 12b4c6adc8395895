#include "PlatformChoice.h"

#include <cstdlib>

namespace platformchoice {

namespace {

bool namesPlatform(const QByteArray &arg)
{
    // Qt takes "--platform" for "-platform" as well.
    return arg == "-platform" || arg == "--platform";
}

}  // namespace

QByteArray preferred(const QByteArray &qpaPlatform, const QByteArray &display,
                     const QList<QByteArray> &args)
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

std::vector<char *> arguments(int argc, char **argv)
{
    std::vector<char *> result(argv, argv + argc);
    QList<QByteArray> args;
    for (int i = 1; i < argc; ++i)
        args.append(QByteArray(argv[i]));
    static QByteArray option("-platform");
    static QByteArray platforms;
    platforms = preferred(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), args);
    if (!platforms.isEmpty()) {
        result.push_back(option.data());
        result.push_back(platforms.data());
    }
    result.push_back(nullptr);
    return result;
}

}  // namespace platformchoice
