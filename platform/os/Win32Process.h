#pragma once

// The Windows side of starting programs: plain C++ over CreateProcessW,
// shared by the Windows build and its tests under Wine. Every start here
// hands the new process none of our handles: it gets standard handles of
// its own (a hidden console program those of its new console).

#include <string>
#include <vector>

namespace win32 {

// Starts `commandLine` as Windows reads a command line: its first word, in
// quotes when it holds blanks, is the program and the rest is handed to it.
// Hidden runs a console program without a console window; otherwise the
// window is shown normally and activated. Does not wait. An empty
// `workingFolder` keeps the caller's. Throws std::runtime_error, with a UTF-8
// description, when the program cannot be started.
void startCommandLine(const std::wstring &commandLine, const std::wstring &workingFolder, bool hidden);

// Starts exactly the file `program` (a full path; no search, no guessing at
// blanks) with `arguments`, as startCommandLine does otherwise.
void startProgram(const std::wstring &program, const std::vector<std::wstring> &arguments,
                  const std::wstring &workingFolder, bool hidden);

// `argument` written so that the C runtime's command-line parser gives it
// back unchanged: in quotes when needed, with backslashes before a quote
// doubled.
std::wstring quotedArgument(const std::wstring &argument);

// The system's description of an error code, in UTF-8, without its line end.
std::string errorText(unsigned long code);

std::string toUtf8(const std::wstring &text);

}  // namespace win32
