#pragma once

// Opening AppFile.bat, a file in a folder the user can write, so that nothing
// placed there can redirect or stall us: no symbolic link is followed, a
// FIFO or device is never waited on, and only a regular file of this user's
// own is accepted.
// Plain POSIX and C++, shared by the scheduler and its batch runner.

#include <cstddef>
#include <string>

namespace regularfile {

enum class Access { Read, ReadWrite, ReadWriteCreate };

// True when `fd` is a regular file of this user's own (and, unless it is
// only read, has no other hard links); otherwise `reason` says why not.
bool isOwnRegularFile(int fd, Access access, std::string &reason);

// Opens `path` close-on-exec. Returns the descriptor, or -1 with `reason`
// set to a short text such as "it is a symbolic link".
int open(const char *path, Access access, std::string &reason);

// Reads at most `limit` bytes from the start of `fd`. False, with `reason`
// set, on a read error.
bool readAtMost(int fd, std::size_t limit, std::string &bytes, std::string &reason);

// Replaces the whole content of `fd` with `bytes`. False, with `reason`
// set, when that fails; the file then holds what it held before.
bool replaceContent(int fd, const std::string &bytes, std::string &reason);

}  // namespace regularfile
