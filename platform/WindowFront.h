#pragma once

class QWidget;

// True when the program runs as a native Wayland client.
bool onWayland();

// Shows a top-level window, brings it to the front and makes it the active
// window. An X window manager does that on request. A Wayland compositor
// lets no client raise or activate its own windows, but it puts a window that
// appears in front of the others and gives it the focus: there a window that
// is shown but not active is shown anew.
void bringToFront(QWidget &window);
