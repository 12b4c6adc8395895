#include "RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace regularfile {

namespace {

// English whatever the locale: the scheduler translates the reasons it knows
// (ReasonText.h), which a text already in some language would defeat.
const char *englishError(int error)
{
    const char *text = ::strerrordesc_np(error);
    return text ? text : "Unknown error";
}

int fail(std::string &reason, const char *text, int fd = -1)
{
    reason = text;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

int failErrno(std::string &reason, int fd = -1)
{
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    reason = englishError(error);
    errno = error;
    return -1;
}

// Why a file of this kind is refused, or nullptr for a regular file.
const char *refusal(const struct stat &info)
{
    if (S_ISLNK(info.st_mode))
        return "it is a symbolic link";
    if (S_ISDIR(info.st_mode))
        return "it is a folder";
    if (!S_ISREG(info.st_mode))
        return "it is not a regular file";
    return nullptr;
}

}  // namespace

bool isOwnRegularFile(int fd, Access access, std::string &reason)
{
    struct stat info { };
    if (::fstat(fd, &info) != 0) {
        reason = englishError(errno);
        return false;
    }
    if (const char *why = refusal(info)) {
        reason = why;
        return false;
    }
    // Another user's file in a folder we share may say whatever they like.
    if (info.st_uid != ::geteuid()) {
        reason = "it belongs to another user";
        return false;
    }
    if (access != Access::Read && info.st_nlink > 1) {
        reason = "it has other hard links, and writing it would change them too";
        return false;
    }
    return true;
}

int open(const char *path, Access access, std::string &reason)
{
    // A look before opening: opening a device can have effects of its own.
    struct stat before { };
    if (::lstat(path, &before) == 0) {
        if (const char *why = refusal(before))
            return fail(reason, why);
    } else if (errno != ENOENT || access != Access::ReadWriteCreate) {
        return failErrno(reason);
    }

    int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    flags |= access == Access::Read ? O_RDONLY : O_RDWR;
    if (access == Access::ReadWriteCreate)
        flags |= O_CREAT;
    const int fd = ::open(path, flags, 0644);
    if (fd < 0)
        return errno == ELOOP ? fail(reason, "it is a symbolic link") : failErrno(reason);

    // The name may have been swapped for something else since the look.
    if (!isOwnRegularFile(fd, access, reason)) {
        ::close(fd);
        return -1;
    }
    // Back to ordinary blocking reads and writes on a regular file.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool readAtMost(int fd, std::size_t limit, std::string &bytes, std::string &reason)
{
    bytes.clear();
    char buffer[8192];
    while (bytes.size() < limit) {
        const std::size_t want = std::min(sizeof buffer, limit - bytes.size());
        const ssize_t got = ::pread(fd, buffer, want, static_cast<off_t>(bytes.size()));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            reason = englishError(errno);
            return false;
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

namespace {

bool writeAt(int fd, const std::string &bytes, std::string &reason)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            reason = englishError(errno);
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

}  // namespace

bool replaceContent(int fd, const std::string &bytes, std::string &reason)
{
    // Overwritten in place and cut to size afterwards, never emptied first:
    // a write that fails (a full disk) puts the old bytes back, which need
    // no new room.
    struct stat info { };
    if (::fstat(fd, &info) != 0) {
        reason = englishError(errno);
        return false;
    }
    std::string old;
    if (!readAtMost(fd, bytes.size(), old, reason))
        return false;
    if (!writeAt(fd, bytes, reason)) {
        std::string ignored;
        // Best effort: the caller hears of the failed write, not of this.
        if (writeAt(fd, old, ignored) && ::ftruncate(fd, info.st_size) != 0)
            ignored = englishError(errno);
        return false;
    }
    if (static_cast<off_t>(bytes.size()) != info.st_size
        && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        reason = englishError(errno);
        return false;
    }
    return true;
}

}  // namespace regularfile
