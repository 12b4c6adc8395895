#pragma once

// The Windows side of the file-exists search: plain C++ over the file
// attributes, shared by the Windows build and its tests under Wine.

#include <string>

namespace win32 {

// True when `path` names an ordinary file: not a folder, not hidden, not a
// system file. Anything that cannot be looked at counts as absent.
bool isNormalFile(const std::wstring &path);

}  // namespace win32
