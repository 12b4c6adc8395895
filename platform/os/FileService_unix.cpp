// Files on Unix: written under flock(2), never through a link or into a
// special file (RegularFile.h).

#include "FileService.h"

#include "ReasonText.h"
#include "RegularFile.h"
#include "RuntimeError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file that is swapped for another between the open and the lock again
// and again is not worth more tries.
constexpr int kSwapTries = 3;

// Returns the error rather than throwing it, so each caller's throw stays visible where it
// happens.
RuntimeError cannotWrite(const QString &path, const QString &reason)
{
    return RuntimeError(
            QCoreApplication::translate("FileService", "Cannot write \"%1\": %2").arg(path, reason));
}

// Throws on failure with the reason that regularfile::open gave, so the caller always gets an open
// descriptor.
FileHandle openRegular(const QString &path, regularfile::Access access)
{
    std::string reason;
    const int fd = regularfile::open(QFile::encodeName(path).constData(), access, reason);
    if (fd < 0)
        throw cannotWrite(path, reasonText(reason));
    return FileHandle(fd);
}

void replaceContent(const QString &path, const FileHandle &file, const QByteArray &bytes)
{
    std::string reason;
    if (!regularfile::replaceContent(file.fd(), bytes.toStdString(), reason))
        throw cannotWrite(path, reasonText(reason));
}

// True when `path` still names the file open in `file`: a lock on a file
// that was removed or replaced meanwhile guards nothing.
bool stillNamed(const QString &path, const FileHandle &file)
{
    struct stat named {
    }, open {};
    // lstat does not follow a link, so a link put at `path` has its own inode and does not match.
    // Device and inode must both match the open descriptor.
    return ::lstat(QFile::encodeName(path).constData(), &named) == 0 && ::fstat(file.fd(), &open) == 0
            && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

bool tryLock(const FileHandle &file)
{
    // LOCK_NB never blocks. Only an interrupted call is tried again; any other failure returns
    // false with errno left as flock set it, so callers can tell EWOULDBLOCK apart from a real
    // error.
    while (::flock(file.fd(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

}  // namespace

void FileHandle::close()
{
    // Resetting to -1 makes a second close, or the destructor after a close, do nothing.
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

QByteArray encodeTextLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        // Every line ends with CR LF, the last one too; an empty list gives no bytes.
        bytes += line.toLocal8Bit();
        bytes += "\r\n";
    }
    return bytes;
}

bool DiskFileService::fileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

void DiskFileService::writeTextFile(const QString &path, const QStringList &lines)
{
    // No lock is taken here, unlike writeLockedTextFile.
    const FileHandle file = openRegular(path, regularfile::Access::ReadWriteCreate);
    replaceContent(path, file, encodeTextLines(lines));
}

FileHandle DiskFileService::writeLockedTextFile(const QString &path, const QStringList &lines)
{
    // Each attempt opens the file anew. The handle of a file that was swapped is closed as the
    // loop goes round, which drops its lock. With three tries, attempts 1 and 2 go round again and
    // attempt 3 throws.
    for (int attempt = 1;; ++attempt) {
        FileHandle file = openRegular(path, regularfile::Access::ReadWriteCreate);
        if (!tryLock(file)) {
            if (errno != EWOULDBLOCK)
                throw cannotWrite(path, systemErrorText(errno));
            // Never waited for: the caller tries again later.
            throw BusyError(QCoreApplication::translate("FileService",
                                                        "Cannot write \"%1\": another process has locked it")
                                    .arg(path));
        }
        if (!stillNamed(path, file)) {
            if (attempt < kSwapTries)
                continue;
            throw cannotWrite(
                    path,
                    QCoreApplication::translate("FileService", "it keeps being replaced while it is opened"));
        }
        replaceContent(path, file, encodeTextLines(lines));
        // Returned still open, because the lock lasts only while the descriptor does.
        return file;
    }
}

FileService::Rewrite DiskFileService::rewriteTextFileIf(const QString &path, const QByteArray &expected,
                                                        const QStringList &lines)
{
    std::string reason;
    // Opened without create, so a missing file sets ENOENT and counts as not ours rather than as a
    // failure.
    const int fd =
            regularfile::open(QFile::encodeName(path).constData(), regularfile::Access::ReadWrite, reason);
    if (fd < 0) {
        if (errno == ENOENT)
            return Rewrite::NotOurs;
        throw cannotWrite(path, reasonText(reason));
    }
    const FileHandle file(fd);
    if (!tryLock(file)) {
        if (errno == EWOULDBLOCK)
            return Rewrite::Busy;
        throw cannotWrite(path, systemErrorText(errno));
    }
    if (!stillNamed(path, file))
        return Rewrite::NotOurs;
    std::string content;
    // One byte more than expected is enough to tell a longer file from an exact match: with 10
    // bytes expected, a file of 12 bytes reads 11, which compare unequal.
    if (!regularfile::readAtMost(file.fd(), std::size_t(expected.size()) + 1, content, reason))
        throw cannotWrite(path, reasonText(reason));
    if (QByteArray::fromStdString(content) != expected)
        return Rewrite::NotOurs;
    // Written only after the lock, the name check and the content check have all passed.
    replaceContent(path, file, encodeTextLines(lines));
    return Rewrite::Done;
}
