#include "AboutWindow.h"

#include "AboutWindowLayout.h"
#include "AboutWindows.h"
#include "Accessibility.h"
#include "AutoSizeLabel.h"
#include "ContactDetails.h"
#include "EnterPressesButton.h"
#include "LabelEvents.h"
#include "LabelFit.h"
#include "LogoBounce.h"
#include "OrvikVersion.h"
#include "SysInfoLauncher.h"
#include "Twips.h"
#include "WindowFont.h"
#include "WindowTimer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDate>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace {

const ControlSpec &rowOf(const QString &name)
{
    const QList<ControlSpec> &table = aboutWindowLayout();
    return *std::find_if(table.cbegin(), table.cend(),
                         [&name](const ControlSpec &spec) { return spec.name == name; });
}

// The release date in the window's language: "11 June 2014" in English.
QString releaseDay()
{
    const QDate date = QDate::fromString(QStringLiteral(ORVIK_RELEASE_DATE), Qt::ISODate);
    //: The language of this translation as Qt names locales (de, pt_BR...): the month's name in the
    //: release date is written in it.
    const QLocale language(QCoreApplication::translate("AboutWindow", "en"));
    //: The release date's format as QDate::toString reads it: d the day, MMMM the month's name, yyyy the
    //: year.
    return language.toString(date, QCoreApplication::translate("AboutWindow", "d MMMM yyyy"));
}

}  // namespace

AboutWindow::AboutWindow(const Services &services, AboutWindows &windows, qint64 loadPutOffAt)
    : PictureForm(QStringLiteral(":/assets/about.jpg"), kAboutWindowClientWidth, kAboutWindowClientHeight),
      services_(services), windows_(windows), loadPutOffAt_(loadPutOffAt)
{
    //: Window title of the About window.
    setWindowTitle(tr("About"));
    setFont(layoutFont(QStringLiteral("Arial"), 9.75, true));

    const LayoutBuilder layout(this, "AboutWindow", aboutWindowLayout());
    logo = layout.get<QLabel>("PicIcon");
    okButton = layout.get<QPushButton>("CmdOK");
    sysInfoButton = layout.get<QPushButton>("CmdSysInfo");
    nextGlyph = layout.get<AutoSizeLabel>("LblNext");
    twitterLink = layout.get<AutoSizeLabel>("LblTW");
    facebookLink = layout.get<AutoSizeLabel>("LblFB");
    twitterCaption = layout.get<AutoSizeLabel>("Label4");
    facebookCaption = layout.get<AutoSizeLabel>("Label3");
    websiteLink = layout.get<AutoSizeLabel>("LblWS");
    websiteCaption = layout.get<AutoSizeLabel>("Label2");
    authorLink = layout.get<AutoSizeLabel>("LblOrvik");
    developedByCaption = layout.get<AutoSizeLabel>("Label1");
    closeGlyph = layout.get<AutoSizeLabel>("LblClose");
    titleLabel = layout.get<AutoSizeLabel>("lblTitle");
    versionLabel = layout.get<AutoSizeLabel>("lblVersion");
    descriptionLabel = layout.get<QLabel>("lblDescription");
    disclaimerLabel = layout.get<QLabel>("lblDisclaimer");
    applyLabelLooks(layout, aboutWindowLooks());
    versionLabel->setText(versionLabel->text().arg(QStringLiteral(ORVIK_VERSION), releaseDay()));
    fitLabelsBesideNeighbours(this, {logo});
    shieldBackground(layout);

    // The logo lies on the green band; its own green shows through the
    // transparent colour of the picture.
    logo->setAutoFillBackground(true);
    QPalette green = logo->palette();
    green.setColor(QPalette::Window, QColor(0, 128, 0));
    logo->setPalette(green);
    setBoxPicture(logo, QStringLiteral(":/assets/logo.gif"));

    // okButton is the default and the cancel button: Enter on a button presses
    // that button, anywhere else it presses okButton (see keyPressEvent).
    okButton->setDefault(true);
    okButton->setAutoDefault(true);
    sysInfoButton->setAutoDefault(true);
    okButton->setFocus();

    const ControlSpec &logoRow = rowOf(QStringLiteral("PicIcon"));
    bounce_ = new LogoBounce(logo, logoRow.left, static_cast<float>(logoRow.top), this);
    bounceTimer = new WindowTimer(this, kFrameIntervalMs, services.clock);
    bounceTimer->setObjectName(QStringLiteral("Timer1"));
    connect(bounceTimer, &WindowTimer::timeout, bounce_, &LogoBounce::tick);
    connect(bounceTimer, &WindowTimer::missedWhileHidden, bounce_, &LogoBounce::advance);
    connect(bounce_, &LogoBounce::moved, this, &AboutWindow::stopUnderRestingPointer);

    // The author's name leads to the card, as "->" does.
    links_ = LinkLabels(services.urls,
                        {{facebookLink, contact::kMakerFacebookAddress},
                         {twitterLink, contact::kMakerTwitterAddress},
                         {websiteLink, contact::kMakerWebSite},
                         {authorLink, {}}},
                        {closeGlyph, nextGlyph}, [this] { bounceTimer->setEnabled(true); });

    // After the buttons, Tab goes through the labels that act, in the order
    // of their places in the layout.
    QWidget *previous = sysInfoButton;
    for (QWidget *label : std::initializer_list<QWidget *> {closeGlyph, authorLink, websiteLink, facebookLink,
                                                            twitterLink, nextGlyph}) {
        setTabOrder(previous, label);
        previous = label;
    }
    // A dialog's text is read when it opens; a plain window's is not.
    accessibility::exposeAsDialog(this);

    LabelEvents::onMouseMove(logo, [this] { stopBounce(); });
    LabelEvents::onClick(closeGlyph, [this] { unload(); });
    LabelEvents::onClick(nextGlyph, [this] { windows_.showCard(); });
    LabelEvents::onClick(authorLink, [this] { windows_.showCard(); });
    connect(okButton, &QPushButton::clicked, this, [this] { unload(); });
    connect(sysInfoButton, &QPushButton::clicked, this, [this] {
        SysInfoLauncher(services_.registry, services_.files, services_.processes, services_.messageBox)
                .start();
    });
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::load()
{
    links_.colourLinks();
    bounce_->movingDown = true;
    bounceTimer->setEnabled(true);
    if (loadPutOffAt_ >= 0) {
        bounceTimer->countHiddenFrom(loadPutOffAt_);
        loadPutOffAt_ = -1;
    }
}

void AboutWindow::aboutToUnload(bool &)
{
    bounceTimer->setEnabled(false);
}

void AboutWindow::pointerOverBackground()
{
    links_.backgroundReset();
}

void AboutWindow::changeEvent(QEvent *event)
{
    PictureForm::changeEvent(event);
    // The labels have taken the new font already; the window's own font is
    // set before there are any.
    if (event->type() == QEvent::FontChange && logo)
        fitLabelsBesideNeighbours(this, {logo});
}

void AboutWindow::stopBounce()
{
    bounceTimer->setEnabled(false);
}

// Windows tells a control that slides under a resting pointer that the
// pointer moved over it; X does not, so after each step the logo looks for
// itself.
void AboutWindow::stopUnderRestingPointer()
{
    if (!isVisible() || !underMouse())
        return;
    if (logo->rect().contains(logo->mapFromGlobal(QCursor::pos())))
        stopBounce();
}

void AboutWindow::paintSurface(QPainter &painter)
{
    const QList<SurfaceLine> &lines = aboutWindowLines();
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        painter.setPen(QPen(line->colour, line->widthPx, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(twips::toPx(line->twips.x1()), twips::toPx(line->twips.y1()),
                         twips::toPx(line->twips.x2()), twips::toPx(line->twips.y2()));
    }
}

void AboutWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || isEnterKey(event))
        okButton->click();
    else
        PictureForm::keyPressEvent(event);
}
