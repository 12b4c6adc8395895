/*
 * Drives one scheduled task: start checks the chosen action, then counts down against the clock on
 * a one-second precise timer, and each tick either sends the new remaining line or completes the
 * task. Completion emits messageDue or launches the program. A launch that asks to try again, or
 * one that throws, leaves the task pending so that the next tick retries it. Reports are emitted
 * inside reportHoldingTicks, and its reportOpen_ flag makes ticks and later failure reports wait
 * while a slot's box is open.
 */
#include "TaskModel.h"

#include "Clock.h"
#include "ProgramLauncher.h"
#include "RuntimeError.h"

#include <QScopedValueRollback>

namespace {

constexpr int kTickMs = 1000;
// A failure reported while a tick's box is open waits this long and asks again.
constexpr int kReportRetryMs = 100;

}  // namespace

TaskModel::TaskModel(Clock &clock, ProgramLauncher &launcher, QObject *parent)
    : QObject(parent), clock_(clock), launcher_(launcher), countdownTimer_(this)
{
    countdownTimer_.setObjectName(QStringLiteral("Timer"));
    countdownTimer_.setInterval(kTickMs);
    countdownTimer_.setTimerType(Qt::PreciseTimer);
    connect(&countdownTimer_, &QTimer::timeout, this, &TaskModel::tick);
}

void TaskModel::setAction(Action action)
{
    action_ = action;
    updateCanStart();
}

void TaskModel::setProgram(const QString &program)
{
    program_ = program;
    updateCanStart();
}

void TaskModel::setMessageTitle(const QString &title)
{
    messageTitle_ = title;
}

void TaskModel::setMessageText(const QString &text)
{
    messageText_ = text;
    updateCanStart();
}

bool TaskModel::canStart() const
{
    return action_ == Action::StartProgram ? !program_.isEmpty() : !messageText_.isEmpty();
}

void TaskModel::updateCanStart()
{
    const bool now = canStart();
    // Emits only on a change. canStart_ starts false, so the first setter call that makes the task
    // startable emits true.
    if (now == canStart_)
        return;
    canStart_ = now;
    emit canStartChanged(now);
}

void TaskModel::start(const TaskPeriod &period)
{
    // A second start while pending is ignored, so a running countdown is never restarted.
    if (isPending())
        return;
    // Refused now rather than at the end of the countdown.
    if (action_ == Action::StartProgram) {
        const QString problem = launcher_.beginTask(program_);
        if (!problem.isEmpty()) {
            emit launchFailed(problem);
            return;
        }
    }
    countdown_.start(period, clock_.milliseconds());
    countdownTimer_.start();
    setState(State::Pending);
}

void TaskModel::cancel()
{
    // A task that completed while the question was open is idle already.
    countdownTimer_.stop();
    setState(State::Idle);
}

void TaskModel::setState(State state)
{
    if (state == state_)
        return;
    state_ = state;
    emit stateChanged(state);
}

template <class Report>
void TaskModel::reportHoldingTicks(Report report)
{
    // Restores the earlier value on leaving, exceptions included, so a report nested inside
    // another keeps ticks held until the outer one ends.
    QScopedValueRollback guard(reportOpen_, true);
    report();
}

void TaskModel::tick()
{
    // Held ticks are dropped, not queued: the timer keeps firing, and the first tick after the box
    // closes reads the clock and resumes the count.
    if (reportOpen_ || !isPending())
        return;
    if (!countdown_.tick(clock_.milliseconds())) {
        emit remainingLineChanged(countdown_.line());
        return;
    }
    complete();
}

void TaskModel::complete()
{
    if (action_ == Action::ShowMessage) {
        reportHoldingTicks([this] { emit messageDue(messageTitle_, messageText_); });
        // The message task goes idle only after the slots have returned, whatever the box
        // answered.
        cancel();
        return;
    }
    QString failure;
    try {
        if (launcher_.launch(program_) == ProgramLauncher::Outcome::TryAgain)
            return;
        cancel();
        return;
    } catch (const RuntimeError &error) {
        failure = error.description();
    } catch (const std::exception &error) {
        failure = QString::fromLocal8Bit(error.what());
    }
    // The task stays pending; the next tick tries the completion again.
    reportHoldingTicks([this, &failure] { emit launchFailed(failure); });
}

void TaskModel::reportLaunchFailure(const QString &description)
{
    if (reportOpen_) {
        // The description is copied into the lambda because the caller's string may be gone when
        // the timer fires. The retry repeats every 100 ms until no report is open.
        QTimer::singleShot(kReportRetryMs, this, [this, description] { reportLaunchFailure(description); });
        return;
    }
    reportHoldingTicks([this, &description] { emit launchFailed(description); });
}
