/*
 * Thin wrappers over GetFileAttributesW and GetShortPathNameW that turn every failure into false
 * or an empty string rather than an error.
 */
#include "Win32Files.h"

#include <windows.h>

namespace win32 {

bool isNormalFile(const std::wstring &path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    constexpr DWORD excluded =
            FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DEVICE;
    // Device entries are excluded as well.
    return (attributes & excluded) == 0;
}

std::wstring shortPath(const std::wstring &path)
{
    // The size asked first includes the terminating NUL; the copy's does not.
    const DWORD size = GetShortPathNameW(path.c_str(), nullptr, 0);
    if (size == 0)
        return {};
    std::wstring result(size, L'\0');
    const DWORD length = GetShortPathNameW(path.c_str(), result.data(), size);
    // A length not below the buffer size means the path did not fit, for instance because it grew
    // between the two calls, so the result is dropped.
    if (length == 0 || length >= size)
        return {};
    result.resize(length);
    return result;
}

}  // namespace win32
