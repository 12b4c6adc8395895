#pragma once

#include <memory>

class QThread;

// Screen readers on Linux desktops listen on the session bus. Qt's
// accessibility bridge connects to it when the first control is built, and
// the main thread waits for that connection (1 ms on a desktop, several
// where the bus is found through the X server) with the window not yet on
// screen. Made here on a helper thread while the main thread loads the
// fonts, the connection is ready when the bridge asks for it.
//
// Create it once the application object exists; it waits for its helper
// when it goes. Where the bridge uses no session bus (Windows, the offscreen
// platform, a bridge given its own bus address) it does nothing.
class SessionBusAhead {
public:
    SessionBusAhead();
    ~SessionBusAhead();
    SessionBusAhead(const SessionBusAhead &) = delete;
    SessionBusAhead &operator=(const SessionBusAhead &) = delete;

private:
    std::unique_ptr<QThread> helper_;
};
