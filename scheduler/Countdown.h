#pragma once

#include "scheduler/CountdownCatchUp.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class AutoSizeLabel;
class ProgramLauncher;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

// Starts a task from the period fields, counts it down once a second and
// carries out its action when the count has run out. Seconds that pass
// without a tick are caught up on the next tick. The caption of CmdOK is
// the running state: "&OK" idle, "&Cancel" pending.
class Countdown : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QPushButton *cmdOK;
        AutoSizeLabel *lbl;
        QTimer *timer;
        std::array<QLineEdit *, 3> periodFields;  // hours, minutes, seconds
        QRadioButton *opSP;
        QLineEdit *txtPrg;
        QLineEdit *txtMTitle;
        QPlainTextEdit *txtMText;
    };

    static inline const QString kIdleCaption = QStringLiteral("&OK");
    static inline const QString kPendingCaption = QStringLiteral("&Cancel");
    static inline const QString kLinePrefix = QStringLiteral("Time Remaining for Task ");
    static inline const QString kCancelQuestion = QStringLiteral("Are you sure you want to cancel the task?");
    // Ticks that find the batch file held by another process before the
    // "Error" box names it.
    static constexpr int kBusyTicksBeforeBox = 3;

    // `enableInputs` is the window's ED.
    Countdown(const Controls &controls, std::function<void(bool)> enableInputs,
              ProgramLauncher *launcher, QObject *parent = nullptr);

    void CmdOK_Click();
    void Timer_Timer();
    // A launch that had returned without error learnt later that its program
    // could not be started: the same "Error" box as a failed completion.
    void reportLaunchFailure(const QString &description);

    bool isPending() const;
    int remainingSeconds() const { return remainingSeconds_; }
    void setLauncher(ProgramLauncher *launcher) { launcher_ = launcher; }

    // "00:04:59" for 299, as the remaining-time line shows it.
    static QString formatRemaining(int seconds);

private:
    void start();
    void askToCancel();
    void completeTask();
    void idleReset();

    Controls c_;
    std::function<void(bool)> enableInputs_;
    ProgramLauncher *launcher_;
    int remainingSeconds_ = 0;
    CountdownCatchUp catchUp_;
    // Set while a box opened by a tick is up: the ticks that arrive in its
    // nested event loop must not carry out the action a second time.
    bool tickBoxOpen_ = false;
    int busyTicks_ = 0;
    bool busyReported_ = false;
};
