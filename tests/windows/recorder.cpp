// Stands in for a started program: writes how it was started (its own path,
// its command line, its working folder and whether it holds the handle named
// by ORVIK_PROBE_HANDLE, one per line, UTF-8) to the file named by
// ORVIK_RECORD, after ORVIK_RECORD_DELAY milliseconds when that is set, and
// ends with ORVIK_EXIT_CODE when that is set. The record appears whole: it is
// written beside and then renamed.

#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

std::wstring variable(const wchar_t *name)
{
    wchar_t value[4096];
    const DWORD length = GetEnvironmentVariableW(name, value, 4096);
    return length > 0 && length < 4096 ? std::wstring(value, length) : std::wstring();
}

std::string utf8(const std::wstring &text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), size, nullptr, nullptr);
    bytes.pop_back();
    return bytes;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    const std::wstring record = variable(L"ORVIK_RECORD");
    if (record.empty())
        return 2;
    if (const std::wstring delay = variable(L"ORVIK_RECORD_DELAY"); !delay.empty())
        Sleep(static_cast<DWORD>(std::wcstoul(delay.c_str(), nullptr, 10)));

    wchar_t module[MAX_PATH];
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    wchar_t folder[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, folder);
    // The probe is a pipe end of the test's, made inheritable: a process
    // that received it holds a pipe under that number.
    std::string probe = "no probe";
    if (const std::wstring value = variable(L"ORVIK_PROBE_HANDLE"); !value.empty()) {
        const auto handle = reinterpret_cast<HANDLE>(std::wcstoull(value.c_str(), nullptr, 10));
        DWORD flags = 0;
        probe = GetHandleInformation(handle, &flags) && GetFileType(handle) == FILE_TYPE_PIPE
                ? "probe inherited"
                : "probe absent";
    }
    const std::string text =
            utf8(module) + "\n" + utf8(GetCommandLineW()) + "\n" + utf8(folder) + "\n" + probe + "\n";

    const std::wstring partial = record + L".part";
    HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 3;
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    if (!MoveFileExW(partial.c_str(), record.c_str(), MOVEFILE_REPLACE_EXISTING))
        return 4;
    const std::wstring exitCode = variable(L"ORVIK_EXIT_CODE");
    return exitCode.empty() ? 0 : static_cast<int>(std::wcstoul(exitCode.c_str(), nullptr, 10));
}
