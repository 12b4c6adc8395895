/*
 * Converts wide text to the command interpreter's OEM code page and checks that nothing is lost on
 * the way. The one test, encode, converts with best-fit mapping off, rejects any use of the
 * default character, then decodes the bytes and compares them with the input. The three public
 * functions all rest on that test: unreadableCharacters reruns it one character at a time after
 * the whole text has failed, and toInterpreterCodePage uses that result for its exception message.
 */
#include "Win32CodePage.h"

#include "Win32Process.h"

#include <windows.h>

#include <stdexcept>

namespace win32 {

namespace {

// False when `text` does not survive the trip through `codePage` unchanged.
bool encode(unsigned codePage, const std::wstring &text, std::string &bytes)
{
    bytes.clear();
    if (text.empty())
        return true;
    const int length = static_cast<int>(text.size());
    // UTF-8 takes no best-fit flag and reports no default character.
    const bool utf8 = codePage == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(codePage, flags, text.data(), length, nullptr, 0, nullptr,
                                         utf8 ? nullptr : &usedDefault);
    // A zero size means the conversion failed; usedDefault means some character had no mapping and
    // would have been replaced.
    if (size <= 0 || usedDefault)
        return false;
    bytes.resize(static_cast<size_t>(size));
    WideCharToMultiByte(codePage, flags, text.data(), length, bytes.data(), size, nullptr, nullptr);
    // The round trip catches text that encodes without a default character yet reads back
    // differently; a decoding error or a length change gives false.
    std::wstring back(text.size(), L'\0');
    const int backSize =
            MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, back.data(), length);
    return backSize == length && back == text;
}

}  // namespace

unsigned interpreterCodePage()
{
    return GetOEMCP();
}

bool interpreterCanRead(const std::wstring &text)
{
    std::string bytes;
    return encode(interpreterCodePage(), text, bytes);
}

std::wstring unreadableCharacters(const std::wstring &text)
{
    const unsigned codePage = interpreterCodePage();
    std::string bytes;
    // The per-character scan runs only after the whole text has failed, so readable text costs one
    // conversion.
    if (encode(codePage, text, bytes))
        return {};
    std::wstring found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A high surrogate with its low half is tested as one character; a lone one at the end is
        // tested alone. Example: "aéaé" in a code page without é gives "é".
        const std::size_t length = (IS_HIGH_SURROGATE(text[i]) && i + 1 < text.size()) ? 2 : 1;
        const std::wstring character = text.substr(i, length);
        i += length - 1;
        if (found.find(character) != std::wstring::npos || encode(codePage, character, bytes))
            continue;
        found += character;
    }
    return found;
}

std::string toInterpreterCodePage(const std::wstring &text)
{
    const unsigned codePage = interpreterCodePage();
    std::string bytes;
    if (encode(codePage, text, bytes))
        return bytes;
    // The message names each unreadable character once, in UTF-8, together with the code page
    // number.
    throw std::runtime_error("the command interpreter cannot read the characters \""
                             + toUtf8(unreadableCharacters(text)) + "\" in its code page ("
                             + std::to_string(codePage) + ")");
}

}  // namespace win32
