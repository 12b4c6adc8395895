#include "ProgramExit.h"

#include "MessageBox.h"
#include "ProgramEnd.h"
#include "TaskModel.h"
#include "TaskView.h"

#include <QSessionManager>

ProgramExit::ProgramExit(const TaskModel &task, MessageBoxService &messageBox, ProgramEnd &programEnd,
                         QObject *parent)
    : QObject(parent), task_(task), messageBox_(messageBox), programEnd_(programEnd)
{
}

bool ProgramExit::userLetsTheTaskGo()
{
    if (!task_.isPending())
        return true;
    // The countdown keeps running while the question is open.
    return messageBox_.show(TaskView::cancelQuestion()) == MsgResult::Yes;
}

void ProgramExit::exitClicked()
{
    if (userLetsTheTaskGo())
        programEnd_.end();
}

void ProgramExit::windowClosing(bool &cancel)
{
    if (!userLetsTheTaskGo()) {
        cancel = true;
        return;
    }
    programEnd_.end();
}

void ProgramExit::sessionEnding(QSessionManager &manager)
{
    if (task_.isPending() && !manager.allowsInteraction()) {
        // No way to ask: the session ends and the task with it.
        programEnd_.end();
        return;
    }
    if (!userLetsTheTaskGo()) {
        manager.cancel();
        return;
    }
    programEnd_.end();
}

void ProgramExit::stopRequested()
{
    // Handled between two events, never inside one: a launch that has written
    // the batch file has also started the runner that reads it.
    programEnd_.end();
}
