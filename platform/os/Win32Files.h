#pragma once

// The Windows side of the file-exists search and of short names: plain C++
// over the file system's calls, shared by the Windows build and its tests
// under Wine.

#include <string>

namespace win32 {

// True when `path` names an ordinary file: not a folder, not hidden, not a
// system file. Anything that cannot be looked at counts as absent.
bool isNormalFile(const std::wstring &path);

// The short (8.3) form of the existing `path`, as the file system keeps it:
// each component that has a short name replaced by it. A volume that keeps
// no short names gives the path back as it is. Empty when the path cannot
// be looked up.
std::wstring shortPath(const std::wstring &path);

}  // namespace win32
