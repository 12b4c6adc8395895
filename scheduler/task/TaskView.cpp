#include "TaskView.h"

#include "AutoSizeLabel.h"
#include "MessageBox.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

MsgBoxRequest TaskView::cancelQuestion()
{
    //: Asked on Cancel, Exit or closing the window while a task counts down; answered Yes or No.
    return confirmation(tr("Are you sure you want to cancel the task?"),
                        //: Title of the box that asks whether to cancel the task.
                        tr("Cancel"));
}

QString TaskView::idleCaption()
{
    return QCoreApplication::translate("MainWindow", "&OK");
}

QString TaskView::pendingCaption()
{
    //: OK's caption while a task counts down; about 9 characters fit.
    return QCoreApplication::translate("MainWindow", "&Cancel");
}

TaskView::TaskView(TaskModel &task, const Controls &controls, MessageBoxService &messageBox, QObject *parent)
    : QObject(parent), task_(task), c_(controls), messageBox_(messageBox)
{
    // What the user chooses goes to the model as it changes. An option's
    // change counts whether the user or the window made it.
    connect(c_.startProgramOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            task_.setAction(TaskModel::Action::StartProgram);
    });
    connect(c_.showMessageOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            task_.setAction(TaskModel::Action::ShowMessage);
    });
    // The field's text as it stands once every handler has run: a change may
    // be corrected by another handler within the same signal.
    connect(c_.programField, &QLineEdit::textChanged, this,
            [this] { task_.setProgram(c_.programField->text()); });
    connect(c_.messageTitleField, &QLineEdit::textChanged, this,
            [this] { task_.setMessageTitle(c_.messageTitleField->text()); });
    connect(c_.messageTextField, &QPlainTextEdit::textChanged, this,
            [this] { task_.setMessageText(c_.messageTextField->toPlainText()); });
    task_.setProgram(c_.programField->text());
    task_.setMessageTitle(c_.messageTitleField->text());
    task_.setMessageText(c_.messageTextField->toPlainText());
    task_.setAction(c_.showMessageOption->isChecked() ? TaskModel::Action::ShowMessage
                                                      : TaskModel::Action::StartProgram);

    c_.okButton->setEnabled(task_.canStart());
    connect(&task_, &TaskModel::canStartChanged, c_.okButton, &QPushButton::setEnabled);
    connect(c_.okButton, &QPushButton::clicked, this, &TaskView::okClicked);
    connect(&task_, &TaskModel::stateChanged, this, &TaskView::showState);
    connect(&task_, &TaskModel::remainingLineChanged, c_.remainingTimeLine, &AutoSizeLabel::setText);
    connect(&task_, &TaskModel::messageDue, this, [this](const QString &title, const QString &text) {
        messageBox_.show({text, title, MsgButtons::Ok, MsgIcon::None, MsgResult::Ok});
    });
    connect(&task_, &TaskModel::launchFailed, this,
            [this](const QString &description) { messageBox_.show(errorBox(description)); });
}

void TaskView::okClicked()
{
    if (task_.isPending()) {
        askToCancel();
        return;
    }
    task_.start({{c_.periodFields[0]->text(), c_.periodFields[1]->text(), c_.periodFields[2]->text()}});
}

void TaskView::askToCancel()
{
    // Ticks go on arriving while the question is open; the task may complete
    // meanwhile, and a Yes then finds it idle already.
    if (messageBox_.show(cancelQuestion()) == MsgResult::Yes)
        task_.cancel();
}

void TaskView::showState(TaskModel::State state)
{
    const bool pending = state == TaskModel::State::Pending;
    c_.okButton->setText(pending ? pendingCaption() : idleCaption());
    c_.remainingTimeLine->setVisible(pending);
    c_.remainingTimeLine->setText(pending ? task_.remainingLine() : QString());
    for (QWidget *input : c_.inputs)
        input->setEnabled(!pending);
    if (pending)
        messageBox_.prepare();
}
