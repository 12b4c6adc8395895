// The System Info lookup and start against the real registry and file system
// of a Wine prefix: the two places, the "normal files only" test of the
// second, the first place's text started as a whole command line and the
// second place's file started as exactly that file.

#include "SysInfoLookup.h"
#include "Win32Files.h"
#include "Win32Process.h"
#include "Win32Registry.h"
#include "check.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// Counts the opens, to see which places a click consults.
class CountingRegistry : public WindowsRegistry {
public:
    std::int32_t openKey(std::uint32_t root, const std::string &keyPath, std::uint32_t options,
                         std::uint32_t access, std::uintptr_t &handle) override
    {
        ++opens;
        return WindowsRegistry::openKey(root, keyPath, options, access, handle);
    }
    int opens = 0;
};

void removeKey(const std::string &path)
{
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, path.c_str());
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, path.c_str());
}

void setText(const std::string &path, const std::string &name, const std::string &text)
{
    HKEY key = nullptr;
    RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE *>(text.c_str()),
                   static_cast<DWORD>(text.size() + 1));
    RegCloseKey(key);
}

// What the two places hold (nothing: the key is absent).
void setPlaces(const std::optional<std::wstring> &toolPath, const std::optional<std::wstring> &folder)
{
    removeKey(sysinfo::kToolKey);
    removeKey(sysinfo::kFolderKey);
    if (toolPath)
        setText(sysinfo::kToolKey, sysinfo::kToolValue, check::toAnsi(*toolPath));
    if (folder)
        setText(sysinfo::kFolderKey, sysinfo::kFolderValue, check::toAnsi(*folder));
}

// The lookup as the About window makes it, with the Windows file test.
std::optional<sysinfo::Tool> findTool(CountingRegistry &registry)
{
    return sysinfo::findTool(
            registry, [](const std::string &path) { return win32::isNormalFile(check::fromAnsi(path)); });
}

std::string text(const std::optional<sysinfo::Tool> &tool)
{
    return tool ? (tool->isFile ? "file " : "command line ") + tool->text : "<none>";
}

// Starts `tool` as the About window does, with a fresh record to note it.
std::optional<check::Record> startAndRecord(const sysinfo::Tool &tool, const std::wstring &record)
{
    SetEnvironmentVariableW(L"ORVIK_RECORD", record.c_str());
    try {
        if (tool.isFile)
            win32::startProgram(check::fromAnsi(tool.text), {}, L"", false);
        else
            win32::startCommandLine(check::fromAnsi(tool.text), L"", false);
    } catch (const std::runtime_error &error) {
        check::that(false, "start " + tool.text, error.what());
        return std::nullopt;
    }
    return check::waitForRecord(record);
}

}  // namespace

int wmain()
{
    check::armProbe();
    const std::wstring scratch = check::freshFolder(L"scratch sysinfo");
    const std::string scratchText = check::toAnsi(scratch);

    // Place 1: the whole text is the command line, arguments and all.
    {
        const std::wstring tool = scratch + L"\\sys tool (x86)\\info viewer.exe";
        check::that(check::placeRecorder(tool), "recorder placed");
        const std::string stored = "\"" + check::toAnsi(tool) + "\" /report \"C:\\a b.txt\"";
        setPlaces(check::fromAnsi(stored), scratch);
        CountingRegistry registry;
        const auto found = findTool(registry);
        check::equal("place 1: command", text(found), "command line " + stored);
        check::equal("place 1: place 2 not consulted", registry.opens, 1);
        if (found) {
            const auto record = startAndRecord(*found, scratch + L"\\place1.txt");
            check::that(record.has_value(), "place 1: the tool started");
            if (record) {
                check::equal("place 1: program", check::lower(record->program),
                             check::lower(check::toAnsi(tool)));
                check::equal("place 1: command line", record->commandLine, stored);
                check::equal("place 1: handles", record->probe, "probe absent");
            }
        }
    }

    // Place 2: the folder's MSINFO32.EXE, when it is an ordinary file; the
    // folder has blanks, and a program at the first blank of its path
    // ("...\Common.exe") must not start in its place.
    struct FolderCase {
        const char *name;
        std::wstring folder;  // as stored
        DWORD attributes;     // of the entry named MSINFO32.EXE
        bool directory;       // the entry is a folder
        bool starts;
    };
    const std::wstring common = scratch + L"\\Common Files";
    const std::wstring msinfo = common + L"\\Microsoft Shared\\MSInfo";
    CreateDirectoryW(common.c_str(), nullptr);
    check::that(check::placeRecorder(scratch + L"\\Common.exe"), "decoy placed");
    const FolderCase folderCases[] = {
            {"ordinary file", msinfo, FILE_ATTRIBUTE_ARCHIVE, false, true},
            {"read-only file", msinfo, FILE_ATTRIBUTE_READONLY, false, true},
            {"folder ending in a backslash", msinfo + L"\\", FILE_ATTRIBUTE_ARCHIVE, false, true},
            {"hidden file", msinfo, FILE_ATTRIBUTE_HIDDEN, false, false},
            {"system file", msinfo, FILE_ATTRIBUTE_SYSTEM, false, false},
            {"folder of that name", msinfo, 0, true, false},
            {"no such file", msinfo, 0, false, false},
    };
    int number = 0;
    for (const FolderCase &c : folderCases) {
        const std::string name = std::string("place 2, ") + c.name;
        check::removeTree(common + L"\\Microsoft Shared");
        CreateDirectoryW((common + L"\\Microsoft Shared").c_str(), nullptr);
        CreateDirectoryW(msinfo.c_str(), nullptr);
        const std::wstring entry = msinfo + L"\\MSINFO32.EXE";
        if (c.directory) {
            CreateDirectoryW(entry.c_str(), nullptr);
        } else if (c.attributes != 0) {
            check::placeRecorder(entry);
            SetFileAttributesW(entry.c_str(), c.attributes);
        }
        setPlaces(std::nullopt, c.folder);
        CountingRegistry registry;
        const auto found = findTool(registry);
        check::equal(name + ": places consulted", registry.opens, 2);
        if (!c.starts) {
            check::equal(name + ": unavailable", text(found), "<none>");
            continue;
        }
        check::equal(name + ": command", text(found), "file " + check::toAnsi(c.folder) + "\\MSINFO32.EXE");
        if (found) {
            const auto record =
                    startAndRecord(*found, scratch + L"\\place2-" + std::to_wstring(++number) + L".txt");
            check::that(record.has_value(), name + ": the tool started");
            if (record) {
                check::equal(name + ": program", check::lower(record->program),
                             check::lower(check::toAnsi(entry)));
                check::equal(name + ": handles", record->probe, "probe absent");
            }
        }
        SetFileAttributesW(entry.c_str(), FILE_ATTRIBUTE_NORMAL);
    }

    // Place 1 naming a missing program: found without an existence test, the
    // start fails, and place 2 is never consulted.
    {
        const std::string missing = scratchText + "\\gone\\msinfo32.exe";
        setPlaces(check::fromAnsi(missing), msinfo);
        CountingRegistry registry;
        const auto found = findTool(registry);
        check::equal("missing program: command", text(found), "command line " + missing);
        check::equal("missing program: place 2 not consulted", registry.opens, 1);
        bool refused = false;
        try {
            win32::startCommandLine(check::fromAnsi(missing), L"", false);
        } catch (const std::runtime_error &) {
            refused = true;
        }
        check::that(refused, "missing program: the start fails");
    }

    // A file started with arguments gets each one back whole, as the C
    // runtime splits its command line.
    {
        const std::wstring tool = scratch + L"\\args tool\\tool.exe";
        check::placeRecorder(tool);
        const std::vector<std::wstring> arguments = {L"a b", L"x\\\"y", L"tail\\", L"", L"\\\\srv\\s p\\"};
        const std::wstring record = scratch + L"\\args.txt";
        SetEnvironmentVariableW(L"ORVIK_RECORD", record.c_str());
        try {
            win32::startProgram(tool, arguments, L"", false);
        } catch (const std::runtime_error &error) {
            check::that(false, "arguments: started", error.what());
        }
        if (const auto started = check::waitForRecord(record)) {
            int count = 0;
            wchar_t **split = CommandLineToArgvW(check::fromUtf8(started->commandLine).c_str(), &count);
            std::string got;
            for (int i = 1; i < count; ++i)
                got += "[" + check::utf8(split[i]) + "]";
            LocalFree(split);
            std::string expected;
            for (const std::wstring &argument : arguments)
                expected += "[" + check::utf8(argument) + "]";
            check::equal("arguments: received", got, expected);
        } else {
            check::that(false, "arguments: the tool started");
        }
    }

    // Neither place.
    {
        setPlaces(std::nullopt, std::nullopt);
        CountingRegistry registry;
        check::equal("no places: unavailable", text(findTool(registry)), "<none>");
        check::equal("no places: both consulted", registry.opens, 2);
    }

    setPlaces(std::nullopt, std::nullopt);
    return check::finish();
}
