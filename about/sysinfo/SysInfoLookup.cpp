#include "SysInfoLookup.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace sysinfo {

namespace {

// The bytes of a value that count: a text stored with its terminating NUL
// loses it, one stored without keeps every byte.
std::string keptBytes(const std::vector<char> &buffer, std::uint32_t dataSize)
{
    if (dataSize == 0)
        throw std::invalid_argument("Invalid argument: the registry value holds no data");
    const std::size_t size = std::min<std::size_t>(dataSize, buffer.size());
    if (buffer[size - 1] == '\0')
        return std::string(buffer.data(), size - 1);
    return std::string(buffer.data(), size);
}

void convertValue(std::uint32_t type, const std::string &kept, std::string &valueText)
{
    static const char digits[] = "0123456789ABCDEF";
    switch (type) {
    case reg::TypeText: valueText = kept; break;
    case reg::TypeNumber:
        // Low byte first, so the last byte gives the leading digits; each
        // byte without leading zeros.
        for (auto i = kept.size(); i-- > 0;) {
            const auto byte = static_cast<unsigned char>(kept[i]);
            if (byte >= 16)
                valueText += digits[byte >> 4];
            valueText += digits[byte & 0xF];
        }
        valueText = "&h" + valueText;
        break;
    default: break;  // other types are not text we can use
    }
}

}  // namespace

bool getKeyValue(Registry &registry, std::uint32_t root, const std::string &keyPath,
                 const std::string &valueName, std::string &valueText)
{
    std::uintptr_t keyHandle = 0;
    bool read = false;
    try {
        if (registry.openKey(root, keyPath, 0, reg::ReadAccess, keyHandle) == reg::NoError) {
            std::vector<char> dataBuffer(kBufferSize, '\0');
            std::uint32_t dataSize = kBufferSize;
            std::uint32_t dataType = 0;
            if (registry.queryValue(keyHandle, valueName, dataType, dataBuffer.data(), dataSize)
                == reg::NoError) {
                convertValue(dataType, keptBytes(dataBuffer, dataSize), valueText);
                read = true;
            }
        }
    } catch (...) {
        registry.closeKey(keyHandle);
        throw;
    }
    if (!read)
        valueText.clear();
    // Also called with 0 when the open failed; the registry just refuses that handle.
    registry.closeKey(keyHandle);
    return read;
}

std::optional<Tool> findTool(Registry &registry, const NormalFileTest &isNormalFile)
{
    std::string toolPath;
    if (getKeyValue(registry, reg::LocalMachine, kToolKey, kToolValue, toolPath))
        return Tool {toolPath, false};
    if (getKeyValue(registry, reg::LocalMachine, kFolderKey, kFolderValue, toolPath)) {
        std::string candidate = toolPath + kToolFile;
        if (isNormalFile(candidate))
            return Tool {std::move(candidate), true};
    }
    return std::nullopt;
}

}  // namespace sysinfo
