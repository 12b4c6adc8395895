#pragma once

// The code page of cmd.exe, which reads AppFile.bat: plain C++, shared by the
// Windows build (the batch file's line and its writing) and its tests under Wine.

#include <string>

namespace win32 {

// The code page cmd.exe reads batch files in: that of its new console, the
// OEM code page, not the ANSI one of the rest of the system.
unsigned interpreterCodePage();

// True when the interpreter reads `text` back exactly from its code page.
bool interpreterCanRead(const std::wstring &text);

// The characters of `text` that the interpreter's code page cannot hold,
// each once, in the order they first appear (a surrogate pair counts as
// one character). Empty when the whole text can be written.
std::wstring unreadableCharacters(const std::wstring &text);

// `text` in the interpreter's code page. Throws std::runtime_error, naming
// the characters that code page cannot hold, rather than let the
// interpreter read some other text.
std::string toInterpreterCodePage(const std::wstring &text);

}  // namespace win32
