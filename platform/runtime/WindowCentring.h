#pragma once

class QWidget;

// Centres a top-level window on its screen's available area, frame included.
// Call before the window is first shown. The frame is known only once the
// window manager has framed the window, so until then the window is centred
// by its own size, and once the frame is known it is centred again with it.
void centreOnScreen(QWidget *window);
