#pragma once

#include "Countdown.h"
#include "TaskPeriod.h"

#include <QObject>
#include <QString>
#include <QTimer>

class Clock;
class ProgramLauncher;

// The one task the scheduler holds: the action chosen and what it needs, the
// state, and the countdown that runs on a one-second timer and a clock that
// keeps counting through suspend. Knows no window: the main window shows it
// and tells it what the user chose.
class TaskModel : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, Pending };
    enum class Action { ShowMessage, StartProgram };

    TaskModel(Clock &clock, ProgramLauncher &launcher, QObject *parent = nullptr);

    // What the user chose; read again when the task falls due.
    void setAction(Action action);
    void setProgram(const QString &program);
    void setMessageTitle(const QString &title);
    void setMessageText(const QString &text);
    Action action() const { return action_; }
    // The chosen action has what it needs: a program, or a message text
    // (blanks are text too).
    bool canStart() const;

    State state() const { return state_; }
    bool isPending() const { return state_ == State::Pending; }
    int remainingSeconds() const { return countdown_.remainingSeconds(); }
    // "Time Remaining for Task " and the time left.
    const QString &remainingLine() const { return countdown_.line(); }

    // Starts counting down `period`. A program the launch refuses is
    // reported through launchFailed, and the task stays idle.
    void start(const TaskPeriod &period);
    // Back to idle; the count keeps its value until the next start.
    void cancel();
    // One tick of the countdown timer.
    void tick();
    // A launch that had returned without error learnt later that its program
    // could not be started: reported as a failed completion is.
    void reportLaunchFailure(const QString &description);

signals:
    void stateChanged(TaskModel::State state);
    void canStartChanged(bool canStart);
    void remainingLineChanged(const QString &line);
    // The message action is due. The task stays pending while the slots
    // run; ticks that arrive meanwhile (a box's nested event loop) wait.
    void messageDue(const QString &title, const QString &text);
    // The chosen program could not be started, or was refused at the start.
    // As with messageDue, ticks wait while the slots run.
    void launchFailed(const QString &description);

private:
    void complete();
    void setState(State state);
    void updateCanStart();
    // Runs `report` with ticks held off: one box of a tick's open at a time.
    template <class Report>
    void reportHoldingTicks(Report report);

    Clock &clock_;
    ProgramLauncher &launcher_;
    QTimer countdownTimer_;
    Countdown countdown_;
    State state_ = State::Idle;
    Action action_ = Action::StartProgram;
    QString program_;
    QString messageTitle_;
    QString messageText_;
    bool canStart_ = false;
    bool reportOpen_ = false;
};
