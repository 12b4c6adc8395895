// Prints what the system was told of a top-level window's frame: the window
// style bits that give its buttons and border, one word each, for the window
// whose title is the argument. Ends with 1 when there is no such window.
//
//   window_style.exe TITLE          the first window of that title
//   window_style.exe --all TITLE    every visible one, a line each: its
//                                   rectangle on the screen, then the words,
//                                   "owned" when another window owns it
//   window_style.exe --cursor       the pointer's cursor: its handle, then
//                                   hand, arrow or other
//   window_style.exe --active       the title of the foreground window, and
//                                   of the active and focused windows of its
//                                   thread, a line each
//   window_style.exe --texts TITLE  the texts of the visible controls of the
//                                   first visible window whose title begins
//                                   with TITLE, a line each

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string words(HWND window)
{
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR extended = GetWindowLongPtrW(window, GWL_EXSTYLE);
    const struct {
        LONG_PTR bit;
        const char *name;
    } bits[] = {
            {WS_CAPTION, "caption"},      {WS_SYSMENU, "sysmenu"},       {WS_MINIMIZEBOX, "minimize"},
            {WS_MAXIMIZEBOX, "maximize"}, {WS_THICKFRAME, "thickframe"}, {WS_DLGFRAME, "dlgframe"},
            {WS_BORDER, "border"},        {WS_POPUP, "popup"},
    };
    std::string said;
    for (const auto &bit : bits)
        if ((style & bit.bit) == bit.bit)
            said += std::string(said.empty() ? "" : " ") + bit.name;
    if (extended & WS_EX_TOOLWINDOW)
        said += " toolwindow";
    if (extended & WS_EX_APPWINDOW)
        said += " appwindow";
    if (extended & WS_EX_TOPMOST)
        said += " topmost";
    return said;
}

std::string utf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.pop_back();
    return bytes;
}

std::string title(HWND window)
{
    wchar_t text[512] = L"";
    if (window)
        GetWindowTextW(window, text, 512);
    return window ? "\"" + utf8(text) + "\"" : "none";
}

struct Search {
    const wchar_t *title;
    int found;
};

BOOL CALLBACK printOne(HWND window, LPARAM context)
{
    auto *search = reinterpret_cast<Search *>(context);
    wchar_t text[512];
    if (!IsWindowVisible(window) || GetWindowTextW(window, text, 512) <= 0
        || wcscmp(text, search->title) != 0)
        return TRUE;
    RECT r;
    GetWindowRect(window, &r);
    std::printf("%ld %ld %ld %ld %s%s\n", r.left, r.top, r.right - r.left, r.bottom - r.top,
                words(window).c_str(), GetWindow(window, GW_OWNER) ? " owned" : "");
    ++search->found;
    return TRUE;
}

BOOL CALLBACK printText(HWND control, LPARAM)
{
    if (!IsWindowVisible(control))
        return TRUE;
    // WM_GETTEXT crosses processes where GetWindowText does not.
    static wchar_t text[1 << 16];
    text[0] = L'\0';
    SendMessageTimeoutW(control, WM_GETTEXT, sizeof text / sizeof *text, reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 2000, nullptr);
    if (text[0])
        std::printf("%s\n", utf8(text).c_str());
    return TRUE;
}

BOOL CALLBACK printTextsOfOne(HWND window, LPARAM context)
{
    auto *search = reinterpret_cast<Search *>(context);
    wchar_t text[512];
    if (!IsWindowVisible(window) || GetWindowTextW(window, text, 512) <= 0
        || wcsncmp(text, search->title, wcslen(search->title)) != 0)
        return TRUE;
    EnumChildWindows(window, printText, 0);
    ++search->found;
    return FALSE;
}

}  // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc == 2 && wcscmp(argv[1], L"--cursor") == 0) {
        CURSORINFO info {};
        info.cbSize = sizeof info;
        if (!GetCursorInfo(&info))
            return 1;
        // Wine keeps a process's system cursors apart from another's: the
        // handle tells one shape from another, the name only where shared.
        const char *name = info.hCursor == LoadCursorW(nullptr, IDC_HAND) ? "hand"
                : info.hCursor == LoadCursorW(nullptr, IDC_ARROW)         ? "arrow"
                                                                          : "other";
        std::printf("%p %s\n", static_cast<void *>(info.hCursor), name);
        return 0;
    }
    if (argc == 2 && wcscmp(argv[1], L"--active") == 0) {
        const HWND foreground = GetForegroundWindow();
        GUITHREADINFO thread {};
        thread.cbSize = sizeof thread;
        GetGUIThreadInfo(foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0, &thread);
        std::printf("foreground %s\nactive %s\nfocus %s\n", title(foreground).c_str(),
                    title(thread.hwndActive).c_str(),
                    title(thread.hwndFocus ? GetAncestor(thread.hwndFocus, GA_ROOT) : nullptr).c_str());
        return 0;
    }
    if (argc == 3 && wcscmp(argv[1], L"--texts") == 0) {
        Search search {argv[2], 0};
        EnumWindows(printTextsOfOne, reinterpret_cast<LPARAM>(&search));
        return search.found ? 0 : 1;
    }
    if (argc == 3 && wcscmp(argv[1], L"--all") == 0) {
        Search search {argv[2], 0};
        EnumWindows(printOne, reinterpret_cast<LPARAM>(&search));
        return search.found ? 0 : 1;
    }
    if (argc != 2)
        return 2;
    const HWND window = FindWindowW(nullptr, argv[1]);
    if (!window)
        return 1;
    const std::string said = words(window);
    for (std::size_t start = 0; start < said.size();) {
        const std::size_t end = std::min(said.find(' ', start), said.size());
        std::printf("%s\n", said.substr(start, end - start).c_str());
        start = end + 1;
    }
    return 0;
}
