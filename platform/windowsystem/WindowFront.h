#pragma once

class QObject;
class QWidget;

// True for a window of the program's own (a Form), not a box or a dialog.
bool isProgramWindow(const QObject *object);

// True when the program runs as a native Wayland client.
bool onWayland();

// Shows a top-level window, brings it to the front and makes it the active
// window. An X window manager does that on request. A Wayland compositor
// lets no client raise or activate its own windows, but it puts a window that
// appears in front of the others and gives it the focus: there a window that
// is shown but not active is shown anew. Some compositors treat the requests
// of their X clients the same way (sway only marks the window urgent): on
// either, a window that is still not active a moment later, while another
// window of the program is, is shown anew once more.
void bringToFront(QWidget &window);

// On X, Qt takes its own activation request, which it sends to the window
// manager, for the activation itself. Where the window manager refuses the
// request, keys would then go to a window that is not in front. Call once,
// after the application object exists; elsewhere it does nothing.
void trustOnlyTheWindowManagersFocus();
