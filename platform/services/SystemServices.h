#pragma once

#include "Services.h"

#include <memory>

// The real outside world: the system's files, processes, clock and registry,
// and the desktop's boxes, dialogs, beep and browser. Lives as long as main.
class SystemServices {
public:
    SystemServices();
    ~SystemServices();
    SystemServices(const SystemServices &) = delete;
    SystemServices &operator=(const SystemServices &) = delete;

    const Services &services() const { return services_; }

private:
    QtMessageBox messageBox_;
    QtBeep beep_;
    DiskFileService files_;
    DetachedProcessStarter processes_;
    DesktopUrlOpener urls_;
    QtFileDialog fileDialog_;
    ProcessExit programEnd_;
    std::unique_ptr<Registry> registry_;
    BootClock clock_;
    Services services_;
};
