/*
 * Starts Windows processes without waiting for them, and turns system error codes into UTF-8 text.
 * Both public starters build a wide command line and hand it to start. start calls CreateProcessW,
 * closes the returned handles at once, and on failure throws std::runtime_error with errorText of
 * the last error. startProgram quotes each part with quotedArgument so the child's C runtime
 * parses it back unchanged. startCommandLine passes its line through as given.
 */
#include "Win32Process.h"

#include <windows.h>

#include <stdexcept>

namespace win32 {

std::string toUtf8(const std::wstring &text)
{
    if (text.empty())
        return {};
    // The first call asks for the byte count and the second fills a buffer of exactly that size; a
    // size of zero leaves the result empty.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    return bytes;
}

std::string errorText(unsigned long code)
{
    wchar_t *buffer = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in buffer, which
    // LocalFree releases below; IGNORE_INSERTS leaves placeholders as written.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                                | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    std::wstring text = length ? std::wstring(buffer, length) : std::wstring();
    LocalFree(buffer);
    // System messages end in a line break, trimmed here with any trailing blanks; a code the
    // system cannot describe gives, for example, "error 1234".
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    if (text.empty())
        return "error " + std::to_string(code);
    return toUtf8(text);
}

namespace {

// `application` null: the system takes the program from the line's first word.
void start(const wchar_t *application, const std::wstring &commandLine, const std::wstring &workingFolder,
           bool hidden, const std::wstring &named)
{
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    // STARTF_USESHOWWINDOW makes the child use wShowWindow for its first window.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = hidden ? SW_HIDE : SW_SHOWNORMAL;
    PROCESS_INFORMATION process {};

    // CreateProcessW may write into the command line it is given.
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    // The copy is NUL-terminated and writable, as CreateProcessW requires.
    line.push_back(L'\0');
    // When hidden, CREATE_NO_WINDOW keeps a console program from getting a visible console window.
    const DWORD flags = hidden ? CREATE_NO_WINDOW : 0;
    if (!CreateProcessW(application, line.data(), nullptr, nullptr, FALSE, flags, nullptr,
                        workingFolder.empty() ? nullptr : workingFolder.c_str(), &startup, &process)) {
        // The error is read first, before anything else can overwrite the thread's last error.
        const DWORD error = GetLastError();
        throw std::runtime_error("Cannot start \"" + toUtf8(named) + "\": " + errorText(error));
    }
    // Not waited for: the program runs on by itself.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

}  // namespace

void startCommandLine(const std::wstring &commandLine, const std::wstring &workingFolder, bool hidden)
{
    start(nullptr, commandLine, workingFolder, hidden, commandLine);
}

void startProgram(const std::wstring &program, const std::vector<std::wstring> &arguments,
                  const std::wstring &workingFolder, bool hidden)
{
    // An empty program is reported as a missing file before any system call is made.
    if (program.empty())
        throw std::runtime_error("Cannot start \"\": " + errorText(ERROR_FILE_NOT_FOUND));
    // The quoted program goes first so the child's argv[0] is its own path; passing the
    // application name separately means the system does not search for the file.
    std::wstring line = quotedArgument(program);
    for (const std::wstring &argument : arguments)
        line += L' ' + quotedArgument(argument);
    start(program.c_str(), line, workingFolder, hidden, program);
}

std::wstring quotedArgument(const std::wstring &argument)
{
    // Text with no blanks, tabs, line ends or quotes goes out unchanged; empty text becomes "" so
    // that it still counts as an argument.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count as escapes only before a quote.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    quoted += L'"';
    return quoted;
}

}  // namespace win32
