/*
 * Holds the author card's control table and label looks, each built once as a static list on its
 * first call. AuthorCard builds its 22 labels from the table and then applies the looks to them by
 * name.
 */
#include "AuthorCardLayout.h"

#include "ContactDetails.h"

// The shadows Label2(2) and Label1(2) come last, so they lie under every other label, while each
// face comes before its rim. The three copies differ only in their first two numbers, which grow
// from face to rim to shadow: 750, 785, 870 and 600, 635, 730 for the name. Each mail domain's row
// gives 4320, but the constructor moves the domain to where its user label ends.
const QList<ControlSpec> &authorCardLayout()
{
    using K = ControlKind;
    using namespace contact;
    // The captions are translated when the card is built (AuthorCard
    // context); the names and addresses are shown as written.
    // The name and the home place are each three copies of one text: a face
    // (0) over a light rim (1) over a drop shadow (2). No label takes the focus.
    static const QList<ControlSpec> table {
            {"Label11", K::Label, "", kAuthorStudies, 800, 1450, 7500, 240, -1},
            {"LblBack", K::Label, "", "<-", 100, 100, 240, 240, -1},
            {"LblWS", K::Label, "", kMakerWebSite, 2000, 5000, 3300, 240, -1},
            {"Label10", K::Label, "", QT_TRANSLATE_NOOP("AuthorCard", "Website :"), 800, 5000, 885, 240, -1},
            {"LblClose", K::Label, "", "X", 8750, 100, 135, 240, -1},
            {"LblTW", K::Label, "", kAuthorTwitterText, 2000, 4350, 2355, 240, -1},
            {"Label9", K::Label, "", QT_TRANSLATE_NOOP("AuthorCard", "Twitter :"), 800, 4350, 780, 240, -1},
            {"Label2(0)", K::Label, "", kAuthorHomePlace, 6400, 850, 1815, 360, -1},
            {"Label2(1)", K::Label, "", kAuthorHomePlace, 6430, 880, 1815, 360, -1},
            {"Label1(0)", K::Label, "", kAuthorName, 750, 600, 5460, 675, -1},
            {"Label1(1)", K::Label, "", kAuthorName, 785, 635, 5460, 675, -1},
            {"LblFB", K::Label, "", kAuthorFacebookText, 2000, 3700, 2400, 240, -1},
            {"Label8", K::Label, "", QT_TRANSLATE_NOOP("AuthorCard", "Facebook :"), 800, 3700, 1050, 240, -1},
            {"LblHM", K::Label, "", kHotmailDomain, 4320, 3050, 1185, 240, -1},
            {"Label7", K::Label, "", kAuthorMailUser, 2000, 3050, 2295, 240, -1},
            {"LblGM", K::Label, "", kGmailDomain, 4320, 2750, 1005, 240, -1},
            {"Label6", K::Label, "", kAuthorMailUser, 2000, 2750, 2295, 240, -1},
            {"Label5", K::Label, "", QT_TRANSLATE_NOOP("AuthorCard", "E-mail :"), 800, 2750, 720, 240, -1},
            {"Label4", K::Label, "", kAuthorMobile, 2000, 2100, 1380, 240, -1},
            {"Label3", K::Label, "", QT_TRANSLATE_NOOP("AuthorCard", "Mobile # :"), 800, 2100, 930, 240, -1},
            {"Label2(2)", K::Label, "", kAuthorHomePlace, 6490, 940, 1815, 360, -1},
            {"Label1(2)", K::Label, "", kAuthorName, 870, 730, 5460, 675, -1},
    };
    return table;
}

const QList<LabelLook> &authorCardLooks()
{
    const QColor white(255, 255, 255);
    const QColor magenta(255, 0, 255);
    const QColor shadow(30, 150, 30);
    const QString arial = QStringLiteral("Arial");
    // The three copies of each text share one font and size and differ only in colour: a magenta
    // face, a white rim and a green shadow. Label11 changes only its colour. LblBack and LblClose
    // take their tool tips from the LinkLabels context, as the About window's glyphs do.
    static const QList<LabelLook> looks {
            {.name = "Label11", .colour = white},
            {.name = "LblBack",
             .fontFamily = "Symbol",
             .points = 9.75,
             .colour = white,
             .toolTip = QT_TRANSLATE_NOOP("LinkLabels", "Back")},
            {.name = "LblClose", .colour = white, .toolTip = QT_TRANSLATE_NOOP("LinkLabels", "Close")},
            {.name = "Label2(0)", .fontFamily = arial, .points = 15.75, .colour = magenta},
            {.name = "Label2(1)", .fontFamily = arial, .points = 15.75, .colour = white},
            {.name = "Label2(2)", .fontFamily = arial, .points = 15.75, .colour = shadow},
            {.name = "Label1(0)", .fontFamily = arial, .points = 29.25, .colour = magenta},
            {.name = "Label1(1)", .fontFamily = arial, .points = 29.25, .colour = white},
            {.name = "Label1(2)", .fontFamily = arial, .points = 29.25, .colour = shadow},
    };
    return looks;
}
