// Prints what the system was told of a top-level window's frame: the window
// style bits that give its buttons and border, one word each, for the window
// whose title is the argument. Ends with 1 when there is no such window.

#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2)
        return 2;
    const HWND window = FindWindowW(nullptr, argv[1]);
    if (!window)
        return 1;
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const struct {
        LONG_PTR bit;
        const char *name;
    } bits[] = {
            {WS_CAPTION, "caption"},         {WS_SYSMENU, "sysmenu"},       {WS_MINIMIZEBOX, "minimize"},
            {WS_MAXIMIZEBOX, "maximize"},    {WS_THICKFRAME, "thickframe"}, {WS_DLGFRAME, "dlgframe"},
    };
    for (const auto &bit : bits)
        if ((style & bit.bit) == bit.bit)
            std::printf("%s\n", bit.name);
    return 0;
}
