// AppFile.bat on Windows: the line that names the program and the bytes that
// carry it, the hidden, non-waiting run of the file by the system's cmd.exe
// in the file's folder, and what that run reports: for program paths with
// blanks, "&", parentheses, "%", "!" and letters outside ASCII, from batch
// folders whose names hold the same.

#include "Win32Batch.h"
#include "Win32Process.h"
#include "check.h"

#include <optional>
#include <set>
#include <stdexcept>

namespace {

const std::wstring kFileName = L"AppFile.bat";

// The interpreter of the previous run may still hold the file open on a busy
// machine: try again for a while rather than leave the old line in place.
bool writeBatchFile(const std::wstring &path, const std::string &bytes)
{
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

// Writes the file for `program` in `folder` and runs it as the program does.
// The report, or nothing when the file could not be written or run.
std::optional<std::string> launch(const std::string &name, const std::wstring &folder,
                                  const std::wstring &program)
{
    std::string bytes;
    try {
        bytes = win32::batchFileBytes(program);
    } catch (const std::runtime_error &error) {
        check::that(false, name + ": batch file bytes", error.what());
        return std::nullopt;
    }
    if (!writeBatchFile(folder + L"\\" + kFileName, bytes)) {
        check::that(false, name + ": batch file written");
        return std::nullopt;
    }
    void *report = nullptr;
    try {
        report = win32::runBatchHidden(folder, kFileName, program);
    } catch (const std::runtime_error &error) {
        check::that(false, name + ": cmd.exe started", error.what());
        return std::nullopt;
    }
    const auto said = check::readUntilEnd(report, win32::readReport);
    CloseHandle(report);
    check::that(said.has_value(), name + ": the report ends");
    return said;
}

// A program that starts: the run does not wait for it, it is exactly the
// file named, in the batch folder, without our handles, and the report says
// it started.
void expectStart(const std::string &name, const std::wstring &folder, const std::wstring &program,
                 const std::wstring &record)
{
    if (!check::placeRecorder(program)) {
        check::that(false, name + ": recorder placed", "error " + std::to_string(GetLastError()));
        return;
    }
    SetEnvironmentVariableW(L"ORVIK_RECORD", record.c_str());
    // The program takes a moment before it notes its start: a run that
    // waited for it would find the record already there.
    SetEnvironmentVariableW(L"ORVIK_RECORD_DELAY", L"1500");
    std::string bytes;
    try {
        bytes = win32::batchFileBytes(program);
    } catch (const std::runtime_error &error) {
        check::that(false, name + ": batch file bytes", error.what());
        return;
    }
    if (!writeBatchFile(folder + L"\\" + kFileName, bytes)) {
        check::that(false, name + ": batch file written");
        return;
    }
    void *report = nullptr;
    try {
        report = win32::runBatchHidden(folder, kFileName, program);
    } catch (const std::runtime_error &error) {
        check::that(false, name + ": cmd.exe started", error.what());
        return;
    }
    check::that(!check::exists(record), name + ": the run does not wait");
    const auto said = check::readUntilEnd(report, win32::readReport);
    CloseHandle(report);
    check::equal(name + ": report", said.value_or("<no end>"), win32::kStarting);

    const auto started = check::waitForRecord(record);
    check::that(started.has_value(), name + ": the program started");
    if (!started)
        return;
    // A program started by its short name may know itself by that.
    const std::string shortName = check::utf8(win32::shortPath(program));
    check::that(started->program == check::utf8(program)
                        || check::lower(started->program) == check::lower(shortName),
                name + ": program",
                "got \"" + started->program + "\", expected \"" + check::utf8(program) + "\"");
    check::equal(name + ": working folder", check::lower(started->folder), check::lower(check::utf8(folder)));
    check::equal(name + ": handles", started->probe, "probe absent");
}

}  // namespace

int wmain()
{
    check::armProbe();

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
    check::equal("file bytes", win32::batchFileBytes(L"C:\\Program Files\\Tool\\tool.exe"),
                 "\"C:\\Program Files\\Tool\\tool.exe\"\r\n");

    const std::wstring scratch = check::freshFolder(L"scratch batch");
    int number = 0;
    const auto nextRecord = [&] { return scratch + L"\\record-" + std::to_wstring(++number) + L".txt"; };

    // Batch folders: one with blanks, "&" and parentheses, and one with
    // "%NAME%" of a defined variable, which cmd.exe would expand on its
    // command line.
    const std::wstring batchFolders[] = {
            scratch + L"\\Orvik (x86) & Co",
            scratch + L"\\bf 50%OS%x !x!",
    };
    for (const std::wstring &folder : batchFolders)
        CreateDirectoryW(folder.c_str(), nullptr);

    const std::wstring programs[] = {
            scratch + L"\\plain\\tool.exe",       scratch + L"\\with blanks & (parens)\\my tool (1).exe",
            scratch + L"\\50%off\\tool 100%.exe", scratch + L"\\%COMSPEC%\\tool.exe",
            scratch + L"\\%PATH%x\\%1 %~dp0.exe", scratch + L"\\bang!\\tool!x!.exe",
    };
    for (const std::wstring &folder : batchFolders)
        for (const std::wstring &program : programs)
            expectStart(check::utf8(program.substr(scratch.size() + 1)) + " from "
                                + check::utf8(folder.substr(scratch.size() + 1)),
                        folder, program, nextRecord());

    // Letters outside ASCII: cmd.exe reads the file in its console's code
    // page. A path starts by its own name where that code page holds it, and
    // by its short name where it does not; where it has no short name the
    // code page holds (a volume that keeps none gives the long path back) or
    // none at all (a file that is not there), it is refused with an error
    // naming it and the characters, never started as something else.
    struct LetterCase {
        std::wstring program;
        std::set<unsigned> codePages;  // where the long path can be written
    };
    const LetterCase letters[] = {
            {scratch + L"\\caf\u00e9\\outil \u00e9.exe", {437, 850, 858, 1252, 65001}},
            {scratch
                     + L"\\\u041f\u0440\u043e\u0433\u0440\u0430\u043c\u043c\u044b\\"
                       L"\u0442\u0435\u0441\u0442 \u0444\u0430\u0439\u043b.exe",
             {855, 866, 1251, 65001}},
            // Both alphabets: no single-byte code page holds it.
            {scratch + L"\\outils \u00e9 \u041f\u0430\u043f\u043a\u0430\\my tool.exe", {65001}},
    };
    const unsigned codePage = win32::interpreterCodePage();
    std::printf("the interpreter's code page: %u\n", codePage);
    const auto refusal = [](const std::wstring &program, win32::ShortPathLookup lookup) {
        try {
            win32::batchFileBytes(program, lookup);
        } catch (const win32::UnreadablePath &error) {
            return std::optional<win32::UnreadablePath>(error);
        }
        return std::optional<win32::UnreadablePath>();
    };
    const auto noShortNames = [](const std::wstring &path) { return path; };
    for (const LetterCase &c : letters) {
        const std::string name = check::utf8(c.program.substr(scratch.size() + 1)) + " in code page "
                + std::to_string(codePage);
        const bool fits = c.codePages.count(codePage) > 0;
        expectStart(name, batchFolders[0], c.program, nextRecord());
        // The line names the program by a name the code page holds: its own
        // where it can, its short one where it cannot.
        const std::string bytes = win32::batchFileBytes(c.program);
        const std::wstring named = fits ? c.program : win32::shortPath(c.program);
        check::that(!named.empty(), name + ": a short name");
        check::equal(name + ": the line", bytes,
                     win32::toInterpreterCodePage(L"\"" + named + L"\"") + "\r\n");

        // Without short names only a path the code page holds starts.
        const auto refused = refusal(c.program, noShortNames);
        check::that(refused.has_value() != fits,
                    name + ": without short names, " + (fits ? "written as it is" : "refused"));
        if (refused) {
            check::equal(name + ": the refusal names the program", check::utf8(refused->program),
                         check::utf8(c.program));
            const std::wstring characters = refused->characters;
            check::that(!characters.empty() && !win32::interpreterCanRead(characters)
                                && characters.find(L'\\') == std::wstring::npos,
                        name + ": the refusal names the characters the code page lacks",
                        check::utf8(characters));
            for (const wchar_t c : characters)
                check::that(!win32::interpreterCanRead(std::wstring(1, c)),
                            name + ": \"" + check::utf8(std::wstring(1, c))
                                    + "\" is one the code page lacks");
        }
    }
    // A file that is not there has no short name either.
    {
        const std::wstring missing = scratch + L"\\\u041f\u0430\u043f\u043a\u0430 \u00e9\\missing.exe";
        const auto refused = refusal(missing, win32::shortPath);
        check::that(refused.has_value(), "a missing program the code page cannot hold is refused");
    }

    // The run reports the interpreter's own failure to start the program,
    // and only that: a program that runs and fails is no start failure.
    {
        const std::wstring program = scratch + L"\\fails\\tool.exe";
        check::placeRecorder(program);
        SetEnvironmentVariableW(L"ORVIK_RECORD", nextRecord().c_str());
        SetEnvironmentVariableW(L"ORVIK_RECORD_DELAY", L"0");
        for (const wchar_t *code : {L"1", L"9009"}) {
            SetEnvironmentVariableW(L"ORVIK_EXIT_CODE", code);
            const auto said = launch("program ending with " + check::utf8(code), batchFolders[1], program);
            check::equal("program ending with " + check::utf8(code) + ": report", said.value_or("<none>"),
                         win32::kStarting);
        }
        SetEnvironmentVariableW(L"ORVIK_EXIT_CODE", nullptr);

        // A batch script runs inside the interpreter itself.
        const std::wstring script = scratch + L"\\plain\\ends badly.cmd";
        check::that(writeBatchFile(script, "@exit /b 3\r\n"), "script written");
        check::equal("script ending with 3: report",
                     launch("script ending with 3", batchFolders[1], script).value_or("<none>"),
                     win32::kStarting);
    }
    struct FailureCase {
        const char *name;
        std::wstring program;
    };
    const FailureCase failures[] = {
            {"missing file", scratch + L"\\plain\\missing tool.exe"},
            {"missing script", scratch + L"\\plain\\missing script.bat"},
            {"missing folder", scratch + L"\\nowhere & (x)\\50%OS%.exe"},
            {"unknown bare name", L"orvik-no-such-tool"},
    };
    for (const FailureCase &c : failures) {
        const auto said = launch(c.name, batchFolders[1], c.program);
        if (!said)
            continue;
        const std::string expected = "Cannot start \"" + check::utf8(c.program) + "\": ";
        check::that(said->rfind(expected, 0) == 0 && said->size() > expected.size() + 1
                            && said->back() == '\n',
                    std::string(c.name) + ": reported, naming the program", "got \"" + *said + "\"");
        std::printf("%s: %s", c.name, said->c_str());
    }

    // The longest program path cmd.exe starts, which the program refuses
    // beyond at OK: it starts, and one character more it does not.
    {
        std::wstring folder = scratch + L"\\long";
        CreateDirectoryW(folder.c_str(), nullptr);
        while (folder.size() + 1 + 100 + 1 + 40 < win32::kMaxProgramPath) {
            folder += L"\\" + std::wstring(100, L'd');
            CreateDirectoryW(folder.c_str(), nullptr);
        }
        const auto programOf = [&](std::size_t length) {
            return folder + L"\\" + std::wstring(length - folder.size() - 1 - 4, L'p') + L".exe";
        };
        expectStart("a path of the longest length", batchFolders[0], programOf(win32::kMaxProgramPath),
                    nextRecord());
        const std::wstring tooLong = programOf(win32::kMaxProgramPath + 1);
        check::that(check::placeRecorder(tooLong), "a program one character longer placed");
        SetEnvironmentVariableW(L"ORVIK_RECORD", nextRecord().c_str());
        const auto said = launch("one character longer", batchFolders[0], tooLong);
        check::that(said && said->rfind("Cannot start \"", 0) == 0,
                    "a path one character longer is not started", said.value_or("<none>"));
    }

    // The interpreter takes the file by a plain name only.
    bool refused = false;
    try {
        CloseHandle(win32::runBatchHidden(batchFolders[0], L"..\\AppFile.bat", L"x"));
    } catch (const std::runtime_error &) {
        refused = true;
    }
    check::that(refused, "a batch file name with a folder is refused");
    return check::finish();
}
