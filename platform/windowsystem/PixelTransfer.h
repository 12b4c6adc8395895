#pragma once

#include <QByteArray>

// How the windows' pixels reach an X server.
//
// Where the server offers shared memory, Qt draws into an image the server
// reads in place, and before it draws again over pixels the server may still
// be reading it waits for a round trip. A running countdown redraws its one
// line each second, so each tick woke the program three times: the timer, the
// wait, and Qt's reader thread taking the reply. Sent through the connection
// instead, a changed line is a few kilobytes and nothing waits: the tick is
// the only wakeup. A window drawn whole (when shown or uncovered) sends all
// its pixels through the socket; that comes after the window is mapped, and
// the time to put the main window on screen did not change.
//
// Qt reads the choice from its environment once, while it connects; the
// setting is taken back right after, so that programs the user starts inherit
// the environment as it was. A user's own setting is left alone.
class PixelsThroughConnection {
public:
    PixelsThroughConnection();
    ~PixelsThroughConnection();
    PixelsThroughConnection(const PixelsThroughConnection &) = delete;
    PixelsThroughConnection &operator=(const PixelsThroughConnection &) = delete;

    // Call once the application object exists: the connection is made.
    void connected();

private:
    bool set_ = false;
};
