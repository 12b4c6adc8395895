#pragma once

// The Windows side of AppFile.bat: the line it holds, the bytes that carry
// it, and its hidden run by the system's cmd.exe, watched for the
// interpreter's own failure to start the program. Plain C++, shared by the
// Windows build and its tests under Wine.

#include "Win32CodePage.h"
#include "Win32Files.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace win32 {

// The one line of the batch file that starts `program`: the path in double
// quotes, each "%" doubled. The interpreter expands %...% even inside quotes,
// so only a doubled "%" leaves the file name as it is.
std::wstring batchLine(const std::wstring &program);

// The longest program path, in characters, that cmd.exe starts from a batch
// file's line: MAX_PATH less the terminating NUL and one more (a path of 259
// characters is "not recognised").
inline constexpr std::size_t kMaxProgramPath = 258;

// A program path that the interpreter cannot read, by any of its names.
class UnreadablePath : public std::runtime_error {
public:
    UnreadablePath(const std::wstring &program, const std::wstring &characters);
    std::wstring program;
    // The characters of its path outside the interpreter's code page.
    std::wstring characters;
};

using ShortPathLookup = std::wstring (*)(const std::wstring &path);

// The name the batch file gives cmd.exe for `program`: the path itself
// where the interpreter's code page holds it; otherwise, for a full path,
// its short (8.3) name where the file system keeps one that the code page
// holds (`lookup` finds it). Throws UnreadablePath where neither will do.
std::wstring interpreterPath(const std::wstring &program, ShortPathLookup lookup = shortPath);

// The whole content of the batch file that starts `program`: the line for
// its interpreterPath in the interpreter's code page, then CR LF. Throws
// UnreadablePath as interpreterPath does.
std::string batchFileBytes(const std::wstring &program, ShortPathLookup lookup = shortPath);

// Has the system folder's cmd.exe run `fileName` (a plain name such as
// "AppFile.bat") in `folder`, hidden, without waiting: without AutoRun
// commands (/d), with "!" kept as it is (/v:off). The file is named relative
// to its folder, the run's working folder, so no "%" of the folder's name
// reaches the interpreter's command line, where it would be expanded.
//
// Returns the read end of a pipe that says how the start went, in UTF-8:
// "starting\n" once the interpreter has started a program, or a line
// `Cannot start "<program>": <reason>` when it ended without starting one
// and failed; then the pipe ends. Read it with readReport; the caller closes
// it. Throws std::runtime_error when cmd.exe cannot be started.
void *runBatchHidden(const std::wstring &folder, const std::wstring &fileName, const std::wstring &program);

inline constexpr char kStarting[] = "starting\n";

// Appends to `said` what the report pipe holds now, without waiting for
// more. True once the pipe has ended.
bool readReport(void *pipe, std::string &said);

}  // namespace win32
