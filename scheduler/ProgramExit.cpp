#include "ProgramExit.h"

#include "Countdown.h"
#include "Services.h"

#include <QSessionManager>

ProgramExit::ProgramExit(const Countdown &countdown, QObject *parent) : QObject(parent), countdown_(countdown)
{
}

bool ProgramExit::userLetsTheTaskGo()
{
    if (!countdown_.isPending())
        return true;
    // The countdown keeps running while the question is open.
    return services().messageBox->show(confirmation(Countdown::kCancelQuestion, QStringLiteral("Cancel")))
            == MsgResult::Yes;
}

void ProgramExit::CmdExit_Click()
{
    if (userLetsTheTaskGo())
        services().programEnd->end();
}

void ProgramExit::Form_Unload(bool &cancel)
{
    if (!userLetsTheTaskGo()) {
        cancel = true;
        return;
    }
    services().programEnd->end();
}

void ProgramExit::sessionEnding(QSessionManager &manager)
{
    if (countdown_.isPending() && !manager.allowsInteraction()) {
        // No way to ask: the session ends and the task with it.
        services().programEnd->end();
        return;
    }
    if (!userLetsTheTaskGo()) {
        manager.cancel();
        return;
    }
    services().programEnd->end();
}

void ProgramExit::stopRequested()
{
    // Handled between two events, never inside one: a launch that has written
    // the batch file has also started the runner that reads it.
    services().programEnd->end();
}
