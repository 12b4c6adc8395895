#pragma once

#include <QObject>

class MessageBoxService;
class ProgramEnd;
class QSessionManager;
class TaskModel;

// The ways out of the program: Exit (and Esc), closing the main window (close
// button, Alt+F4, system menu), the desktop session ending and a request to
// stop from the system. Each asks first while a task is pending; otherwise
// the program ends at once.
class ProgramExit : public QObject {
    Q_OBJECT
public:
    ProgramExit(const TaskModel &task, MessageBoxService &messageBox, ProgramEnd &programEnd,
                QObject *parent = nullptr);

    void exitClicked();
    // The main window is closing; setting `cancel` keeps it open.
    void windowClosing(bool &cancel);
    void sessionEnding(QSessionManager &manager);
    // The system asks the program to stop (a signal): like a session that
    // ends, with no one to ask.
    void stopRequested();

private:
    bool userLetsTheTaskGo();

    const TaskModel &task_;
    MessageBoxService &messageBox_;
    ProgramEnd &programEnd_;
};
