#include "platform/Form.h"
#include "platform/PlatformChoice.h"
#include "platform/WindowCentring.h"
#include "platform/WindowFont.h"
#include "platform/WindowFront.h"
#include "scheduler/FrmMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    std::vector<char *> args = platformchoice::arguments(argc, argv);
    int count = int(args.size()) - 1;
    QApplication app(count, args.data());
    QApplication::setApplicationName(QStringLiteral("Orvik Task Scheduler"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    // The menu entry's name, so that Wayland and software centres match the
    // window to it.
    QApplication::setDesktopFileName(QStringLiteral(ORVIK_APP_ID));
    installFontSubstitutes();
    trustOnlyTheWindowManagersFocus();

    FrmMain &main = DefaultInstance<FrmMain>::load();
    centreOnScreen(&main);
    DefaultInstance<FrmMain>::show();
    return app.exec();
}
