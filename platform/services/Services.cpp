#include "Services.h"

#ifdef _WIN32
#include "Win32Registry.h"
using SystemRegistry = WindowsRegistry;
#else
#include "DesktopToolRegistry.h"
using SystemRegistry = DesktopToolRegistry;
#endif

namespace {

Services realServices()
{
    static QtMessageBox messageBox;
    static QtBeep beep;
    static DiskFileService files;
    static DetachedProcessStarter processes;
    static DesktopUrlOpener urls;
    static QtFileDialog fileDialog;
    static ProcessExit programEnd;
    static SystemRegistry registry;
    static BootClock clock;
    return {&messageBox, &beep, &files, &processes, &urls, &fileDialog, &programEnd, &registry, &clock};
}

}  // namespace

Services &services()
{
    static Services current = realServices();
    return current;
}

void resetServices()
{
    services() = realServices();
}
