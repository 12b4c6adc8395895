#include "WindowManagerHints.h"

#include <QIcon>
#include <QIconEngine>
#include <QPixmap>
#include <QWidget>

// The window manager's hints themselves are in WindowManagerHints_unix.cpp
// (X11) and WindowManagerHints_win.cpp.

namespace wmhints {

namespace {

// An icon that is there but draws nothing, so that Qt does not fall back to
// the application's icon and publishes none for the window.
class NoIconEngine : public QIconEngine {
public:
    void paint(QPainter *, const QRect &, QIcon::Mode, QIcon::State) override { }
    QPixmap pixmap(const QSize &, QIcon::Mode, QIcon::State) override { return {}; }
    QPixmap scaledPixmap(const QSize &, QIcon::Mode, QIcon::State, qreal) override { return {}; }
    QIconEngine *clone() const override { return new NoIconEngine; }
    bool isNull() override { return false; }
};

}  // namespace

void withoutIcon(QWidget *window)
{
    window->setWindowIcon(QIcon(new NoIconEngine));
}

}  // namespace wmhints
