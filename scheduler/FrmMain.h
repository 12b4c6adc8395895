#pragma once

#include "Form.h"

#include <array>

class ActionChooser;
class AutoSizeLabel;
class BatchLauncher;
class Countdown;
class PeriodField;
class PeriodFields;
class ProgramExit;
class WindowSurfacing;
class ProgramBrowse;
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
    void Form_Unload(bool &cancel) override;
    void ED(bool state);

    Countdown &countdown() { return *countdown_; }
    BatchLauncher &launcher() { return *launcher_; }
    ActionChooser &actionChooser() { return *actionChooser_; }
    ProgramBrowse &browse() { return *browse_; }
    ProgramExit &programExit() { return *exit_; }
    WindowSurfacing &surfacing() { return *surfacing_; }
    QWidget *clientArea() const { return client_; }

    // The outer height in twips, title bar, menu bar and borders included, as
    // the action animation counts it. Frames differ from one desktop to the
    // next and some (Wayland) are never told to the program, so the height is
    // counted from the window as it opened: that is kFrmMainOuterHeightAtOpen,
    // and each twip above it is a twip of client height above the opening one.
    // A round trip of steps therefore ends at exactly the opening height.
    double outerHeightTwips() const { return outerHeightTwips_; }
    void setOuterHeightTwips(double twips);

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
    std::array<PeriodField *, 3> Txt1;
    std::array<UpDown *, 3> UD1;
    std::array<AutoSizeLabel *, 3> Lbl1;
    QTimer *Timer, *Timer1, *Timer2, *Timer3;

private:
    QWidget *client_;
    BatchLauncher *launcher_;
    Countdown *countdown_;
    ActionChooser *actionChooser_;
    PeriodFields *periodFields_;
    ProgramBrowse *browse_;
    ProgramExit *exit_;
    WindowSurfacing *surfacing_;
    double outerHeightTwips_ = 0;
    int openingHeightPx_ = 0;
};
