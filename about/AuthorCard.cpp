#include "AuthorCard.h"

#include "AboutWindows.h"
#include "Accessibility.h"
#include "AuthorCardLayout.h"
#include "AutoSizeLabel.h"
#include "ContactDetails.h"
#include "EnterPressesButton.h"
#include "LabelEvents.h"
#include "LabelFit.h"
#include "WindowFont.h"
#include "WindowManagerHints.h"

#include <QKeyEvent>
#include <utility>

AuthorCard::AuthorCard(const Services &services, AboutWindows &windows)
    : PictureForm(QStringLiteral(":/assets/orvik.jpg"), kAuthorCardClientWidth, kAuthorCardClientHeight),
      windows_(windows)
{
    //: Window title of the author's contact card, opened from the About window.
    setWindowTitle(tr("About"));
    wmhints::withoutIcon(this);
    setFont(layoutFont(QStringLiteral("Arial"), 9.75, true));

    const LayoutBuilder layout(this, "AuthorCard", authorCardLayout());
    const auto label = [&layout](const char *name) { return layout.get<AutoSizeLabel>(name); };
    studiesLabel = label("Label11");
    backGlyph = label("LblBack");
    websiteLink = label("LblWS");
    websiteCaption = label("Label10");
    closeGlyph = label("LblClose");
    twitterLink = label("LblTW");
    twitterCaption = label("Label9");
    facebookLink = label("LblFB");
    facebookCaption = label("Label8");
    hotmailLink = label("LblHM");
    hotmailUser = label("Label7");
    gmailLink = label("LblGM");
    gmailUser = label("Label6");
    mailCaption = label("Label5");
    mobileNumber = label("Label4");
    mobileCaption = label("Label3");
    for (int i = 0; i < 3; ++i) {
        nameLabels[i] = layout.get<AutoSizeLabel>(QStringLiteral("Label1(%1)").arg(i));
        homePlaceLabels[i] = layout.get<AutoSizeLabel>(QStringLiteral("Label2(%1)").arg(i));
    }
    applyLabelLooks(layout, authorCardLooks());
    fitCaptions();
    built_ = true;
    shieldBackground(layout);
    // Each mail domain starts where its user name ends, so that the pair reads
    // as one address whatever width this desktop's font gives the name.
    for (const auto &[user, domain] :
         {std::pair {gmailUser, gmailLink}, std::pair {hotmailUser, hotmailLink}})
        domain->move(user->x() + user->width(), domain->y());

    links_ = LinkLabels(services.urls,
                        {{gmailLink, contact::kGmailAddress},
                         {hotmailLink, contact::kHotmailAddress},
                         {facebookLink, contact::kAuthorFacebookAddress},
                         {twitterLink, contact::kAuthorTwitterAddress},
                         {websiteLink, contact::kMakerWebSite}},
                        {backGlyph, closeGlyph});
    // No label has the focus when the card opens, so Enter closes it as
    // before; Tab goes on to the labels that act, from the corners down.
    setFocusPolicy(Qt::ClickFocus);
    setFocus();
    QWidget *previous = backGlyph;
    for (QWidget *label : std::initializer_list<QWidget *> {closeGlyph, gmailLink, hotmailLink, facebookLink,
                                                            twitterLink, websiteLink}) {
        setTabOrder(previous, label);
        previous = label;
    }

    // A screen reader reads the card as a dialog named after the author;
    // the title stays the one the layout gives. The rim and the shadow
    // repeat the name and the home place, and each mail link speaks its
    // whole address, so the user-name labels before them are left out too.
    accessibility::exposeAsDialog(this);
    setAccessibleName(nameLabels[0]->text());
    for (int i = 1; i < 3; ++i) {
        accessibility::hideFromScreenReaders(nameLabels[i]);
        accessibility::hideFromScreenReaders(homePlaceLabels[i]);
    }
    gmailLink->setAccessibleName(gmailUser->text() + gmailLink->text());
    hotmailLink->setAccessibleName(hotmailUser->text() + hotmailLink->text());
    accessibility::hideFromScreenReaders(gmailUser);
    accessibility::hideFromScreenReaders(hotmailUser);
    // The number alone is too short for a screen reader to read among the
    // card's texts when it opens: it speaks the caption and the number as one.
    mobileNumber->setAccessibleName(mobileCaption->text() + QLatin1Char(' ') + mobileNumber->text());
    accessibility::hideFromScreenReaders(mobileCaption);

    LabelEvents::onClick(backGlyph, [this] { unload(); });
    // "X" closes the About window as well.
    LabelEvents::onClick(closeGlyph, [this] {
        windows_.closeAbout();
        unload();
    });
}

AuthorCard::~AuthorCard() = default;

void AuthorCard::fitCaptions()
{
    // The captions before the details may be longer in a translation: they
    // keep clear of the details, which are the same in every language. The
    // name and the home place, three copies each, lie over one another.
    QList<const QWidget *> copies,
            details {studiesLabel, websiteLink, twitterLink,  facebookLink, hotmailLink, hotmailUser,
                     gmailLink,    gmailUser,   mobileNumber, backGlyph,    closeGlyph};
    for (int i = 0; i < 3; ++i)
        copies << nameLabels[i] << homePlaceLabels[i];
    fitLabelsBesideNeighbours(this, copies, details);
}

void AuthorCard::changeEvent(QEvent *event)
{
    PictureForm::changeEvent(event);
    // The labels have taken the new font already; the window's own font is
    // set before there are any.
    if (event->type() == QEvent::FontChange && built_)
        fitCaptions();
}

void AuthorCard::load()
{
    links_.colourLinks();
}

void AuthorCard::pointerOverBackground()
{
    links_.backgroundReset();
}

void AuthorCard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || isEnterKey(event))
        unload();
    else
        PictureForm::keyPressEvent(event);
}
