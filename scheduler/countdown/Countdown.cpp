#include "Countdown.h"

#include "AutoSizeLabel.h"
#include "PeriodField.h"
#include "ProgramLauncher.h"
#include "ProgramPath.h"
#include "RuntimeError.h"
#include "Services.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimer>

Countdown::Countdown(const Controls &controls, std::function<void(bool)> enableInputs,
                     ProgramLauncher *launcher, QObject *parent)
    : QObject(parent), c_(controls), enableInputs_(std::move(enableInputs)), launcher_(launcher)
{
}

bool Countdown::isPending() const
{
    return c_.cmdOK->text() == kPendingCaption;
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
    count_.start({c_.periodFields[0]->text(), c_.periodFields[1]->text(), c_.periodFields[2]->text()},
                 services().clock->milliseconds());
    c_.lbl->setVisible(true);
    c_.lbl->setText(count_.line());
    c_.timer->start();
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
        if (!count_.tick(services().clock->milliseconds())) {
            c_.lbl->setText(count_.line());
            return;
        }
        completeTask();
    } catch (const BusyError &error) {
        // Another process holds the batch file: never wait for it here. The
        // task stays pending and the next tick tries again; a holder that
        // keeps it a few seconds is named, once.
        if (!count_.busyTickNamesHolder())
            return;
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
        services().messageBox->show({c_.txtMText->toPlainText(), c_.txtMTitle->text(), MsgButtons::Ok,
                                     MsgIcon::None, MsgResult::Ok});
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
