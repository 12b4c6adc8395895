/*
 * Holds the About window's three fixed tables: the controls that LayoutBuilder makes, the label
 * looks applied after them, and the lines that paintSurface draws. Each function builds its static
 * list on its first call and returns a reference to it. AboutWindow and rowOf therefore read the
 * same rows on every call, and the references stay valid for the rest of the program.
 */
#include "AboutWindowLayout.h"

#include "ContactDetails.h"

// QT_TRANSLATE_NOOP only marks a caption for the translation tools and leaves the English text in
// the row; the window translates it when it is built. rowOf finds a row by its name, such as
// PicIcon for the logo's starting place, so each name in this table appears just once.
const QList<ControlSpec> &aboutWindowLayout()
{
    using K = ControlKind;
    // The captions are translated when the window is built (AboutWindow
    // context); the names and addresses are shown as written.
    // Labels take no focus and carry no access key, so only the buttons have
    // a place in the tab order.
    static const QList<ControlSpec> table {
            {"PicIcon", K::PictureBox, "", "", 150, 500, 1050, 1050, -1},
            {"CmdOK", K::PushButton, "", QT_TRANSLATE_NOOP("AboutWindow", "&OK"), 6900, 4600, 1500, 345, 0},
            {"CmdSysInfo", K::PushButton, "", QT_TRANSLATE_NOOP("AboutWindow", "&System Info..."), 6900, 5100,
             1500, 345, 2},
            {"LblNext", K::Label, "", "->", 8655, 105, 240, 240, -1},
            {"LblTW", K::Label, "", contact::kMakerTwitterText, 3600, 3500, 2475, 240, -1},
            {"LblFB", K::Label, "", contact::kMakerFacebookText, 3600, 3200, 2745, 240, -1},
            {"Label4", K::Label, "", QT_TRANSLATE_NOOP("AboutWindow", "Twitter :"), 2000, 3500, 780, 240, -1},
            {"Label3", K::Label, "", QT_TRANSLATE_NOOP("AboutWindow", "Facebook :"), 2000, 3200, 1050, 240,
             -1},
            {"LblWS", K::Label, "", contact::kMakerWebSite, 3600, 2900, 3300, 240, -1},
            {"Label2", K::Label, "", QT_TRANSLATE_NOOP("AboutWindow", "Website :"), 2000, 2900, 885, 240, -1},
            {"LblOrvik", K::Label, "", contact::kAuthorName, 3600, 3900, 1860, 240, -1},
            {"Label1", K::Label, "", QT_TRANSLATE_NOOP("AboutWindow", "Developed By :"), 2000, 3900, 1440,
             240, -1},
            {"LblClose", K::Label, "", "X", 100, 100, 135, 240, -1},
            {"lblDescription", K::WrappedLabel, "",
             QT_TRANSLATE_NOOP("AboutWindow",
                               "Carries out one task after a countdown: shows a message or starts a program "
                               "of your choice when the time is up."),
             1995, 1900, 6450, 480, -1},
            {"lblTitle", K::Label, "", "Orvik Task Scheduler", 1995, 255, 4050, 480, -1},
            //: %1 is the version number, %2 the release date ("11 June 2014").
            {"lblVersion", K::Label, "", QT_TRANSLATE_NOOP("AboutWindow", "Version %1  (%2)"), 1995, 1395,
             2670, 240, -1},
            {"lblDisclaimer", K::WrappedLabel, "",
             //: Shown as written: "&&" is not an access key here.
             QT_TRANSLATE_NOOP("AboutWindow",
                               "Warning: this program is provided as is && without warranty of any kind. "
                               "Use it at your own risk."),
             1995, 4605, 4230, 795, -1},
    };
    return table;
}

const QList<LabelLook> &aboutWindowLooks()
{
    const QColor white(255, 255, 255);
    // Only the members named here are set; the rest keep the LabelLook defaults. The tool tips
    // belong to the LinkLabels context rather than AboutWindow, so the Close tip shares one
    // translation with the author card's Close glyph.
    static const QList<LabelLook> looks {
            {.name = "LblNext",
             .fontFamily = "Symbol",
             .points = 9.75,
             .colour = white,
             .toolTip = QT_TRANSLATE_NOOP("LinkLabels", "Next")},
            {.name = "LblClose", .colour = white, .toolTip = QT_TRANSLATE_NOOP("LinkLabels", "Close")},
            {.name = "lblTitle", .fontFamily = "Arial", .points = 20.25, .colour = white},
            {.name = "lblDisclaimer", .colour = QColor(0, 0, 0)},
    };
    return looks;
}

const QList<SurfaceLine> &aboutWindowLines()
{
    const QColor grey(128, 128, 128);
    const QColor white(255, 255, 255);
    // paintSurface walks this list backwards, so each white highlight is drawn first and its grey
    // shadow over it. Each grey line lies 10 twips above and 15 twips left of its white one, for
    // example 2380, 4370 against 2395, 4380.
    static const QList<SurfaceLine> lines {
            {"Line2(1)", QLineF(2380, 4370, 8000, 4370), grey, 1},
            {"Line2(0)", QLineF(2395, 4380, 8000, 4380), white, 2},
            {"Line1(1)", QLineF(2380, 2640, 8000, 2640), grey, 1},
            {"Line1(0)", QLineF(2395, 2650, 8000, 2650), white, 2},
    };
    return lines;
}
