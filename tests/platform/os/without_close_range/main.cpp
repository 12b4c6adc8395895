// Links what platform/os offers on Unix and runs the parts that differ
// without linux/close_range.h: marking descriptors close-on-exec, and
// starting a program.

#include "Descriptors.h"
#include "ProcessStarter.h"
#include "ProgramProcess.h"
#include "RuntimeError.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

// True only if fcntl succeeds and FD_CLOEXEC is set; a closed descriptor counts as not marked.
bool closesOnExec(int fd)
{
    const int flags = ::fcntl(fd, F_GETFD);
    return flags >= 0 && (flags & FD_CLOEXEC) != 0;
}

}  // namespace

int main()
{
    int ends[2];
    // Both ends of a fresh pipe must start unmarked, or the checks below would prove nothing.
    if (::pipe(ends) != 0 || closesOnExec(ends[0]) || closesOnExec(ends[1])) {
        std::fputs("cannot make a pipe without close-on-exec\n", stderr);
        return 1;
    }
    // Marks from ends[1] upward; the check expects ends[0], the lower number, to stay untouched.
    descriptors::closeOnExecFrom(ends[1]);
    if (closesOnExec(ends[0]) || !closesOnExec(ends[1])) {
        std::fputs("closeOnExecFrom marked the wrong descriptors\n", stderr);
        return 1;
    }
    // After this call even ends[0] must be close-on-exec.
    keepInheritedDescriptorsToOurselves();
    if (!closesOnExec(ends[0])) {
        std::fputs("keepInheritedDescriptorsToOurselves left a descriptor open on exec\n", stderr);
        return 1;
    }

    DetachedProcessStarter starter;
    try {
        // Starts true with a hidden window; a RuntimeError is printed and fails the run.
        starter.start(QStringLiteral("true"), {}, {}, WindowMode::Hidden);
    } catch (const RuntimeError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::puts("platform/os builds, links and runs without linux/close_range.h");
    return 0;
}
