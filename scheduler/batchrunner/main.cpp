// orvik-batch-runner: runs AppFile.bat where there is no batch interpreter.
//
// The file's first line is one quoted path. That path is started as it
// stands: it never reaches a shell, so spaces, quotes, `$(...)`, `;`, `*` and
// the like are just characters of a file name. The runner replaces itself
// with the started program, so the scheduler has no child left to reap.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

int fail(const std::string &what, int status = 1)
{
    std::fprintf(stderr, "orvik-batch-runner: %s\n", what.c_str());
    return status;
}

std::string errnoText() { return std::strerror(errno); }

// The first line of `file` without its line end and without one pair of
// surrounding quotes. False when the file cannot be read.
bool readProgramLine(const char *file, std::string &line)
{
    std::FILE *in = std::fopen(file, "rb");
    if (!in)
        return false;
    int c;
    while ((c = std::fgetc(in)) != EOF && c != '\n')
        line += static_cast<char>(c);
    const bool readError = std::ferror(in);
    std::fclose(in);
    if (readError)
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
        line = line.substr(1, line.size() - 2);
    return true;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 2)
        return fail("usage: orvik-batch-runner <batch file>", 2);

    std::string program;
    if (!readProgramLine(argv[1], program))
        return fail(std::string("cannot read ") + argv[1] + ": " + errnoText());
    if (program.empty())
        return fail(std::string(argv[1]) + " names no program");
    if (program.find('\0') != std::string::npos)
        return fail(std::string(argv[1]) + " holds a NUL byte in its program path");

    // Absolute, so that a name such as "-x" can never pass for an option.
    if (program.front() != '/') {
        char *cwd = getcwd(nullptr, 0);
        if (!cwd)
            return fail("cannot determine the working folder: " + errnoText());
        program = std::string(cwd) + '/' + program;
        std::free(cwd);
    }

    struct stat info;
    if (stat(program.c_str(), &info) != 0)
        return fail("cannot start " + program + ": " + errnoText());
    if (!S_ISREG(info.st_mode))
        return fail("cannot start " + program + ": not a file");

    // Leave the scheduler's session so the program outlives it on its own.
    setsid();

    if (access(program.c_str(), X_OK) == 0) {
        char *const args[] = {program.data(), nullptr};
        execv(program.c_str(), args);
        return fail("cannot start " + program + ": " + errnoText(), 127);
    }

    // A document: the desktop's default application opens it.
    char opener[] = "xdg-open";
    char *const args[] = {opener, program.data(), nullptr};
    execvp(opener, args);
    return fail("cannot open " + program + " with xdg-open: " + errnoText(), 127);
}
