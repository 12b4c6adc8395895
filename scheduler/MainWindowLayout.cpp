#include "MainWindowLayout.h"

const QList<ControlSpec> &mainWindowLayout()
{
    using K = ControlKind;
    // The period fields (Custom) are the window's own PeriodField. The
    // captions are translated when the window is built (MainWindow context).
    // Each caption has a fixed box; a longer translation is drawn in a
    // narrower or smaller face to fit.
    static const QList<ControlSpec> table {
            //: Button that starts the countdown; about 9 characters fit.
            //: Access keys (&) are unique among the main window's captions.
            {"CmdOK", K::PushButton, "", QT_TRANSLATE_NOOP("MainWindow", "&OK"), 11880, 3720, 1215, 375, 21},
            //: Title of the frame around the hours, minutes and seconds fields.
            {"Frame2", K::Frame, "", QT_TRANSLATE_NOOP("MainWindow", "Period"), 10560, 480, 2535, 2415, 11},
            {"Txt1(2)", K::Custom, "Frame2", "30", 960, 1680, 975, 375, 19},
            {"Txt1(1)", K::Custom, "Frame2", "00", 960, 1080, 975, 375, 16},
            {"Txt1(0)", K::Custom, "Frame2", "00", 960, 480, 975, 375, 13},
            {"UD1(0)", K::SpinButton, "Frame2", "", 1920, 480, 255, 375, 14},
            {"UD1(1)", K::SpinButton, "Frame2", "", 1920, 1080, 255, 375, 17},
            {"UD1(2)", K::SpinButton, "Frame2", "", 1920, 1680, 255, 375, 20},
            //: Label in front of the seconds field: two or three letters and a colon.
            {"Lbl1(2)", K::Label, "Frame2", QT_TRANSLATE_NOOP("MainWindow", "&SS:"), 360, 1725, 375, 240, 18},
            //: Label in front of the minutes field: two or three letters and a colon.
            {"Lbl1(1)", K::Label, "Frame2", QT_TRANSLATE_NOOP("MainWindow", "&MM:"), 360, 1125, 435, 240, 15},
            //: Label in front of the hours field: two or three letters and a colon.
            {"Lbl1(0)", K::Label, "Frame2", QT_TRANSLATE_NOOP("MainWindow", "&HH:"), 360, 525, 405, 240, 12},
            //: Button that ends the program; about 9 characters fit.
            {"CmdExit", K::PushButton, "", QT_TRANSLATE_NOOP("MainWindow", "E&xit"), 11880, 4320, 1215, 375,
             22},
            //: Title of the frame with the two actions to choose from.
            {"Frame1", K::Frame, "", QT_TRANSLATE_NOOP("MainWindow", "Choose Action"), 480, 480, 9615, 2415,
             0},
            {"TxtMText", K::MultiLineTextBox, "Frame1", "", 2760, 2280, 6495, 1575, 9},
            {"TxtMTitle", K::TextBox, "Frame1", "", 2760, 1680, 6495, 375, 7},
            //: Button that opens the file dialog to pick the program; about 9 characters fit.
            {"CmdPrg", K::PushButton, "Frame1", QT_TRANSLATE_NOOP("MainWindow", "B&rowse..."), 8040, 1080,
             1215, 375, 4},
            {"TxtPrg", K::TextBox, "Frame1", "", 2160, 1080, 5655, 375, 3},
            {"OpDM", K::OptionButton, "Frame1", QT_TRANSLATE_NOOP("MainWindow", "&Display a Message"), 360,
             1680, 3615, 375, 5},
            {"OpSP", K::OptionButton, "Frame1", QT_TRANSLATE_NOOP("MainWindow", "S&tart a Program"), 360, 480,
             3135, 375, 1},
            //: Label left of the message text field; about 14 characters fit.
            {"LblMText", K::Label, "Frame1", QT_TRANSLATE_NOOP("MainWindow", "Mess&age Text :"), 960, 2280,
             1605, 240, 8},
            //: Label left of the message title field; about 14 characters fit.
            {"LblMTitle", K::Label, "Frame1", QT_TRANSLATE_NOOP("MainWindow", "M&essage Title :"), 960, 1680,
             1620, 240, 6},
            //: Label left of the program path field; about 10 characters fit.
            {"LblPrg", K::Label, "Frame1", QT_TRANSLATE_NOOP("MainWindow", "&Program :"), 960, 1080, 1020,
             240, 2},
            {"Lbl", K::Label, "", QT_TRANSLATE_NOOP("MainWindow", "Time Remaining For Task "), 480, 5040,
             2760, 240, 10},
    };
    return table;
}
