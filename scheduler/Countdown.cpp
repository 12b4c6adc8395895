#include "scheduler/Countdown.h"

#include "platform/AutoSizeLabel.h"
#include "platform/RuntimeError.h"
#include "platform/Services.h"
#include "scheduler/PeriodValue.h"
#include "scheduler/ProgramLauncher.h"
#include "scheduler/ProgramPath.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <cmath>

namespace {

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0')); }

}  // namespace

Countdown::Countdown(const Controls &controls, std::function<void(bool)> enableInputs,
                     ProgramLauncher *launcher, QObject *parent)
    : QObject(parent), c_(controls), enableInputs_(std::move(enableInputs)), launcher_(launcher)
{
}

bool Countdown::isPending() const { return c_.cmdOK->text() == kPendingCaption; }

QString Countdown::formatRemaining(int seconds)
{
    const int hours = seconds / 3600;
    const int rest = seconds - hours * 3600;
    const int minutes = rest / 60;
    const int secs = rest - minutes * 60;
    return twoDigits(hours) + u':' + twoDigits(minutes) + u':' + twoDigits(secs);
}

void Countdown::CmdOK_Click()
{
    if (c_.cmdOK->text() != kIdleCaption) {
        askToCancel();
        return;
    }
    // Refused now rather than at the end of the countdown.
    if (c_.opSP->isChecked()) {
        const QString problem = programpath::lengthProblem(c_.txtPrg->text());
        if (!problem.isEmpty()) {
            services().messageBox->show(errorBox(problem));
            return;
        }
    }
    start();
}

void Countdown::start()
{
    c_.cmdOK->setText(kPendingCaption);
    const double total = periodValue(c_.periodFields[0]->text()) * 3600
                         + periodValue(c_.periodFields[1]->text()) * 60
                         + periodValue(c_.periodFields[2]->text());
    // Nearest whole number, a half going to the even neighbour.
    remainingSeconds_ = static_cast<int>(std::nearbyint(total));
    c_.lbl->setVisible(true);
    c_.lbl->setText(kLinePrefix + c_.periodFields[0]->text() + u':' + c_.periodFields[1]->text()
                    + u':' + c_.periodFields[2]->text());
    c_.timer->start();
    catchUp_.start(services().clock->milliseconds());
    busyTicks_ = 0;
    busyReported_ = false;
    enableInputs_(false);
    services().messageBox->prepare();
}

void Countdown::askToCancel()
{
    // Ticks go on arriving while the question is open; the task may complete
    // meanwhile, and a Yes then finds the window idle already.
    if (services().messageBox->show(confirmation(kCancelQuestion, QStringLiteral("Cancel")))
        != MsgResult::Yes)
        return;
    idleReset();
}

void Countdown::Timer_Timer()
{
    if (tickBoxOpen_)
        return;
    try {
        if (remainingSeconds_ != 0) {
            // Seconds that passed without a tick (a suspend, a stopped
            // process) count as well; if the task fell due meanwhile, this
            // tick carries it out.
            const qint64 lost = catchUp_.secondsLostBeforeTick(services().clock->milliseconds());
            if (lost < remainingSeconds_) {
                remainingSeconds_ -= 1 + static_cast<int>(lost);
                c_.lbl->setText(kLinePrefix + formatRemaining(remainingSeconds_));
                return;
            }
            remainingSeconds_ = 0;
        }
        completeTask();
    } catch (const BusyError &error) {
        // Another process holds the batch file: never wait for it here. The
        // task stays pending and the next tick tries again; a holder that
        // keeps it a few seconds is named, once.
        if (++busyTicks_ < kBusyTicksBeforeBox || busyReported_)
            return;
        busyReported_ = true;
        QScopedValueRollback guard(tickBoxOpen_, true);
        services().messageBox->show(errorBox(error.description()));
    } catch (const RuntimeError &error) {
        // The task stays pending; the next tick tries the completion again.
        QScopedValueRollback guard(tickBoxOpen_, true);
        services().messageBox->show(errorBox(error.description()));
    } catch (const std::exception &error) {
        QScopedValueRollback guard(tickBoxOpen_, true);
        services().messageBox->show(errorBox(QString::fromLocal8Bit(error.what())));
    }
}

void Countdown::reportLaunchFailure(const QString &description)
{
    // One "Error" box at a time: wait for the one a tick has open.
    if (tickBoxOpen_) {
        QTimer::singleShot(100, this, [this, description] { reportLaunchFailure(description); });
        return;
    }
    QScopedValueRollback guard(tickBoxOpen_, true);
    services().messageBox->show(errorBox(description));
}

void Countdown::completeTask()
{
    if (c_.opSP->isChecked()) {
        launcher_->launch(c_.txtPrg->text());
    } else {
        QScopedValueRollback guard(tickBoxOpen_, true);
        services().messageBox->show(
            {c_.txtMText->toPlainText(), c_.txtMTitle->text(), MsgButtons::Ok, MsgIcon::None, MsgResult::Ok});
    }
    idleReset();
}

void Countdown::idleReset()
{
    c_.cmdOK->setText(kIdleCaption);
    c_.lbl->setVisible(false);
    c_.lbl->setText(QString());
    c_.timer->stop();
    enableInputs_(true);
}
