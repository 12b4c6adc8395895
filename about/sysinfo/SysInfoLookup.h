#pragma once

#include "Registry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// How the System Info button finds its tool, in plain C++ over the Registry
// interface: the Qt build and the Windows backend's tests under Wine run this
// same code. Texts are 8-bit, in the system code page, as the registry gives them.
namespace sysinfo {

// The tool's full path, started as it stands.
inline const std::string kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline const std::string kToolValue = "PATH";
// Failing that, the folder that holds it.
inline const std::string kFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline const std::string kFolderValue = "MSINFO";
inline const std::string kToolFile = "\\MSINFO32.EXE";

constexpr std::uint32_t kBufferSize = 1024;

// Reads one value as text. True when the key opened and the value was read,
// whatever its type: text as it is, a number as "&h" and its hexadecimal
// digits appended to what `valueText` held, any other type leaves `valueText`
// alone. False, with `valueText` emptied, otherwise (a value over 1024 bytes
// included). Throws std::invalid_argument for a value of no bytes. The key is
// opened for reading only and closed on every way out.
bool getKeyValue(Registry &registry, std::uint32_t root, const std::string &keyPath,
                 const std::string &valueName, std::string &valueText);

// Whether a path names an ordinary file (no folder, hidden or system entry).
using NormalFileTest = std::function<bool(const std::string &path)>;

// How the tool is started: the first place's text is a whole command line,
// started as it stands; the second place's is exactly the file to start,
// blanks and all, which no command line may read otherwise.
struct Tool {
    std::string text;
    bool isFile = false;

    bool operator==(const Tool &) const = default;
};

// The first place's text, or else the second place's folder with
// "\MSINFO32.EXE" when that is an ordinary file. Nothing when neither place
// gives one. Errors of the reads and of `isNormalFile` pass through.
std::optional<Tool> findTool(Registry &registry, const NormalFileTest &isNormalFile);

}  // namespace sysinfo
