#pragma once

// The Windows side of starting programs: plain C++ over CreateProcessW,
// shared by the Windows build and its tests under Wine.

#ifdef _WIN32

#include <string>

namespace win32 {

// Starts `commandLine` as Windows reads a command line: its first word, in
// quotes when it holds blanks, is the program and the rest is handed to it.
// Hidden runs a console program without a console window; otherwise the
// window is shown normally and activated. Does not wait. An empty
// `workingFolder` keeps the caller's. Throws std::runtime_error, with a UTF-8
// description, when the program cannot be started.
void startCommandLine(const std::wstring &commandLine, const std::wstring &workingFolder,
                      bool hidden);

// The system's description of an error code, in UTF-8, without its line end.
std::string errorText(unsigned long code);

}  // namespace win32

#endif
