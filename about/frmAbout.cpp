/*
 * Builds the About window from its layout table, then wires the bouncing logo, its window timer,
 * the label and button handlers and the tab order. The timer drives the bounce, and after each
 * move the window checks whether the logo slid under a resting pointer, which disables the timer.
 * Movement over the bare background re-enables it through the link labels' reset step. Form_Load
 * starts the timer and, after a put-off load, backdates the hidden count so the logo catches up.
 */
#include "frmAbout.h"

#include "Accessibility.h"
#include "AutoSizeLabel.h"
#include "ContactDetails.h"
#include "EnterPressesButton.h"
#include "FrmOrvik.h"
#include "LabelEvents.h"
#include "LabelFit.h"
#include "LogoBounce.h"
#include "SysInfoLauncher.h"
#include "Twips.h"
#include "WindowFont.h"
#include "WindowTimer.h"
#include "frmAboutLayout.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace {

// The name must be one the table holds: a missing match is not checked before the dereference.
const ControlSpec &rowOf(const QString &name)
{
    const QList<ControlSpec> &table = frmAboutLayout();
    return *std::find_if(table.cbegin(), table.cend(),
                         [&name](const ControlSpec &spec) { return spec.name == name; });
}

}  // namespace

frmAbout::frmAbout()
    : PictureForm(QStringLiteral(":/assets/about.jpg"), kFrmAboutClientWidth, kFrmAboutClientHeight)
{
    setWindowTitle(QStringLiteral("About"));
    setFont(layoutFont(QStringLiteral("Arial"), 9.75, true));

    const LayoutBuilder layout(this, frmAboutLayout());
    PicIcon = layout.get<QLabel>("PicIcon");
    CmdOK = layout.get<QPushButton>("CmdOK");
    CmdSysInfo = layout.get<QPushButton>("CmdSysInfo");
    LblNext = layout.get<AutoSizeLabel>("LblNext");
    LblTW = layout.get<AutoSizeLabel>("LblTW");
    LblFB = layout.get<AutoSizeLabel>("LblFB");
    Label4 = layout.get<AutoSizeLabel>("Label4");
    Label3 = layout.get<AutoSizeLabel>("Label3");
    LblWS = layout.get<AutoSizeLabel>("LblWS");
    Label2 = layout.get<AutoSizeLabel>("Label2");
    LblOrvik = layout.get<AutoSizeLabel>("LblOrvik");
    Label1 = layout.get<AutoSizeLabel>("Label1");
    LblClose = layout.get<AutoSizeLabel>("LblClose");
    lblTitle = layout.get<AutoSizeLabel>("lblTitle");
    lblVersion = layout.get<AutoSizeLabel>("lblVersion");
    lblDescription = layout.get<QLabel>("lblDescription");
    lblDisclaimer = layout.get<QLabel>("lblDisclaimer");
    // Looks are applied before fitting, so the fit measures the labels in their own fonts.
    applyLabelLooks(layout, frmAboutLooks());
    fitLabelsBesideNeighbours(this, {PicIcon});
    // Shielding comes after every control is built, so all of them keep their pointer movement
    // from the background.
    shieldBackground(layout);

    // The logo lies on the green band; its own green shows through the
    // transparent colour of the picture.
    PicIcon->setAutoFillBackground(true);
    QPalette green = PicIcon->palette();
    green.setColor(QPalette::Window, QColor(0, 128, 0));
    PicIcon->setPalette(green);
    // The logo file is read only when the window first shows, and again on a screen change that
    // needs the other file.
    setBoxPicture(PicIcon, QStringLiteral(":/assets/logo.gif"));

    // CmdOK is the default and the cancel button: Enter on a button presses
    // that button, anywhere else it presses CmdOK (see keyPressEvent).
    CmdOK->setDefault(true);
    CmdOK->setAutoDefault(true);
    CmdSysInfo->setAutoDefault(true);
    CmdOK->setFocus();

    const ControlSpec &logo = rowOf(QStringLiteral("PicIcon"));
    // The bounce starts at the logo's place in the layout; its Top is narrowed to float, the
    // precision the bounce keeps.
    bounce_ = new LogoBounce(PicIcon, logo.left, static_cast<float>(logo.top), this);
    Timer1 = new WindowTimer(this, kFrameIntervalMs);
    connect(Timer1, &WindowTimer::timeout, bounce_, &LogoBounce::Timer1_Timer);
    // After the window was hidden, the bounce jumps ahead by the ticks it missed, so the logo
    // stands where it would have been.
    connect(Timer1, &WindowTimer::missedWhileHidden, bounce_, &LogoBounce::advance);
    // Each move checks whether the logo slid under a resting pointer.
    connect(bounce_, &LogoBounce::moved, this, &frmAbout::stopUnderRestingPointer);

    // The reset's extra step re-enables the timer, which undoes the stop caused by the pointer
    // resting on the logo.
    links_ = LinkLabels({LblFB, LblTW, LblWS, LblOrvik}, {LblClose, LblNext},
                        [this] { Timer1->setEnabled(true); });

    // After the buttons, Tab goes through the labels that act, in the order
    // of their places in the layout.
    QWidget *previous = CmdSysInfo;
    for (QWidget *label :
         std::initializer_list<QWidget *> {LblClose, LblOrvik, LblWS, LblFB, LblTW, LblNext}) {
        setTabOrder(previous, label);
        previous = label;
    }
    // A dialog's text is read when it opens; a plain window's is not.
    accessibility::exposeAsDialog(this);

    // The pointer on the logo stops the bounce; movement over the bare background starts it again.
    LabelEvents::onMouseMove(PicIcon, [this] { PicIcon_MouseMove(); });
    // Hover cues only set looks. Labels get no leave event, so the background reset is what clears
    // the cues.
    for (QLabel *link : {LblFB, LblTW, LblWS, LblOrvik})
        LabelEvents::onMouseMove(link, [link] { LinkLabels::linkHoverCue(link); });
    for (QLabel *glyph : {LblClose, LblNext})
        LabelEvents::onMouseMove(glyph, [glyph] { LinkLabels::glyphHoverCue(glyph); });
    LabelEvents::onClick(LblClose, [this] { LblClose_Click(); });
    LabelEvents::onClick(LblNext, [this] { LblNext_Click(); });
    LabelEvents::onClick(LblOrvik, [this] { LblOrvik_Click(); });
    LabelEvents::onClick(LblFB, [this] { LblFB_Click(); });
    LabelEvents::onClick(LblTW, [this] { LblTW_Click(); });
    LabelEvents::onClick(LblWS, [this] { LblWS_Click(); });
    connect(CmdOK, &QPushButton::clicked, this, &frmAbout::CmdOK_Click);
    connect(CmdSysInfo, &QPushButton::clicked, this, &frmAbout::CmdSysInfo_Click);
}

frmAbout::~frmAbout() = default;

void frmAbout::loadPutOff()
{
    // A moment already noted is kept, so repeated put-offs count from the earliest.
    if (loadPutOffAt_ < 0)
        loadPutOffAt_ = WindowTimer::now();
}

void frmAbout::Form_Load()
{
    links_.colourLinks();
    bounce_->MovingDown = true;
    // Enabling comes first: countHiddenFrom only moves an open count, and enabling opens one while
    // the window is hidden.
    Timer1->setEnabled(true);
    // The noted moment is then forgotten, so a later load counts afresh.
    if (loadPutOffAt_ >= 0) {
        Timer1->countHiddenFrom(loadPutOffAt_);
        loadPutOffAt_ = -1;
    }
}

void frmAbout::Form_Unload(bool &)
{
    // Disabling also settles any ticks missed while hidden and stops the real timer.
    Timer1->setEnabled(false);
}

void frmAbout::Form_MouseMove()
{
    links_.backgroundReset();
}

void frmAbout::changeEvent(QEvent *event)
{
    PictureForm::changeEvent(event);
    // The labels have taken the new font already; the window's own font is
    // set before there are any.
    if (event->type() == QEvent::FontChange && PicIcon)
        fitLabelsBesideNeighbours(this, {PicIcon});
}

void frmAbout::PicIcon_MouseMove()
{
    Timer1->setEnabled(false);
}

// Windows tells a control that slides under a resting pointer that the
// pointer moved over it; X does not, so after each step the logo looks for
// itself.
void frmAbout::stopUnderRestingPointer()
{
    // The window must be visible and under the pointer before the cursor is tested against the
    // logo.
    if (!isVisible() || !underMouse())
        return;
    // QCursor::pos is global, so it is mapped into the logo's coordinates before its rectangle is
    // tested.
    if (PicIcon->rect().contains(PicIcon->mapFromGlobal(QCursor::pos())))
        PicIcon_MouseMove();
}

void frmAbout::CmdOK_Click()
{
    unload();
}

void frmAbout::CmdSysInfo_Click()
{
    SysInfoLauncher().StartSysInfo();
}

void frmAbout::LblClose_Click()
{
    unload();
}

void frmAbout::LblNext_Click()
{
    // LblNext and LblOrvik both open the same author card.
    DefaultInstance<FrmOrvik>::show();
}

void frmAbout::LblOrvik_Click()
{
    DefaultInstance<FrmOrvik>::show();
}

void frmAbout::LblFB_Click()
{
    OpenWebSite(contact::kMakerFacebookAddress);
}

void frmAbout::LblTW_Click()
{
    OpenWebSite(contact::kMakerTwitterAddress);
}

void frmAbout::LblWS_Click()
{
    OpenWebSite(contact::kMakerWebSite);
}

void frmAbout::paintSurface(QPainter &painter)
{
    const QList<SurfaceLine> &lines = frmAboutLines();
    // Lines are drawn from the table's last to its first, so earlier lines end up on top.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        // Flat caps end each line exactly at its endpoints instead of extending it by half the pen
        // width.
        painter.setPen(QPen(line->colour, line->widthPx, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(twips::toPx(line->twips.x1()), twips::toPx(line->twips.y1()),
                         twips::toPx(line->twips.x2()), twips::toPx(line->twips.y2()));
    }
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    // Only keys the focused control did not take reach here, and Escape or Enter then click CmdOK;
    // any other key goes to the base.
    if (event->key() == Qt::Key_Escape || isEnterKey(event))
        CmdOK->click();
    else
        PictureForm::keyPressEvent(event);
}
