#include "Win32Batch.h"

#include "Win32Process.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace win32 {

std::wstring batchLine(const std::wstring &program)
{
    std::wstring line = L"\"";
    for (const wchar_t c : program) {
        line += c;
        if (c == L'%')
            line += L'%';
    }
    line += L'"';
    return line;
}

namespace {

// cmd.exe's exit code for a command it does not recognise.
constexpr DWORD kNotRecognised = 9009;
// How long the watch waits for the interpreter to start the program or end.
constexpr DWORD kWatchMs = 60 * 1000;

std::wstring systemFolder()
{
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        throw std::runtime_error("Cannot find the command interpreter: " + errorText(GetLastError()));
    return std::wstring(folder, length);
}

bool isBatchScript(const std::wstring &program)
{
    const auto dot = program.find_last_of(L".\\/");
    if (dot == std::wstring::npos || program[dot] != L'.')
        return false;
    const std::wstring extension = program.substr(dot);
    return CompareStringOrdinal(extension.c_str(), -1, L".bat", -1, TRUE) == CSTR_EQUAL
            || CompareStringOrdinal(extension.c_str(), -1, L".cmd", -1, TRUE) == CSTR_EQUAL;
}

// Why the interpreter, which ended with `exitCode` and started nothing,
// could not start `program`.
std::string failureReason(const std::wstring &program, const std::wstring &folder, DWORD exitCode)
{
    const bool hasFolder = program.find_first_of(L"\\/:") != std::wstring::npos;
    if (hasFolder) {
        const bool absolute =
                program.size() > 1 && (program[1] == L':' || program[0] == L'\\' || program[0] == L'/');
        const std::wstring path = absolute ? program : folder + L"\\" + program;
        if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
            return errorText(GetLastError());
    }
    if (exitCode == kNotRecognised)
        return hasFolder ? "The command interpreter does not recognise it as a program"
                         : errorText(ERROR_FILE_NOT_FOUND);
    // 1 is the interpreter's own "that went wrong"; other codes are the
    // system error it met.
    if (exitCode == 1)
        return "The command interpreter could not start it";
    return errorText(exitCode);
}

enum class Joined { Program, ConsoleHost, NotYetKnown };

// The interpreter's console host joins the run as well; it is not the
// program. A process only just made may not tell its image yet.
Joined whoJoined(HANDLE process, const std::wstring &host)
{
    wchar_t image[MAX_PATH];
    DWORD size = MAX_PATH;
    if (!QueryFullProcessImageNameW(process, 0, image, &size))
        return Joined::NotYetKnown;
    return CompareStringOrdinal(image, static_cast<int>(size), host.c_str(), static_cast<int>(host.size()),
                                TRUE)
                    == CSTR_EQUAL
            ? Joined::ConsoleHost
            : Joined::Program;
}

void writeAll(HANDLE pipe, const std::string &text)
{
    DWORD written = 0;
    WriteFile(pipe, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

// Owns everything of one run's watch; ends it by closing the report pipe.
struct Watch {
    HANDLE job = nullptr;
    HANDLE port = nullptr;
    HANDLE interpreter = nullptr;
    HANDLE report = nullptr;
    DWORD interpreterId = 0;
    std::wstring program;
    std::wstring folder;
    std::wstring host;

    ~Watch()
    {
        for (HANDLE handle : joined)
            CloseHandle(handle);
        for (HANDLE handle : {job, port, interpreter, report})
            if (handle)
                CloseHandle(handle);
    }

    // Processes that joined the run and whose image is not known yet.
    std::vector<HANDLE> joined;

    // True once one of `joined` is the program itself.
    bool programJoined()
    {
        bool program = false;
        for (auto it = joined.begin(); it != joined.end();) {
            const Joined who = whoJoined(*it, host);
            if (who == Joined::NotYetKnown) {
                ++it;
                continue;
            }
            program = program || who == Joined::Program;
            CloseHandle(*it);
            it = joined.erase(it);
        }
        return program;
    }

    std::string failure()
    {
        DWORD exitCode = 0;
        GetExitCodeProcess(interpreter, &exitCode);
        // A batch script runs inside the interpreter; its own result is no
        // failure to start it.
        if (exitCode == 0 || (isBatchScript(program) && exitCode != kNotRecognised))
            return kStarting;
        return "Cannot start \"" + toUtf8(program) + "\": " + failureReason(program, folder, exitCode) + "\n";
    }

    // The job tells of every process that joins it (the interpreter's
    // children do) and of every end, in the order they happen. The
    // interpreter waits for the program it starts, and its console host
    // outlives it: so a process that joined and ended before the
    // interpreter is the program (or one of its own). A program that runs
    // on is known sooner, by its image.
    std::string outcome()
    {
        constexpr DWORD kRecheckMs = 50;
        const ULONGLONG deadline = GetTickCount64() + kWatchMs;
        std::set<DWORD> running;
        bool oneEnded = false;
        for (;;) {
            if (programJoined())
                return kStarting;
            const ULONGLONG now = GetTickCount64();
            if (now >= deadline)
                return kStarting;  // no news: nothing of ours to report
            const DWORD wait = joined.empty() ? static_cast<DWORD>(deadline - now) : kRecheckMs;
            DWORD message = 0;
            ULONG_PTR key = 0;
            LPOVERLAPPED detail = nullptr;
            if (!GetQueuedCompletionStatus(port, &message, &key, &detail, wait)) {
                if (GetLastError() == WAIT_TIMEOUT)
                    continue;
                return kStarting;
            }
            const auto processId = static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(detail));
            const bool ended =
                    message == JOB_OBJECT_MSG_EXIT_PROCESS || message == JOB_OBJECT_MSG_ABNORMAL_EXIT_PROCESS;
            if (processId == interpreterId) {
                if (ended)
                    return oneEnded ? std::string(kStarting) : failure();
            } else if (message == JOB_OBJECT_MSG_NEW_PROCESS) {
                running.insert(processId);
                if (HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId))
                    joined.push_back(process);
            } else if (ended && running.erase(processId)) {
                oneEnded = true;
            }
        }
    }
};

}  // namespace

UnreadablePath::UnreadablePath(const std::wstring &program, const std::wstring &characters)
    : std::runtime_error("Cannot start \"" + toUtf8(program)
                         + "\": the command interpreter cannot read the "
                           "characters \""
                         + toUtf8(characters)
                         + "\" of its path, and it has no short name "
                           "without them"),
      program(program), characters(characters)
{
}

namespace {

// "C:\..." or "\\server\share\...": a path the file system can name without
// a working folder, which the interpreter's differs from.
bool isFullPath(const std::wstring &path)
{
    const auto separator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    if (path.size() > 2 && path[1] == L':' && separator(path[2]))
        return true;
    return path.size() > 2 && separator(path[0]) && separator(path[1]);
}

}  // namespace

std::wstring interpreterPath(const std::wstring &program, ShortPathLookup lookup)
{
    if (interpreterCanRead(program))
        return program;
    if (isFullPath(program)) {
        const std::wstring shortName = lookup(program);
        if (!shortName.empty() && interpreterCanRead(shortName))
            return shortName;
    }
    std::wstring characters = unreadableCharacters(program);
    throw UnreadablePath(program, characters);
}

std::string batchFileBytes(const std::wstring &program, ShortPathLookup lookup)
{
    return toInterpreterCodePage(batchLine(interpreterPath(program, lookup))) + "\r\n";
}

void *runBatchHidden(const std::wstring &folder, const std::wstring &fileName, const std::wstring &program)
{
    if (fileName.empty()
        || fileName.find_first_not_of(L"ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                      L"abcdefghijklmnopqrstuvwxyz0123456789._-")
                != std::wstring::npos)
        throw std::runtime_error("Cannot run \"" + toUtf8(fileName)
                                 + "\": a batch file's name must be a plain name");
    const std::wstring system = systemFolder();
    const std::wstring interpreter = system + L"\\cmd.exe";
    auto watch = std::make_unique<Watch>();
    watch->program = program;
    watch->folder = folder;
    watch->host = system + L"\\conhost.exe";

    const auto failed = [&](const std::string &what) {
        return std::runtime_error("Cannot start \"" + toUtf8(interpreter) + "\": " + what);
    };
    // The pipe and the job are ours alone: nothing here is inheritable.
    HANDLE reportRead = nullptr;
    if (!CreatePipe(&reportRead, &watch->report, nullptr, 0))
        throw failed(errorText(GetLastError()));
    watch->job = CreateJobObjectW(nullptr, nullptr);
    watch->port = CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1);
    bool watched = false;
    if (watch->job && watch->port) {
        JOBOBJECT_ASSOCIATE_COMPLETION_PORT association {};
        association.CompletionKey = watch->job;
        association.CompletionPort = watch->port;
        // The program may still put its own children outside the job.
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits {};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_BREAKAWAY_OK;
        watched = SetInformationJobObject(watch->job, JobObjectAssociateCompletionPortInformation,
                                          &association, sizeof association)
                && SetInformationJobObject(watch->job, JobObjectExtendedLimitInformation, &limits,
                                           sizeof limits);
    }

    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process {};
    std::wstring commandLine = L"\"" + interpreter + L"\" /d /v:off /c .\\" + fileName;
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');
    if (!CreateProcessW(interpreter.c_str(), line.data(), nullptr, nullptr, FALSE,
                        CREATE_NO_WINDOW | CREATE_SUSPENDED, nullptr, folder.c_str(), &startup, &process)) {
        const DWORD error = GetLastError();
        CloseHandle(reportRead);
        throw failed(errorText(error));
    }
    // Where the job cannot take the interpreter (an older system inside a
    // job of its own), it runs unwatched.
    watched = watched && AssignProcessToJobObject(watch->job, process.hProcess);
    watch->interpreter = process.hProcess;
    watch->interpreterId = process.dwProcessId;
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);

    if (!watched) {
        writeAll(watch->report, kStarting);
        return reportRead;  // the watch closes its end as it goes
    }
    try {
        std::thread([watch = std::move(watch)] { writeAll(watch->report, watch->outcome()); }).detach();
    } catch (const std::system_error &) {
        // No thread to watch with: the run goes on unwatched.
        writeAll(watch->report, kStarting);
    }
    return reportRead;
}

bool readReport(void *pipe, std::string &said)
{
    constexpr std::size_t kMaxReport = 64 * 1024;
    for (;;) {
        DWORD available = 0;
        if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr))
            return true;  // ended (or broken, which ends it as well)
        if (available == 0)
            return false;
        char buffer[4096];
        DWORD got = 0;
        if (!ReadFile(pipe, buffer, available < sizeof buffer ? available : sizeof buffer, &got, nullptr))
            return true;
        if (said.size() < kMaxReport)
            said.append(buffer, std::min<std::size_t>(got, kMaxReport - said.size()));
    }
}

}  // namespace win32
