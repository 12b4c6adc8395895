// The platform choice where Qt picks among X11 and Wayland.

#include "PlatformChoice.h"

namespace platformchoice {

// Builds QApplication's argv: the original pointers, then "-platform" and the preferred list when
// preferred returns one, then a null pointer.
std::vector<char *> arguments(int argc, char **argv)
{
    std::vector<char *> result(argv, argv + argc);
    QList<QByteArray> args;
    for (int i = 1; i < argc; ++i)
        args.append(QByteArray(argv[i]));
    // These are static so that the pointers pushed into the result stay valid after return.
    static QByteArray option("-platform");
    static QByteArray platforms;
    platforms = preferred(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), args);
    if (!platforms.isEmpty()) {
        result.push_back(option.data());
        result.push_back(platforms.data());
    }
    // An argv array must end in a null pointer.
    result.push_back(nullptr);
    return result;
}

}  // namespace platformchoice
