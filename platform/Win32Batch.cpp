/*
 * Builds the batch file's one line and the command line that has the system folder's cmd.exe run
 * that file.
 */
#include "platform/Win32Batch.h"

#ifdef _WIN32
#include "platform/Win32Process.h"

#include <windows.h>

#include <stdexcept>
#endif

namespace win32 {

std::wstring batchLine(const std::wstring &program)
{
    std::wstring line = L"\"";
    for (const wchar_t c : program) {
        line += c;
        // So x%y.exe is written as "x%%y.exe", quotes included.
        if (c == L'%')
            line += L'%';
    }
    line += L'"';
    return line;
}

#ifdef _WIN32
std::wstring batchCommandLine(const std::wstring &batchFile)
{
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    // A result of MAX_PATH or more is the size the folder needs, so the buffer was too short.
    if (length == 0 || length >= MAX_PATH)
        throw std::runtime_error("Cannot find the command interpreter: " + errorText(GetLastError()));
    return L"\"" + std::wstring(folder, length) + L"\\cmd.exe\" /d /v:off /c \"\"" + batchFile
           + L"\"\"";
}
#endif

}  // namespace win32
