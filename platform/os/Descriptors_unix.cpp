#include "Descriptors.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#if __has_include(<linux/close_range.h>)
#include <linux/close_range.h>
#endif
// Kernel headers older than the call; the kernel refuses the flag if it is
// older too, and the descriptors are then marked one by one.
#ifndef CLOSE_RANGE_CLOEXEC
#define CLOSE_RANGE_CLOEXEC (1U << 2)
#endif

namespace descriptors {

namespace {

// A limit raised past this costs a start more system calls than it is worth.
constexpr long kMaxMarked = 65536;

}  // namespace

int markLimit()
{
    const long open = ::sysconf(_SC_OPEN_MAX);
    return static_cast<int>(open < 0 || open > kMaxMarked ? kMaxMarked : open);
}

void closeOnExecFrom(int first, int limit)
{
#ifdef SYS_close_range
    if (::syscall(SYS_close_range, static_cast<unsigned>(first), ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
#endif
    for (int fd = first; fd < limit; ++fd)
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

void closeOnExecFrom(int first)
{
    closeOnExecFrom(first, markLimit());
}

}  // namespace descriptors
