/*
 * Builds the scheduler's main window: a menu bar drawn inside the window with one About action, a
 * client area whose controls are looked up by name from a layout, four timers, and the helper
 * objects that carry the behaviour. Countdown runs the task from CmdOK and the one-second Timer
 * and starts programs through BatchLauncher, whose own timer is Timer3. ActionChooser gets the
 * frame timers Timer1 and Timer2, and reads and sets the window's height in twips through two
 * callbacks. ProgramExit answers CmdExit, Escape, unload and the end of the session.
 */
#include "FrmMain.h"

#include "ActionChooser.h"
#include "AutoSizeLabel.h"
#include "BatchLauncher.h"
#include "Countdown.h"
#include "FrmMainAccessibility.h"
#include "FrmMainLayout.h"
#include "KeyboardAccess.h"
#include "Layout.h"
#include "MessageBox.h"
#include "PeriodField.h"
#include "PeriodFields.h"
#include "ProgramBrowse.h"
#include "ProgramExit.h"
#include "ProgramPath.h"
#include "TransientWindows.h"
#include "Twips.h"
#include "UpDown.h"
#include "WindowFont.h"
#include "WindowFront.h"
#include "WindowIcon.h"
#include "WindowSurfacing.h"
#include "frmAbout.h"

#include <QGuiApplication>

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>

namespace {

// The timer comes back stopped; the object that owns its timeout starts it.
QTimer *makeTimer(QObject *parent, int interval, Qt::TimerType type)
{
    auto *timer = new QTimer(parent);
    timer->setInterval(interval);
    timer->setTimerType(type);
    return timer;
}

// Frame animations step once per frame; the layout's 1 ms would only burn CPU.
constexpr int kFrameIntervalMs = 16;

}  // namespace

// The flags give no maximize button, so the window can only be minimized or closed.
FrmMain::FrmMain()
    : Form(nullptr,
           Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint)
{
    setWindowTitle(kAppTitle);
    setWindowIcon(rawPictureIcon(kAppIconFile, kAppIconSize));
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), 9.75, true));

    // Kept inside the window, the menu bar's height takes part in the geometry worked out below.
    menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    About = menuBar->addMenu(QStringLiteral("&About"));
    About->setObjectName(QStringLiteral("About"));
    About_AppName = About->addAction(QStringLiteral("About &Orvik Task Scheduler"));
    About_AppName->setObjectName(QStringLiteral("About_AppName"));
    About_AppName->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    About_AppName->setShortcutContext(Qt::WindowShortcut);
    // The action is added to the window as well as to the menu, so Ctrl+D reaches it while the
    // menu is closed.
    addAction(About_AppName);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    const LayoutBuilder layout(client_, frmMainLayout());
    CmdOK = layout.get<QPushButton>("CmdOK");
    CmdExit = layout.get<QPushButton>("CmdExit");
    CmdPrg = layout.get<QPushButton>("CmdPrg");
    Frame1 = layout.get<QGroupBox>("Frame1");
    Frame2 = layout.get<QGroupBox>("Frame2");
    TxtMTitle = layout.get<QLineEdit>("TxtMTitle");
    TxtPrg = layout.get<QLineEdit>("TxtPrg");
    TxtMText = layout.get<QPlainTextEdit>("TxtMText");
    OpDM = layout.get<QRadioButton>("OpDM");
    OpSP = layout.get<QRadioButton>("OpSP");
    LblMText = layout.get<AutoSizeLabel>("LblMText");
    LblMTitle = layout.get<AutoSizeLabel>("LblMTitle");
    LblPrg = layout.get<AutoSizeLabel>("LblPrg");
    Lbl = layout.get<AutoSizeLabel>("Lbl");
    // Indices 0, 1 and 2 match the layout names "Txt1(0)" to "Txt1(2)": hours, minutes and
    // seconds.
    for (int i = 0; i < 3; ++i) {
        const QString index = QStringLiteral("(%1)").arg(i);
        Txt1[i] = layout.get<PeriodField>(QStringLiteral("Txt1") + index);
        UD1[i] = layout.get<UpDown>(QStringLiteral("UD1") + index);
        Lbl1[i] = layout.get<AutoSizeLabel>(QStringLiteral("Lbl1") + index);
    }
    TxtMTitle->setMaxLength(50);
    Lbl->setVisible(false);

    Timer = makeTimer(this, 1000, Qt::PreciseTimer);
    Timer1 = makeTimer(this, kFrameIntervalMs, Qt::PreciseTimer);
    Timer2 = makeTimer(this, kFrameIntervalMs, Qt::PreciseTimer);
    Timer3 = makeTimer(this, 1000, Qt::PreciseTimer);

    // The window's fixed height is the menu bar's height plus the client height. openingHeightPx_
    // keeps it as the base that later heights are measured from.
    const int menuHeight = menuBar->sizeHint().height();
    const QSize clientSize(twips::toPx(kFrmMainClientWidth), twips::toPx(kFrmMainClientHeight));
    menuBar->setGeometry(0, 0, clientSize.width(), menuHeight);
    client_->setGeometry(0, menuHeight, clientSize.width(), clientSize.height());
    setFixedSize(clientSize.width(), menuHeight + clientSize.height());
    openingHeightPx_ = height();
    outerHeightTwips_ = kFrmMainOuterHeightAtOpen;

    launcher_ = new BatchLauncher(Timer3, this);
    // ED is handed over as enableInputs, so a pending task locks the inputs and idleReset unlocks
    // them.
    countdown_ = new Countdown(
            {CmdOK, Lbl, Timer, Txt1, OpSP, TxtPrg, TxtMTitle, TxtMText}, [this](bool state) { ED(state); },
            launcher_, this);

    actionChooser_ = new ActionChooser(
            {OpSP, OpDM, LblPrg, TxtPrg, CmdPrg, LblMTitle, TxtMTitle, LblMText, TxtMText, Frame1, Lbl, CmdOK,
             Timer1, Timer2},
            {[this] { return outerHeightTwips(); }, [this](double h) { setOuterHeightTwips(h); }}, this);
    periodFields_ = new PeriodFields(Txt1, UD1, this);
    browse_ = new ProgramBrowse(this, TxtPrg, this);

    connect(CmdOK, &QPushButton::clicked, countdown_, &Countdown::CmdOK_Click);
    connect(CmdPrg, &QPushButton::clicked, browse_, &ProgramBrowse::CmdPrg_Click);
    connect(Timer, &QTimer::timeout, countdown_, &Countdown::Timer_Timer);
    connect(Timer3, &QTimer::timeout, launcher_, &BatchLauncher::Timer3_Timer);
    // Queued: the box opens from the event loop, never inside the reading.
    connect(launcher_, &BatchLauncher::programFailed, countdown_, &Countdown::reportLaunchFailure,
            Qt::QueuedConnection);
    programpath::dropTrailingLineBreaks(TxtPrg);

    // commitDataRequest, the Escape shortcut and CmdExit all lead to the same ProgramExit object.
    exit_ = new ProgramExit(*countdown_, this);
    connect(CmdExit, &QPushButton::clicked, exit_, &ProgramExit::CmdExit_Click);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, exit_, &ProgramExit::sessionEnding);
    // CmdExit is the window's cancel button.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, CmdExit, &QPushButton::click);

    connect(About_AppName, &QAction::triggered, this, [] { DefaultInstance<frmAbout>::show(); });
    surfacing_ = new WindowSurfacing(this, this);
    // The transient-parent filter is installed only on Wayland, where it keeps the About window
    // and the author card in front.
    new TransientWindows(this, onWayland(), this);

    focusButtonsOnAccessKey(this);
    letLabelsOutrankMenuTitles(menuBar, this);
    openMenuBarOnF10(menuBar, this);

    describeFrmMainForAccessibility({client_, Txt1, UD1, Lbl1, Lbl});
}

FrmMain::~FrmMain() = default;

// On opening, the start-a-program action is selected and has the focus.
void FrmMain::Form_Load()
{
    OpSP->setChecked(true);
    OpSP->setFocus();
}

// Only the difference from kFrmMainOuterHeightAtOpen is converted to pixels and added to
// openingHeightPx_. Passing the opening height back therefore returns the window to its opening
// size. The client area is resized to fill everything below the menu bar, whose height is
// client_->y().
void FrmMain::setOuterHeightTwips(double twipsHeight)
{
    outerHeightTwips_ = twipsHeight;
    const int height = openingHeightPx_ + twips::toPx(twipsHeight - kFrmMainOuterHeightAtOpen);
    setFixedHeight(height);
    client_->resize(client_->width(), height - client_->y());
}

// The unload decision is left to ProgramExit, which gets `cancel` by reference.
void FrmMain::Form_Unload(bool &cancel)
{
    exit_->Form_Unload(cancel);
}

// CmdOK, CmdExit and Lbl are not in this list. They stay usable while a task is pending, so the
// task can still be cancelled and its remaining time still shows.
void FrmMain::ED(bool state)
{
    for (QWidget *control :
         std::initializer_list<QWidget *> {Frame1, OpSP, LblPrg, TxtPrg, CmdPrg, OpDM, LblMTitle, TxtMTitle,
                                           LblMText, TxtMText, Frame2})
        control->setEnabled(state);
    for (int i = 0; i < 3; ++i) {
        Lbl1[i]->setEnabled(state);
        Txt1[i]->setEnabled(state);
        UD1[i]->setEnabled(state);
    }
}
