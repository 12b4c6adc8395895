#pragma once

// The Windows side of AppFile.bat: the line it holds and the command line
// that has the system's interpreter run it. Plain C++, shared by the Windows
// build and its tests under Wine.

#include <string>

namespace win32 {

// The one line of the batch file that starts `program`: the path in double
// quotes, each "%" doubled. The interpreter expands %...% even inside quotes,
// so only a doubled "%" leaves the file name as it is.
std::wstring batchLine(const std::wstring &program);

#ifdef _WIN32
// The system folder's cmd.exe running `batchFile` (a full path): without
// AutoRun commands (/d), with "!" kept as it is (/v:off). The doubled outer
// quotes are the ones cmd strips, so blanks, "&" and parentheses in the
// folder reach it unharmed. Throws std::runtime_error when the system folder
// is unknown.
std::wstring batchCommandLine(const std::wstring &batchFile);
#endif

}  // namespace win32
