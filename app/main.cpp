#include "AboutWindows.h"
#include "CommandLine.h"
#include "MainWindow.h"
#include "OrvikVersion.h"
#include "PixelTransfer.h"
#include "PlatformChoice.h"
#include "ProgramExit.h"
#include "ProgramProcess.h"
#include "SessionBusAhead.h"
#include "StylePictures.h"
#include "SystemServices.h"
#include "Translations.h"
#include "WindowCentring.h"
#include "WindowFont.h"
#include "WindowFront.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("Orvik Task Scheduler"));
    QApplication::setApplicationVersion(QStringLiteral(ORVIK_VERSION));
    // The menu entry's name, so that Wayland and software centres match the
    // window to it.
    QApplication::setDesktopFileName(QStringLiteral(ORVIK_APP_ID));
    if (commandline::asksForInformation(argc, argv))
        return commandline::answerInformation(argc, argv);

    keepInheritedDescriptorsToOurselves();
    std::vector<char *> args = platformchoice::arguments(argc, argv);
    int count = int(args.size()) - 1;
    // The menu bar is drawn in the window everywhere; asking the session bus
    // for a global menu would cost a blocking call before the window shows.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    PixelsThroughConnection pixels;
    QApplication app(count, args.data());
    pixels.connected();
    // The desktop's language; English, the program's own, loads nothing.
    translations::install(&app, QLocale::system().uiLanguages());
    const SessionBusAhead sessionBus;
    readStylePicturesWithoutPlugins();
    installFontSubstitutes();
    trustOnlyTheWindowManagersFocus();

    const SystemServices system;
    AboutWindows aboutWindows(system.services());
    // The main window is never deleted: closing it ends the program at once.
    auto *main = new MainWindow(system.services(), aboutWindows);
    main->load();
    endOnStopSignals([main] { main->programExit().stopRequested(); });
    centreOnScreen(main);
    main->showInFront();
    return app.exec();
}
