#pragma once

#include "Form.h"
#include "Services.h"

#include <array>

class AboutWindows;
class ActionChooser;
class AutoSizeLabel;
class BatchLauncher;
class PeriodField;
class PeriodFields;
class ProgramBrowse;
class ProgramExit;
class TaskModel;
class TaskView;
class WindowSurfacing;
class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class UpDown;

// The start-up window: the period, the action and the countdown. It builds
// its controls from its layout and hands each behaviour the controls and the
// services it works with.
class MainWindow : public Form {
    Q_OBJECT
public:
    MainWindow(const Services &services, AboutWindows &aboutWindows);
    ~MainWindow() override;

    void load() override;

    ProgramExit &programExit() { return *exit_; }

    // The outer height in twips, title bar, menu bar and borders included, as
    // the action animation counts it. Frames differ from one desktop to the
    // next and some (Wayland) are never told to the program, so the height is
    // counted from the window as it opened: that is kMainWindowOuterHeightAtOpen,
    // and each twip above it is a twip of client height above the opening one.
    // A round trip of steps therefore ends at exactly the opening height.
    double outerHeightTwips() const { return outerHeightTwips_; }
    void setOuterHeightTwips(double twips);

    // The controls; each keeps its layout name as its object name.
    QMenuBar *menuBar;
    QMenu *aboutMenu;
    QAction *aboutAction;
    QWidget *clientArea = nullptr;
    QPushButton *okButton, *exitButton, *browseButton;
    QGroupBox *actionFrame, *periodFrame;
    QRadioButton *showMessageOption, *startProgramOption;
    QLineEdit *messageTitleField, *programField;
    QPlainTextEdit *messageTextField;
    AutoSizeLabel *messageTextLabel, *messageTitleLabel, *programLabel, *remainingTimeLine;
    std::array<PeriodField *, 3> periodFields;  // hours, minutes, seconds
    std::array<UpDown *, 3> periodArrows;
    std::array<AutoSizeLabel *, 3> periodLabels;

protected:
    void aboutToUnload(bool &cancel) override;
    void changeEvent(QEvent *event) override;

private:
    BatchLauncher *launcher_;
    TaskModel *task_;
    TaskView *taskView_;
    ActionChooser *actionChooser_;
    PeriodFields *periodBehaviour_;
    ProgramBrowse *browse_;
    ProgramExit *exit_;
    WindowSurfacing *surfacing_;
    double outerHeightTwips_ = 0;
    int openingHeightPx_ = 0;
};
