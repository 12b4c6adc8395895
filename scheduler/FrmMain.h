#pragma once

#include "platform/Form.h"

#include <array>

class AutoSizeLabel;
class BatchLauncher;
class Countdown;
class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class UpDown;

// The start-up window: the period, the action and the countdown.
class FrmMain : public Form {
    Q_OBJECT
public:
    FrmMain();
    ~FrmMain() override;

    void Form_Load() override;
    void ED(bool state);

    Countdown &countdown() { return *countdown_; }
    BatchLauncher &launcher() { return *launcher_; }
    QWidget *clientArea() const { return client_; }

    // Controls, named as in the layout.
    QMenuBar *menuBar;
    QMenu *About;
    QAction *About_AppName;
    QPushButton *CmdOK, *CmdExit, *CmdPrg;
    QGroupBox *Frame1, *Frame2;
    QLineEdit *TxtMTitle, *TxtPrg;
    QPlainTextEdit *TxtMText;
    QRadioButton *OpDM, *OpSP;
    AutoSizeLabel *LblMText, *LblMTitle, *LblPrg, *Lbl;
    std::array<QLineEdit *, 3> Txt1;
    std::array<UpDown *, 3> UD1;
    std::array<AutoSizeLabel *, 3> Lbl1;
    QTimer *Timer, *Timer1, *Timer2, *Timer3;

private:
    QWidget *client_;
    BatchLauncher *launcher_;
    Countdown *countdown_;
};
