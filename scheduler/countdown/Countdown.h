#pragma once

#include "CountdownCore.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class AutoSizeLabel;
class PeriodField;
class ProgramLauncher;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

// Binds a task's count to the main window: OK starts it from the period
// fields, each tick shows the count, and the action is carried out when the
// count says it is due. The caption of CmdOK is the running state: "&OK"
// idle, "&Cancel" pending.
class Countdown : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QPushButton *cmdOK;
        AutoSizeLabel *lbl;
        QTimer *timer;
        std::array<PeriodField *, 3> periodFields;  // hours, minutes, seconds
        QRadioButton *opSP;
        QLineEdit *txtPrg;
        QLineEdit *txtMTitle;
        QPlainTextEdit *txtMText;
    };

    static inline const QString kIdleCaption = QStringLiteral("&OK");
    static inline const QString kPendingCaption = QStringLiteral("&Cancel");
    static inline const QString kCancelQuestion = QStringLiteral("Are you sure you want to cancel the task?");

    // `enableInputs` is the window's ED.
    Countdown(const Controls &controls, std::function<void(bool)> enableInputs, ProgramLauncher *launcher,
              QObject *parent = nullptr);

    void CmdOK_Click();
    void Timer_Timer();
    // A launch that had returned without error learnt later that its program
    // could not be started: the same "Error" box as a failed completion.
    void reportLaunchFailure(const QString &description);

    bool isPending() const;
    int remainingSeconds() const { return count_.remainingSeconds(); }

private:
    void start();
    void askToCancel();
    void completeTask();
    void idleReset();

    Controls c_;
    std::function<void(bool)> enableInputs_;
    ProgramLauncher *launcher_;
    CountdownCore count_;
    // Set while a box opened by a tick is up: the ticks that arrive in its
    // nested event loop must not carry out the action a second time.
    bool tickBoxOpen_ = false;
};
