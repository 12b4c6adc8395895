#pragma once

#include "AboutWindow.h"
#include "AboutWindows.h"
#include "AuthorCard.h"
#include "AutoSizeLabel.h"
#include "FakeServices.h"
#include "LayoutChecks.h"
#include "LogoBounce.h"
#include "Twips.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QTest>

#include <memory>

// Helpers for the About window and the author card under test.
namespace aboutwindows {

// Unloads both windows and lets them go, so the next test starts from the layout.
inline void unloadAll(AboutWindows &windows)
{
    windows.closeCard();
    windows.closeAbout();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Waits until a window just shown can take pointer movement.
template <class T>
T *showExposed(T &form)
{
    return QTest::qWaitForWindowExposed(&form) ? &form : nullptr;
}

// Moves the pointer over `widget`. A move to where the pointer already is
// would not be delivered, so it shifts a pixel then.
inline void pointerOver(QWidget *widget, QPoint at = {})
{
    QPoint target = at.isNull() ? widget->rect().center() : at;
    if (QCursor::pos() == widget->mapToGlobal(target))
        target += QPoint(1, 0);
    QTest::mouseMove(widget, target);
}

// A point of the window that no control covers, right of the logo's band.
inline QPoint bareBackground(QWidget *window)
{
    for (int y = 30; y < window->height(); y += 7)
        for (int x = 100; x < window->width(); x += 7)
            if (!window->childAt(x, y))
                return {x, y};
    return {};
}

inline void pointerOverBackground(QWidget *window)
{
    pointerOver(window, bareBackground(window));
}

template <class T = QLabel>
T *control(QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

inline QColor textColour(const QWidget *label)
{
    return label->palette().color(QPalette::WindowText);
}

using layoutchecks::inTwips;

// The About window's logo bounce.
inline LogoBounce &bounceOf(QWidget &window)
{
    return *window.findChild<LogoBounce *>();
}
inline LogoBounce &bounceOf(QWidget *window)
{
    return bounceOf(*window);
}

// Doubles for every service, and the two windows made with them.
class Fixture {
protected:
    FakeServices fakes;
    std::unique_ptr<AboutWindows> windows = std::make_unique<AboutWindows>(fakes.services());

    void unloadAll() { aboutwindows::unloadAll(*windows); }
};

}  // namespace aboutwindows
