/*
 * Builds the main window and wires its behaviours together. The controls come from the layout
 * table and are looked up by their layout names. Each behaviour object is then given the controls
 * and services it works on, and is parented to the window. The order matters: the launcher comes
 * before the task model that uses it, and the task model comes before the view and exit handling
 * that read it. The window's height is tracked in twips against the pixel height it had when it
 * opened, so the action animation can grow and shrink it.
 */
#include "MainWindow.h"

#include "AboutWindows.h"
#include "ActionChooser.h"
#include "AutoSizeLabel.h"
#include "BatchLauncher.h"
#include "KeyboardAccess.h"
#include "LabelFit.h"
#include "Layout.h"
#include "MainWindowAccessibility.h"
#include "MainWindowLayout.h"
#include "MessageBox.h"
#include "PeriodField.h"
#include "PeriodFields.h"
#include "ProgramBrowse.h"
#include "ProgramExit.h"
#include "ProgramPath.h"
#include "TaskModel.h"
#include "TaskView.h"
#include "TransientWindows.h"
#include "Twips.h"
#include "UpDown.h"
#include "WindowFont.h"
#include "WindowFront.h"
#include "WindowIcon.h"
#include "WindowManagerHints.h"
#include "WindowSurfacing.h"

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

MainWindow::MainWindow(const Services &services, AboutWindows &aboutWindows)
    : Form(nullptr,
           Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint)
{
    setWindowTitle(kAppTitle);
    setWindowIcon(rawPictureIcon(kAppIconFile, kAppIconSize));
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), 9.75, true));

    menuBar = new QMenuBar(this);
    // Kept inside the window so its sizeHint height can be laid out above the client area.
    menuBar->setNativeMenuBar(false);
    //: Menu title; its access key may be the same as a caption's in the window (the caption wins).
    aboutMenu = menuBar->addMenu(tr("&About"));
    aboutMenu->setObjectName(QStringLiteral("About"));
    //: Menu item that opens the About window; the program's name stays as it is.
    aboutAction = aboutMenu->addAction(tr("About &Orvik Task Scheduler"));
    aboutAction->setObjectName(QStringLiteral("About_AppName"));
    aboutAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    aboutAction->setShortcutContext(Qt::WindowShortcut);
    // Also added to the window itself, so Ctrl+D works anywhere in the window while the menu is
    // closed.
    addAction(aboutAction);

    clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("client"));
    // Custom entries (the period fields) are built by this factory as PeriodField, with the layout
    // caption ("00" or "30") as their starting text.
    const LayoutBuilder layout(clientArea, "MainWindow", mainWindowLayout(),
                               [](const ControlSpec &spec, QWidget *parent) {
                                   auto *field = new PeriodField(parent);
                                   field->setText(spec.caption);
                                   return field;
                               });
    okButton = layout.get<QPushButton>("CmdOK");
    exitButton = layout.get<QPushButton>("CmdExit");
    browseButton = layout.get<QPushButton>("CmdPrg");
    actionFrame = layout.get<QGroupBox>("Frame1");
    periodFrame = layout.get<QGroupBox>("Frame2");
    messageTitleField = layout.get<QLineEdit>("TxtMTitle");
    programField = layout.get<QLineEdit>("TxtPrg");
    messageTextField = layout.get<QPlainTextEdit>("TxtMText");
    showMessageOption = layout.get<QRadioButton>("OpDM");
    startProgramOption = layout.get<QRadioButton>("OpSP");
    messageTextLabel = layout.get<AutoSizeLabel>("LblMText");
    messageTitleLabel = layout.get<AutoSizeLabel>("LblMTitle");
    programLabel = layout.get<AutoSizeLabel>("LblPrg");
    remainingTimeLine = layout.get<AutoSizeLabel>("Lbl");
    for (int i = 0; i < 3; ++i) {
        // Gives "(0)", "(1)", "(2)", matching layout names such as "Txt1(0)" in the order hours,
        // minutes, seconds.
        const QString index = QStringLiteral("(%1)").arg(i);
        periodFields[i] = layout.get<PeriodField>(QStringLiteral("Txt1") + index);
        periodArrows[i] = layout.get<UpDown>(QStringLiteral("UD1") + index);
        periodLabels[i] = layout.get<AutoSizeLabel>(QStringLiteral("Lbl1") + index);
    }
    messageTitleField->setMaxLength(50);
    remainingTimeLine->setVisible(false);

    const int menuHeight = menuBar->sizeHint().height();
    const QSize clientSize(twips::toPx(kMainWindowClientWidth), twips::toPx(kMainWindowClientHeight));
    menuBar->setGeometry(0, 0, clientSize.width(), menuHeight);
    clientArea->setGeometry(0, menuHeight, clientSize.width(), clientSize.height());
    // The window is fixed at menu height plus design client height; only setOuterHeightTwips
    // changes the height later.
    setFixedSize(clientSize.width(), menuHeight + clientSize.height());
    wmhints::fixedSizeFrame(this);
    // Recorded after the fixed size is set, because setOuterHeightTwips measures every later
    // height from this pixel value.
    openingHeightPx_ = height();
    outerHeightTwips_ = kMainWindowOuterHeightAtOpen;

    // The animation reads and writes the height only through these two lambdas, so
    // outerHeightTwips_ and the real height stay in step.
    actionChooser_ = new ActionChooser(
            {startProgramOption,
             showMessageOption,
             {programLabel, programField, browseButton},
             {messageTitleLabel, messageTitleField, messageTextLabel, messageTextField},
             actionFrame,
             remainingTimeLine},
            {[this] { return outerHeightTwips(); }, [this](double h) { setOuterHeightTwips(h); }}, this);
    periodBehaviour_ = new PeriodFields(periodFields, periodArrows, services.beep, this);
    programpath::dropTrailingLineBreaks(programField);
    browse_ = new ProgramBrowse(this, programField, services.fileDialog, services.messageBox, this);
    connect(browseButton, &QPushButton::clicked, browse_, &ProgramBrowse::browse);

    launcher_ = new BatchLauncher(services.files, services.processes, this);
    task_ = new TaskModel(services.clock, *launcher_, this);
    // Queued: the box opens from the event loop, never inside the reading.
    connect(launcher_, &BatchLauncher::programFailed, task_, &TaskModel::reportLaunchFailure,
            Qt::QueuedConnection);
    // Every input of both frames, with each period label, field and arrows triple appended per
    // unit.
    QList<QWidget *> inputs {actionFrame,      startProgramOption, programLabel,      programField,
                             browseButton,     showMessageOption,  messageTitleLabel, messageTitleField,
                             messageTextLabel, messageTextField,   periodFrame};
    for (int i = 0; i < 3; ++i)
        inputs << periodLabels[i] << periodFields[i] << periodArrows[i];
    taskView_ = new TaskView(*task_,
                             {okButton,
                              remainingTimeLine,
                              {periodFields[0], periodFields[1], periodFields[2]},
                              startProgramOption,
                              showMessageOption,
                              programField,
                              messageTitleField,
                              messageTextField,
                              inputs},
                             services.messageBox, this);

    exit_ = new ProgramExit(*task_, services.messageBox, services.programEnd, this);
    connect(exitButton, &QPushButton::clicked, exit_, &ProgramExit::exitClicked);
    // On session end ProgramExit may ask the user, and may cancel the session through the session
    // manager.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, exit_, &ProgramExit::sessionEnding);
    // The Exit button is the window's cancel button.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, exitButton, &QPushButton::click);

    // Captures aboutWindows by reference, so it must outlive this window.
    connect(aboutAction, &QAction::triggered, this, [&aboutWindows] { aboutWindows.showAbout(); });
    surfacing_ = new WindowSurfacing(this, aboutWindows, services.beep, this);
    // Owned through its Qt parent; no pointer to it is kept.
    new TransientWindows(this, onWayland(), this);

    focusButtonsOnAccessKey(this);
    letLabelsOutrankMenuTitles(menuBar, this);
    openMenuBarOnF10(menuBar, this);

    // A caption longer than the layout's (a translation's) takes a narrower
    // face; OK's changes with the task.
    fitLabelsBesideNeighbours(clientArea, {});
    connect(task_, &TaskModel::stateChanged, this, [this] { fitLabelsBesideNeighbours(clientArea, {}); });

    describeMainWindowForAccessibility(
            {clientArea, periodFields, periodArrows, periodLabels, remainingTimeLine});
}

MainWindow::~MainWindow() = default;

void MainWindow::load()
{
    // Starts with Start a Program chosen and focused.
    startProgramOption->setChecked(true);
    startProgramOption->setFocus();
}

void MainWindow::changeEvent(QEvent *event)
{
    // The base call runs first so the controls already have the new font when the labels are
    // refit. The null check is needed because setFont in the constructor can raise FontChange
    // before clientArea exists.
    Form::changeEvent(event);
    // The controls have taken the new font already.
    if (event->type() == QEvent::FontChange && clientArea)
        fitLabelsBesideNeighbours(clientArea, {});
}

void MainWindow::setOuterHeightTwips(double twipsHeight)
{
    outerHeightTwips_ = twipsHeight;
    // At 5920 twips the height is openingHeightPx_ itself; at 6920 it is openingHeightPx_ plus
    // toPx(1000). A return to 5920 therefore lands on the exact opening pixels.
    const int height = openingHeightPx_ + twips::toPx(twipsHeight - kMainWindowOuterHeightAtOpen);
    setFixedHeight(height);
    // The client area keeps its top below the menu bar and takes all the remaining height.
    clientArea->resize(clientArea->width(), height - clientArea->y());
}

void MainWindow::aboutToUnload(bool &cancel)
{
    // ProgramExit sets cancel when the user keeps the pending task; otherwise the program ends.
    exit_->windowClosing(cancel);
}
