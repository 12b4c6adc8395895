#pragma once

#include <QByteArray>
#include <QList>

#include <vector>

// Which window system the program runs on when the user has not said.
//
// Qt goes native on a Wayland session, where a client can neither place nor
// raise its own windows and the frame height is unknown: the About window
// and the author card could no longer be brought back in front of the main
// window. Where an X display is reachable as well (XWayland), the program
// runs as an X client; Wayland is tried only when X cannot be reached. A
// platform named in QT_QPA_PLATFORM or by -platform is always kept.
namespace platformchoice {

// The platforms to try, in order, or empty to leave Qt's choice alone.
// `args` are the command-line arguments after the program name.
QByteArray preferred(const QByteArray &qpaPlatform, const QByteArray &display, const QList<QByteArray> &args);

// The command line to hand to QApplication: argv, plus "-platform" and the
// preferred platforms from the environment when there are any. The strings
// stay valid for the life of the program. On Windows, argv as it is: there
// is one window system there.
std::vector<char *> arguments(int argc, char **argv);

}  // namespace platformchoice
