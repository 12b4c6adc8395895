// orvik-batch-runner: runs AppFile.bat where there is no batch interpreter.
//
//     orvik-batch-runner [--report-fd=N] [--batch-fd=M] <batch file>
//
// The file's first line is one quoted path. That path is started as it
// stands: it never reaches a shell, so spaces, quotes, `$(...)`, `;`, `*` and
// the like are just characters of a file name. A name without "/" is looked
// for in the working folder (the scheduler's program folder) and then on
// PATH, as the Windows interpreter does. The runner replaces itself with the
// started program, so the scheduler has no child left to reap.
//
// With --batch-fd the line is read from that descriptor, the very file the
// scheduler wrote and still holds locked, and the name serves only to name
// it in messages: nobody can swap another file in under that name meanwhile.
//
// When the program cannot be started, the reason goes to standard error and,
// with --report-fd, to that descriptor, which the scheduler reads (see
// scheduler/launch/RunnerReport.h). Every inherited descriptor is closed on exec,
// among them the scheduler's lock on the batch file, so the lock is held
// exactly until the line has been read. The program gets none of them, and
// not the scheduler's standard error either: a program started from the
// desktop holds no pipe of whoever started it.

#include "Descriptors.h"
#include "RegularFile.h"
#include "RunnerReport.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A line longer than this is no program path.
constexpr std::size_t kMaxLine = 32 * 1024;

int reportFd = -1;
// Our own messages' way to the scheduler's standard error, which the program
// does not inherit.
int errorFd = STDERR_FILENO;

void writeAll(int fd, const std::string &text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return;
        done += static_cast<std::size_t>(put);
    }
}

int fail(const std::string &what, int status = 1)
{
    std::signal(SIGPIPE, SIG_IGN);
    writeAll(errorFd, "orvik-batch-runner: " + what + "\n");
    if (reportFd >= 0)
        writeAll(reportFd, what);
    return status;
}

std::string quoted(const std::string &text)
{
    return '"' + text + '"';
}

std::string cannotStart(const std::string &program, const std::string &reason)
{
    return "Cannot start " + quoted(program) + ": " + reason;
}

// The program named by the batch file's first line, without its line end
// and its pair of quotes: read from `batchFd` when it is open, else from the
// file `file` names. False, with `error` set, when there is none.
bool readProgramLine(const char *file, int batchFd, std::string &program, std::string &error)
{
    std::string reason;
    int fd = batchFd;
    if (fd >= 0 ? !regularfile::isOwnRegularFile(fd, regularfile::Access::Read, reason)
                : (fd = regularfile::open(file, regularfile::Access::Read, reason)) < 0) {
        error = "Cannot read " + quoted(file) + ": " + reason;
        return false;
    }
    std::string bytes;
    const bool read = regularfile::readAtMost(fd, kMaxLine + 2, bytes, reason);
    if (fd != batchFd)
        ::close(fd);
    if (!read) {
        error = "Cannot read " + quoted(file) + ": " + reason;
        return false;
    }
    const std::size_t end = bytes.find('\n');
    if (end == std::string::npos && bytes.size() > kMaxLine) {
        error = "Cannot read " + quoted(file) + ": its line is longer than " + std::to_string(kMaxLine / 1024)
                + " KiB";
        return false;
    }
    std::string line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.size() > kMaxLine) {
        error = "Cannot read " + quoted(file) + ": its line is longer than " + std::to_string(kMaxLine / 1024)
                + " KiB";
        return false;
    }
    if (line.find('\0') != std::string::npos) {
        error = "Cannot read " + quoted(file) + ": its line holds a NUL byte";
        return false;
    }
    const bool opens = !line.empty() && line.front() == '"';
    const bool closes = line.size() >= 2 && line.back() == '"';
    if (opens && !closes) {
        error = "Cannot read " + quoted(file) + ": its line is not one quoted path";
        return false;
    }
    program = opens ? line.substr(1, line.size() - 2) : line;
    if (program.empty()) {
        error = quoted(file) + " names no program";
        return false;
    }
    return true;
}

bool isExecutableFile(const std::string &path)
{
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The file a bare name stands for: the first executable one in `folder`,
// then in each folder of PATH; `folder`/name when there is none, so that a
// document there still opens and a missing name is reported as missing.
std::string findBareName(const std::string &name, const std::string &folder, bool &onPath)
{
    onPath = false;
    const std::string local = folder + '/' + name;
    if (isExecutableFile(local))
        return local;
    std::string path;
    if (const char *variable = std::getenv("PATH")) {
        path = variable;
    } else {
        path.resize(::confstr(_CS_PATH, nullptr, 0));
        ::confstr(_CS_PATH, path.data(), path.size());
        path.resize(std::strlen(path.c_str()));
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos)
            end = path.size();
        std::string dir = path.substr(start, end - start);
        if (dir.empty())
            dir = folder;  // an empty entry is the working folder
        else if (dir.front() != '/')
            dir = folder + '/' + dir;
        const std::string candidate = dir + '/' + name;
        if (isExecutableFile(candidate)) {
            onPath = true;
            return candidate;
        }
        start = end + 1;
    }
    return local;
}

// A descriptor number given as --name=N, when it is open.
bool descriptorOption(const char *argument, const char *name, int &fd)
{
    const std::size_t length = std::strlen(name);
    if (std::strncmp(argument, name, length) != 0)
        return false;
    char *end = nullptr;
    const long number = std::strtol(argument + length, &end, 10);
    if (*end == '\0' && number > STDERR_FILENO && number < 65536
        && ::fcntl(static_cast<int>(number), F_GETFD) != -1)
        fd = static_cast<int>(number);
    return true;
}

// Replaces the runner with `path`, giving it /dev/null for standard error.
// Returns the errno of a failed exec, with our standard error back in place.
int execQuietly(const char *path, char *const args[], bool searchPath)
{
    if (reportFd >= 0)
        writeAll(reportFd, runnerreport::kStarting);
    // The program gets the default, not the scheduler's absence ignored.
    std::signal(SIGPIPE, SIG_DFL);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
    if (searchPath)
        ::execvp(path, args);
    else
        ::execv(path, args);
    const int why = errno;
    ::dup2(errorFd, STDERR_FILENO);
    return why;
}

}  // namespace

int main(int argc, char *argv[])
{
    // The scheduler may have ended since it started us (the session is
    // ending): its report pipe must not kill us before the program starts.
    std::signal(SIGPIPE, SIG_IGN);
    int batchFd = -1;
    bool batchFdGiven = false;
    int first = 1;
    while (first < argc) {
        if (descriptorOption(argv[first], "--batch-fd=", batchFd))
            batchFdGiven = true;
        else if (!descriptorOption(argv[first], "--report-fd=", reportFd))
            break;
        ++first;
    }
    if (argc != first + 1)
        return fail("usage: orvik-batch-runner [--report-fd=N] [--batch-fd=M] <batch file>", 2);
    // Never fall back to the name: that is what could have been swapped.
    if (batchFdGiven && batchFd < 0)
        return fail("Cannot read " + quoted(argv[first]) + ": the descriptor handed over is not open");
    // Nothing we hold open may reach the started program.
    descriptors::closeOnExecFrom(STDERR_FILENO + 1);
    const int savedError = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (savedError >= 0)
        errorFd = savedError;

    const char *batchFile = argv[first];
    std::string typed;
    std::string error;
    if (!readProgramLine(batchFile, batchFd, typed, error))
        return fail(error);

    char *cwd = ::getcwd(nullptr, 0);
    if (!cwd)
        return fail(cannotStart(typed,
                                std::string("cannot determine the program folder: ") + std::strerror(errno)));
    const std::string folder(cwd);
    std::free(cwd);

    // Always an absolute path, so that a name such as "-x" can never pass
    // for an option.
    std::string program;
    bool onPath = false;
    if (typed.front() == '/')
        program = typed;
    else if (typed.find('/') == std::string::npos)
        program = findBareName(typed, folder, onPath);
    else
        program = folder + '/' + typed;

    struct stat info { };
    if (::stat(program.c_str(), &info) != 0) {
        if (errno == ENOENT && typed.find('/') == std::string::npos)
            return fail(cannotStart(typed, "No such file in the program folder or on PATH"));
        return fail(cannotStart(typed, std::strerror(errno)));
    }
    if (S_ISDIR(info.st_mode))
        return fail(cannotStart(typed, std::strerror(EISDIR)));
    if (!S_ISREG(info.st_mode))
        return fail(cannotStart(typed, "not a regular file"));

    // Leave the scheduler's session so the program outlives it on its own.
    ::setsid();

    if (::access(program.c_str(), X_OK) == 0) {
        char *const args[] = {program.data(), nullptr};
        return fail(cannotStart(typed, std::strerror(execQuietly(program.c_str(), args, false))), 127);
    }

    // A document: the desktop's default application opens it.
    char opener[] = "xdg-open";
    char *const args[] = {opener, program.data(), nullptr};
    const int why = execQuietly(opener, args, true);
    return fail("Cannot open " + quoted(typed)
                        + ": no program to open documents was found (xdg-open: " + std::strerror(why) + ")",
                127);
}
