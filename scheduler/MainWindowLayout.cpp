#include "MainWindowLayout.h"

const QList<ControlSpec> &mainWindowLayout()
{
    using K = ControlKind;
    // The period fields (Custom) are the window's own PeriodField.
    static const QList<ControlSpec> table {
            {"CmdOK", K::PushButton, "", "&OK", 11880, 3720, 1215, 375, 21},
            {"Frame2", K::Frame, "", "Period", 10560, 480, 2535, 2415, 11},
            {"Txt1(2)", K::Custom, "Frame2", "30", 960, 1680, 975, 375, 19},
            {"Txt1(1)", K::Custom, "Frame2", "00", 960, 1080, 975, 375, 16},
            {"Txt1(0)", K::Custom, "Frame2", "00", 960, 480, 975, 375, 13},
            {"UD1(0)", K::SpinButton, "Frame2", "", 1920, 480, 255, 375, 14},
            {"UD1(1)", K::SpinButton, "Frame2", "", 1920, 1080, 255, 375, 17},
            {"UD1(2)", K::SpinButton, "Frame2", "", 1920, 1680, 255, 375, 20},
            {"Lbl1(2)", K::Label, "Frame2", "&SS:", 360, 1725, 375, 240, 18},
            {"Lbl1(1)", K::Label, "Frame2", "&MM:", 360, 1125, 435, 240, 15},
            {"Lbl1(0)", K::Label, "Frame2", "&HH:", 360, 525, 405, 240, 12},
            {"CmdExit", K::PushButton, "", "E&xit", 11880, 4320, 1215, 375, 22},
            {"Frame1", K::Frame, "", "Choose Action", 480, 480, 9615, 2415, 0},
            {"TxtMText", K::MultiLineTextBox, "Frame1", "", 2760, 2280, 6495, 1575, 9},
            {"TxtMTitle", K::TextBox, "Frame1", "", 2760, 1680, 6495, 375, 7},
            {"CmdPrg", K::PushButton, "Frame1", "B&rowse...", 8040, 1080, 1215, 375, 4},
            {"TxtPrg", K::TextBox, "Frame1", "", 2160, 1080, 5655, 375, 3},
            {"OpDM", K::OptionButton, "Frame1", "&Display a Message", 360, 1680, 3615, 375, 5},
            {"OpSP", K::OptionButton, "Frame1", "S&tart a Program", 360, 480, 3135, 375, 1},
            {"LblMText", K::Label, "Frame1", "Mess&age Text :", 960, 2280, 1605, 240, 8},
            {"LblMTitle", K::Label, "Frame1", "M&essage Title :", 960, 1680, 1620, 240, 6},
            {"LblPrg", K::Label, "Frame1", "&Program :", 960, 1080, 1020, 240, 2},
            {"Lbl", K::Label, "", "Time Remaining For Task ", 480, 5040, 2760, 240, 10},
    };
    return table;
}
