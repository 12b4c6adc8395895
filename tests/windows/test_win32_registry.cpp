// The registry reader of the System Info button against the real registry
// of a Wine prefix, whose values registry_values.bat made with reg.

#include "SysInfoLookup.h"
#include "Win32Registry.h"
#include "check.h"

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

const std::string kValues = "SOFTWARE\\Orvik Tests\\Values";

// The real registry, watched: which rights each open asks for, that every key
// opened is closed once, and that a handle given to the reader cannot write.
class WatchedRegistry : public Registry {
public:
    std::int32_t openKey(std::uint32_t root, const std::string &keyPath, std::uint32_t options,
                         std::uint32_t access, std::uintptr_t &handle) override
    {
        masks.push_back(access);
        const std::int32_t status = real.openKey(root, keyPath, options, access, handle);
        if (status == reg::NoError)
            ++open[handle];
        return status;
    }
    std::int32_t queryValue(std::uintptr_t handle, const std::string &valueName, std::uint32_t &type,
                            char *data, std::uint32_t &size) override
    {
        return real.queryValue(handle, valueName, type, data, size);
    }
    std::int32_t closeKey(std::uintptr_t handle) override
    {
        if (open.count(handle)) {
            static const char probe[] = "x";
            writeStatus.push_back(RegSetValueExA(reinterpret_cast<HKEY>(handle), "OrvikProbe", 0, REG_SZ,
                                                 reinterpret_cast<const BYTE *>(probe), sizeof probe));
            if (--open[handle] == 0)
                open.erase(handle);
            const std::int32_t status = real.closeKey(handle);
            if (status == reg::NoError)
                ++closed;
            return status;
        }
        return real.closeKey(handle);
    }

    WindowsRegistry real;
    std::vector<std::uint32_t> masks;
    std::map<std::uintptr_t, int> open;  // opened and not yet closed
    std::vector<long> writeStatus;       // a write tried on each handle before its close
    int closed = 0;
};

enum class Read { False, True, Throws };

struct Case {
    const char *name;
    std::string keyPath;
    std::string valueName;
    std::string textBefore;
    Read read;
    std::string textAfter;
};

std::string characters(std::size_t count)
{
    std::string text;
    while (text.size() < count)
        text += "0123456789ABCDEF";
    return text.substr(text.size() - count);
}

}  // namespace

int wmain()
{
    const std::string tool = "C:\\Tools\\msinfo32.exe";
    const std::vector<Case> cases = {
            {"text with its NUL", kValues, "Text", "", Read::True, tool},
            {"text without a NUL", kValues, "TextNoNul", "", Read::True, tool},
            {"expandable text is no text we use", kValues, "Expand", "kept", Read::True, "kept"},
            {"number 1", kValues, "One", "", Read::True, "&h001"},
            {"number 300", kValues, "ThreeHundred", "", Read::True, "&h012C"},
            {"number with a high byte", kValues, "HighByte", "", Read::True, "&hA00FF"},
            {"digits follow what the text held", kValues, "One", "7", Read::True, "&h7001"},
            {"1023 characters fit with their NUL", kValues, "Fits", "", Read::True, characters(1023)},
            {"larger than the buffer", kValues, "Large", "stale", Read::False, ""},
            {"missing value", kValues, "Nothing", "stale", Read::False, ""},
            {"missing key", "SOFTWARE\\Orvik Tests\\Missing", "Text", "stale", Read::False, ""},
            {"value of no bytes", kValues, "Empty", "", Read::Throws, ""},
    };

    // reg always stores a text with its NUL (its import adds one too), so the
    // one without is stored here. The system also adds the NUL of a text that
    // is followed by one, so this text is followed by another character.
    {
        const std::wstring text = L"C:\\Tools\\msinfo32.exe";
        const std::wstring followed = text + L"!";
        HKEY key = nullptr;
        RegCreateKeyExA(HKEY_LOCAL_MACHINE, kValues.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr);
        RegSetValueExW(key, L"TextNoNul", 0, REG_SZ, reinterpret_cast<const BYTE *>(followed.data()),
                       static_cast<DWORD>(text.size() * sizeof(wchar_t)));
        RegCloseKey(key);
    }
    // The two text values differ only in their stored NUL.
    for (const auto &[valueName, size] : {std::pair {"Text", 22}, std::pair {"TextNoNul", 21}}) {
        WindowsRegistry registry;
        std::uintptr_t key = 0;
        registry.openKey(reg::LocalMachine, kValues, 0, reg::ReadAccess, key);
        std::uint32_t type = 0;
        char data[64];
        std::uint32_t bytes = sizeof data;
        registry.queryValue(key, valueName, type, data, bytes);
        registry.closeKey(key);
        check::equal(std::string(valueName) + ": stored bytes", bytes, size);
    }

    for (const Case &c : cases) {
        WatchedRegistry registry;
        std::string text = c.textBefore;
        Read read = Read::False;
        try {
            read = sysinfo::getKeyValue(registry, reg::LocalMachine, c.keyPath, c.valueName, text)
                    ? Read::True
                    : Read::False;
        } catch (const std::invalid_argument &) {
            read = Read::Throws;
        }
        const std::string name = c.name;
        check::equal(name + ": result", static_cast<int>(read), static_cast<int>(c.read));
        if (c.read != Read::Throws)
            check::equal(name + ": text", text, c.textAfter);
        check::equal(name + ": opens", static_cast<long long>(registry.masks.size()), 1);
        check::equal(name + ": rights asked", registry.masks.empty() ? 0 : registry.masks[0], 0x20019);
        check::that(registry.open.empty(), name + ": key left open");
        const bool opened = c.keyPath == kValues;
        check::equal(name + ": keys closed", registry.closed, opened ? 1 : 0);
        for (const long status : registry.writeStatus)
            check::equal(name + ": a write through the reader's key", status, ERROR_ACCESS_DENIED);
    }
    return check::finish();
}
