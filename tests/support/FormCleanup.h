#pragma once

#include "about/FrmOrvik.h"
#include "about/frmAbout.h"
#include "platform/Form.h"
#include "scheduler/FrmMain.h"
#include "tests/support/FakeServices.h"

#include <QCoreApplication>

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
