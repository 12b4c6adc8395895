#include "FrmOrvik.h"

#include "Accessibility.h"
#include "AutoSizeLabel.h"
#include "ContactDetails.h"
#include "EnterPressesButton.h"
#include "FrmOrvikLayout.h"
#include "LabelEvents.h"
#include "WindowFont.h"
#include "WindowManagerHints.h"
#include "frmAbout.h"

#include <QKeyEvent>
#include <utility>

FrmOrvik::FrmOrvik()
    : PictureForm(QStringLiteral(":/assets/orvik.jpg"), kFrmOrvikClientWidth, kFrmOrvikClientHeight)
{
    setWindowTitle(QStringLiteral("About"));
    wmhints::withoutIcon(this);
    setFont(layoutFont(QStringLiteral("Arial"), 9.75, true));

    const LayoutBuilder layout(this, frmOrvikLayout());
    const auto label = [&layout](const char *name) { return layout.get<AutoSizeLabel>(name); };
    Label11 = label("Label11");
    LblBack = label("LblBack");
    LblWS = label("LblWS");
    Label10 = label("Label10");
    LblClose = label("LblClose");
    LblTW = label("LblTW");
    Label9 = label("Label9");
    LblFB = label("LblFB");
    Label8 = label("Label8");
    LblHM = label("LblHM");
    Label7 = label("Label7");
    LblGM = label("LblGM");
    Label6 = label("Label6");
    Label5 = label("Label5");
    Label4 = label("Label4");
    Label3 = label("Label3");
    for (int i = 0; i < 3; ++i) {
        Label1[i] = layout.get<AutoSizeLabel>(QStringLiteral("Label1(%1)").arg(i));
        Label2[i] = layout.get<AutoSizeLabel>(QStringLiteral("Label2(%1)").arg(i));
    }
    applyLabelLooks(layout, frmOrvikLooks());
    shieldBackground(layout);
    // Each mail domain starts where its user name ends, so that the pair reads
    // as one address whatever width this desktop's font gives the name.
    for (const auto &[user, domain] : {std::pair {Label6, LblGM}, std::pair {Label7, LblHM}})
        domain->move(user->x() + user->width(), domain->y());

    links_ = LinkLabels({LblGM, LblHM, LblFB, LblTW, LblWS}, {LblBack, LblClose});
    for (QLabel *link : {LblGM, LblHM, LblFB, LblTW, LblWS})
        LabelEvents::onMouseMove(link, [link] { LinkLabels::linkHoverCue(link); });
    for (QLabel *glyph : {LblBack, LblClose})
        LabelEvents::onMouseMove(glyph, [glyph] { LinkLabels::glyphHoverCue(glyph); });
    // No label has the focus when the card opens, so Enter closes it as
    // before; Tab goes on to the labels that act, from the corners down.
    setFocusPolicy(Qt::ClickFocus);
    setFocus();
    QWidget *previous = LblBack;
    for (QWidget *label : std::initializer_list<QWidget *> {LblClose, LblGM, LblHM, LblFB, LblTW, LblWS}) {
        setTabOrder(previous, label);
        previous = label;
    }

    // A screen reader reads the card as a dialog named after the author;
    // the title stays the one the layout gives. The rim and the shadow
    // repeat the name and the home place, and each mail link speaks its
    // whole address, so the user-name labels before them are left out too.
    accessibility::exposeAsDialog(this);
    setAccessibleName(Label1[0]->text());
    for (int i = 1; i < 3; ++i) {
        accessibility::hideFromScreenReaders(Label1[i]);
        accessibility::hideFromScreenReaders(Label2[i]);
    }
    LblGM->setAccessibleName(Label6->text() + LblGM->text());
    LblHM->setAccessibleName(Label7->text() + LblHM->text());
    accessibility::hideFromScreenReaders(Label6);
    accessibility::hideFromScreenReaders(Label7);

    LabelEvents::onClick(LblBack, [this] { LblBack_Click(); });
    LabelEvents::onClick(LblClose, [this] { LblClose_Click(); });
    LabelEvents::onClick(LblGM, [this] { LblGM_Click(); });
    LabelEvents::onClick(LblHM, [this] { LblHM_Click(); });
    LabelEvents::onClick(LblFB, [this] { LblFB_Click(); });
    LabelEvents::onClick(LblTW, [this] { LblTW_Click(); });
    LabelEvents::onClick(LblWS, [this] { LblWS_Click(); });
}

FrmOrvik::~FrmOrvik() = default;

void FrmOrvik::Form_Load()
{
    links_.colourLinks();
}

void FrmOrvik::Form_MouseMove()
{
    links_.backgroundReset();
}

void FrmOrvik::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || isEnterKey(event))
        unload();
    else
        PictureForm::keyPressEvent(event);
}

void FrmOrvik::LblBack_Click()
{
    unload();
}

void FrmOrvik::LblClose_Click()
{
    DefaultInstance<frmAbout>::unload();
    unload();
}

void FrmOrvik::LblGM_Click()
{
    OpenWebSite(contact::kGmailAddress);
}

void FrmOrvik::LblHM_Click()
{
    OpenWebSite(contact::kHotmailAddress);
}

void FrmOrvik::LblFB_Click()
{
    OpenWebSite(contact::kAuthorFacebookAddress);
}

void FrmOrvik::LblTW_Click()
{
    OpenWebSite(contact::kAuthorTwitterAddress);
}

void FrmOrvik::LblWS_Click()
{
    OpenWebSite(contact::kMakerWebSite);
}
