#pragma once

#include "AboutWindow.h"
#include "AboutWindows.h"
#include "ActionChooser.h"
#include "AuthorCard.h"
#include "BatchLauncher.h"
#include "FakeServices.h"
#include "MainWindow.h"
#include "TaskModel.h"
#include "WindowSurfacing.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

// Unloads the About window and the card, and lets them go.
inline void unloadAboutWindows(AboutWindows &windows)
{
    windows.closeCard();
    windows.closeAbout();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A fresh main window for each test, with doubles for every outside service.
class MainWindowFixture {
protected:
    FakeServices *fakes = nullptr;
    AboutWindows *windows = nullptr;
    QPointer<MainWindow> w;

    // A timer of the window's behaviours, by its layout name.
    QTimer *timer(const char *name) const { return w->findChild<QTimer *>(QLatin1String(name)); }
    // The window's one behaviour of that class.
    template <class T>
    T &behaviour() const
    {
        return *w->findChild<T *>();
    }

    // Shown and active when `shown`; loaded hidden otherwise.
    void openMainWindow(bool shown)
    {
        fakes = new FakeServices;
        windows = new AboutWindows(fakes->services());
        w = new MainWindow(fakes->services(), *windows);
        w->load();
        if (!shown)
            return;
        w->showInFront();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    // Unloads every window so the next test starts from the layouts. A
    // pending task would make the main window ask first: the answer is Yes.
    void closeMainWindow()
    {
        fakes->messageBox.whileOpen = nullptr;
        fakes->messageBox.answers = {MsgResult::Yes};
        unloadAboutWindows(*windows);
        if (w)
            w->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete windows;
        windows = nullptr;
        delete fakes;
        fakes = nullptr;
    }
};
