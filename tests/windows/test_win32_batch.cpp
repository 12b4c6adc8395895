// AppFile.bat on Windows: the line that names the program, and the hidden,
// non-waiting run of the file by the system's cmd.exe in the file's folder,
// for program paths with blanks, "&", parentheses, "%" and "!".

#include "platform/Win32Batch.h"
#include "platform/Win32Process.h"
#include "tests/windows/check.h"

#include <stdexcept>

namespace {

// The interpreter of the previous run may still hold the file open on a busy
// machine: try again for a while rather than leave the old line in place.
bool writeBatchFile(const std::wstring &path, const std::wstring &program)
{
    const std::string bytes = check::toAnsi(win32::batchLine(program)) + "\r\n";
    for (int attempt = 0; attempt < 300; ++attempt) {
        HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            Sleep(100);
            continue;
        }
        DWORD written = 0;
        const bool whole = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)
                           && written == bytes.size();
        CloseHandle(file);
        return whole;
    }
    return false;
}

}  // namespace

int wmain()
{
    // The line itself: quoted, each "%" doubled, everything else as it is.
    struct LineCase {
        std::wstring program;
        std::wstring line;
    };
    const LineCase lines[] = {
        {L"C:\\Program Files\\Tool\\tool.exe", L"\"C:\\Program Files\\Tool\\tool.exe\""},
        {L"C:\\50%off\\tool.exe", L"\"C:\\50%%off\\tool.exe\""},
        {L"C:\\%COMSPEC%\\a&b (1)!.exe", L"\"C:\\%%COMSPEC%%\\a&b (1)!.exe\""},
        {L"%%", L"\"%%%%\""},
        {L"", L"\"\""},
    };
    for (const LineCase &c : lines)
        check::equal("line for " + check::utf8(c.program), check::utf8(win32::batchLine(c.program)),
                     check::utf8(c.line));

    const std::wstring scratch = check::freshFolder(L"scratch batch");
    const std::wstring batchFolder = scratch + L"\\Orvik (x86) & Co";
    CreateDirectoryW(batchFolder.c_str(), nullptr);
    const std::wstring batchFile = batchFolder + L"\\AppFile.bat";

    const std::wstring programs[] = {
        scratch + L"\\plain\\tool.exe",
        scratch + L"\\with blanks & (parens)\\my tool (1).exe",
        scratch + L"\\50%off\\tool 100%.exe",
        scratch + L"\\%COMSPEC%\\tool.exe",
        scratch + L"\\%PATH%x\\%1 %~dp0.exe",
        scratch + L"\\bang!\\tool!x!.exe",
    };
    int number = 0;
    for (const std::wstring &program : programs) {
        const std::string name = check::utf8(program.substr(scratch.size() + 1));
        check::that(check::placeRecorder(program), name + ": recorder placed");
        if (!writeBatchFile(batchFile, program)) {
            check::that(false, name + ": batch file written");
            continue;
        }

        const std::wstring record = scratch + L"\\record-" + std::to_wstring(++number) + L".txt";
        SetEnvironmentVariableW(L"ORVIK_RECORD", record.c_str());
        // The program takes a moment before it notes its start: a run that
        // waited for it would find the record already there.
        SetEnvironmentVariableW(L"ORVIK_RECORD_DELAY", L"1500");
        try {
            win32::startCommandLine(win32::batchCommandLine(batchFile), batchFolder, true);
        } catch (const std::runtime_error &error) {
            check::that(false, name + ": cmd.exe started", error.what());
            continue;
        }
        check::that(!check::exists(record), name + ": the run does not wait");

        const auto started = check::waitForRecord(record);
        check::that(started.has_value(), name + ": the program started");
        if (!started)
            continue;
        check::equal(name + ": program", check::lower(started->program), check::lower(check::utf8(program)));
        check::equal(name + ": working folder", check::lower(started->folder), check::lower(check::utf8(batchFolder)));
    }
    return check::finish();
}
