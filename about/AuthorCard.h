#pragma once

#include "LinkLabels.h"
#include "PictureForm.h"
#include "Services.h"

#include <array>

class AboutWindows;
class AutoSizeLabel;

// The author's contact card: shadowed name and home place, studies, phone,
// two mail addresses and three links.
class AuthorCard : public PictureForm {
    Q_OBJECT
public:
    AuthorCard(const Services &services, AboutWindows &windows);
    ~AuthorCard() override;

    void load() override;

    // The controls; each keeps its layout name as its object name.
    AutoSizeLabel *studiesLabel, *backGlyph, *websiteLink, *websiteCaption, *closeGlyph, *twitterLink,
            *twitterCaption, *facebookLink, *facebookCaption, *hotmailLink, *hotmailUser, *gmailLink,
            *gmailUser, *mailCaption, *mobileNumber, *mobileCaption;
    std::array<AutoSizeLabel *, 3> nameLabels;       // the name: face, rim, shadow
    std::array<AutoSizeLabel *, 3> homePlaceLabels;  // the home place: face, rim, shadow

protected:
    void pointerOverBackground() override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Fits the captions, in a translation longer than the layout's, to their rows.
    void fitCaptions();

    AboutWindows &windows_;
    bool built_ = false;
    LinkLabels links_;
};
