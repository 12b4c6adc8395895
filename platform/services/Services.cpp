/*
 * Keeps one process-wide Services bundle, which refers to the real implementations.
 */
#include "Services.h"

#include "SystemRegistry.h"

namespace {

Services realServices()
{
    // Function-local statics are built on the first call, and every later call refers to the same
    // objects.
    static QtMessageBox messageBox;
    static QtBeep beep;
    static DiskFileService files;
    static DetachedProcessStarter processes;
    static DesktopUrlOpener urls;
    static QtFileDialog fileDialog;
    static ProcessExit programEnd;
    static BootClock clock;
    return {&messageBox, &beep, &files, &processes, &urls, &fileDialog, &programEnd, &systemRegistry(), &clock};
}

}  // namespace

Services &services()
{
    // Built on the first call to services().
    static Services current = realServices();
    return current;
}

void resetServices()
{
    services() = realServices();
}
