#pragma once

#include <QObject>

class Countdown;
class QSessionManager;

// The ways out of the program: Exit (and Esc), closing the main window (close
// button, Alt+F4, system menu), the desktop session ending and a request to
// stop from the system. Each asks
// first while a task is pending; otherwise the program ends at once.
class ProgramExit : public QObject {
    Q_OBJECT
public:
    ProgramExit(const Countdown &countdown, QObject *parent = nullptr);

    void CmdExit_Click();
    void Form_Unload(bool &cancel);
    void sessionEnding(QSessionManager &manager);
    // The system asks the program to stop (a signal): like a session that
    // ends, with no one to ask.
    void stopRequested();

private:
    bool userLetsTheTaskGo();

    const Countdown &countdown_;
};
