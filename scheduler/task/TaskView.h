#pragma once

#include "TaskModel.h"

#include <QList>
#include <QObject>
#include <array>

class AutoSizeLabel;
class QAbstractSpinBox;
class MessageBoxService;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;
struct MsgBoxRequest;

// The main window's view of the task: tells the model what the user chose,
// starts and cancels it from OK, and shows its state: OK's caption ("&OK"
// idle, "&Cancel" pending) and whether it can be pressed, the remaining-time
// line, the inputs locked while a task is pending, and the boxes it asks for.
class TaskView : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QPushButton *okButton;
        AutoSizeLabel *remainingTimeLine;
        std::array<QAbstractSpinBox *, 3> periodFields;  // hours, minutes, seconds
        QRadioButton *startProgramOption, *showMessageOption;
        QLineEdit *programField;
        QLineEdit *messageTitleField;
        QPlainTextEdit *messageTextField;
        // Everything the user enters a task with, locked while it is pending.
        QList<QWidget *> inputs;
    };

    // OK's captions, idle and while a task is pending (the main window's).
    static QString idleCaption();
    static QString pendingCaption();

    // The question asked before a pending task is given up.
    static MsgBoxRequest cancelQuestion();

    TaskView(TaskModel &task, const Controls &controls, MessageBoxService &messageBox,
             QObject *parent = nullptr);

    // OK pressed: starts the task when idle, asks to cancel it when pending.
    void okClicked();

private:
    void showState(TaskModel::State state);
    void askToCancel();

    TaskModel &task_;
    Controls c_;
    MessageBoxService &messageBox_;
};
