#pragma once

#include "FakeServices.h"
#include "Form.h"
#include "FrmMain.h"
#include "FrmOrvik.h"
#include "frmAbout.h"

#include <QCoreApplication>
#include <QTest>

// Unloads every window so the next test starts from the layouts. A pending
// task would make the main window ask first: the answer is Yes.
inline void unloadAllForms(FakeServices &fakes)
{
    fakes.messageBox.whileOpen = nullptr;
    fakes.messageBox.answers = {MsgResult::Yes};
    DefaultInstance<FrmOrvik>::unload();
    DefaultInstance<frmAbout>::unload();
    DefaultInstance<FrmMain>::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A fresh main window for each test, with doubles for every outside service.
class MainWindowFixture {
protected:
    FakeServices *fakes = nullptr;
    FrmMain *w = nullptr;

    // Shown and active when `shown`; loaded hidden otherwise.
    void openMainWindow(bool shown)
    {
        fakes = new FakeServices;
        if (!shown) {
            w = &DefaultInstance<FrmMain>::load();
            return;
        }
        w = &DefaultInstance<FrmMain>::show();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    void closeMainWindow()
    {
        unloadAllForms(*fakes);
        delete fakes;
        fakes = nullptr;
        w = nullptr;
    }
};
