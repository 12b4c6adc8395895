#pragma once

// A small kit for the Windows-side tests that run under Wine: named checks
// that print what differed, a closing count, text conversions and the
// recorder that stands in for a started program.

#include <windows.h>

#include "Win32Process.h"

#include <cstdio>
#include <optional>
#include <string>

namespace check {

inline int passed = 0;
inline int failed = 0;

// The program's own conversion, so a test reads back what the program wrote.
inline std::string utf8(const std::wstring &text) { return win32::toUtf8(text); }

inline std::wstring fromUtf8(const std::string &bytes)
{
    if (bytes.empty())
        return {};
    const int size =
            MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), size);
    return wide;
}

// Between wide text and the system's 8-bit code page, as the registry's ANSI
// functions and the batch file use it.
inline std::wstring fromAnsi(const std::string &text)
{
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

inline std::string toAnsi(const std::wstring &text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    return bytes;
}

// Windows file names ignore case; the test paths are plain ASCII.
inline std::string lower(std::string text)
{
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

inline void that(bool ok, const std::string &what, const std::string &detail = {})
{
    if (ok) {
        ++passed;
        return;
    }
    ++failed;
    std::printf("FAIL: %s%s%s\n", what.c_str(), detail.empty() ? "" : ": ", detail.c_str());
    std::fflush(stdout);
}

inline void equal(const std::string &what, const std::string &actual, const std::string &expected)
{
    that(actual == expected, what, "got \"" + actual + "\", expected \"" + expected + "\"");
}

inline void equal(const std::string &what, long long actual, long long expected)
{
    that(actual == expected, what,
         "got " + std::to_string(actual) + ", expected " + std::to_string(expected));
}

inline int finish()
{
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

// The folder of this test program, where the recorder lies too.
inline std::wstring programFolder()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L'\\'));
}

// Removes `path` and everything below it, whatever their attributes.
inline void removeTree(const std::wstring &path)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring child = path + L"\\" + name;
            SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                removeTree(child);
            else
                DeleteFileW(child.c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(path.c_str());
}

// An empty folder of the given name beside the test program.
inline std::wstring freshFolder(const std::wstring &name)
{
    const std::wstring folder = programFolder() + L"\\" + name;
    removeTree(folder);
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

// A copy of the recorder at `path` (its folder is made as needed).
inline bool placeRecorder(const std::wstring &path)
{
    const std::wstring folder = path.substr(0, path.find_last_of(L'\\'));
    CreateDirectoryW(folder.c_str(), nullptr);
    return CopyFileW((programFolder() + L"\\orvik-win-recorder.exe").c_str(), path.c_str(), FALSE);
}

// What a recorder wrote to `record`, once it is there (within `seconds`).
struct Record {
    std::string program;
    std::string commandLine;
    std::string folder;
    std::string probe;
};

inline std::optional<Record> waitForRecord(const std::wstring &record, int seconds = 60)
{
    for (int waited = 0; waited < seconds * 10; ++waited) {
        HANDLE file = CreateFileW(record.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            char buffer[8192];
            DWORD read = 0;
            ReadFile(file, buffer, sizeof buffer, &read, nullptr);
            CloseHandle(file);
            const std::string text(buffer, read);
            Record result;
            const auto first = text.find('\n');
            const auto second = text.find('\n', first + 1);
            const auto third = text.find('\n', second + 1);
            const auto fourth = text.find('\n', third + 1);
            if (first == std::string::npos || second == std::string::npos || third == std::string::npos
                || fourth == std::string::npos)
                return result;
            result.program = text.substr(0, first);
            result.commandLine = text.substr(first + 1, second - first - 1);
            result.folder = text.substr(second + 1, third - second - 1);
            result.probe = text.substr(third + 1, fourth - third - 1);
            return result;
        }
        Sleep(100);
    }
    return std::nullopt;
}

// An inheritable handle that no started program should receive: the
// recorder says whether it holds it (ORVIK_PROBE_HANDLE).
inline void armProbe()
{
    static HANDLE read = nullptr;
    static HANDLE write = nullptr;
    if (write)
        return;
    SECURITY_ATTRIBUTES inheritable {sizeof inheritable, nullptr, TRUE};
    CreatePipe(&read, &write, &inheritable, 0);
    SetEnvironmentVariableW(L"ORVIK_PROBE_HANDLE",
                            std::to_wstring(reinterpret_cast<unsigned long long>(write)).c_str());
}

// Everything `pipe` says until it ends (within `seconds`), or nothing.
template <typename Read>
std::optional<std::string> readUntilEnd(void *pipe, Read read, int seconds = 60)
{
    std::string said;
    for (int waited = 0; waited < seconds * 20; ++waited) {
        if (read(pipe, said))
            return said;
        Sleep(50);
    }
    return std::nullopt;
}

inline bool exists(const std::wstring &path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace check
