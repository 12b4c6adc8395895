#include "ReasonText.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace {

struct SystemReason
{
    int error;
    const char *text;  // exactly glibc's English text for `error`
};

// The errors opening, locking, writing and starting files can meet.
const SystemReason kSystemReasons[] = {
        {EPERM, QT_TRANSLATE_NOOP("SystemError", "Operation not permitted")},
        {ENOENT, QT_TRANSLATE_NOOP("SystemError", "No such file or directory")},
        {EIO, QT_TRANSLATE_NOOP("SystemError", "Input/output error")},
        {ENXIO, QT_TRANSLATE_NOOP("SystemError", "No such device or address")},
        {E2BIG, QT_TRANSLATE_NOOP("SystemError", "Argument list too long")},
        {ENOEXEC, QT_TRANSLATE_NOOP("SystemError", "Exec format error")},
        {EAGAIN, QT_TRANSLATE_NOOP("SystemError", "Resource temporarily unavailable")},
        {ENOMEM, QT_TRANSLATE_NOOP("SystemError", "Cannot allocate memory")},
        {EACCES, QT_TRANSLATE_NOOP("SystemError", "Permission denied")},
        {EBUSY, QT_TRANSLATE_NOOP("SystemError", "Device or resource busy")},
        {EEXIST, QT_TRANSLATE_NOOP("SystemError", "File exists")},
        {ENOTDIR, QT_TRANSLATE_NOOP("SystemError", "Not a directory")},
        {EISDIR, QT_TRANSLATE_NOOP("SystemError", "Is a directory")},
        {ENFILE, QT_TRANSLATE_NOOP("SystemError", "Too many open files in system")},
        {EMFILE, QT_TRANSLATE_NOOP("SystemError", "Too many open files")},
        {ETXTBSY, QT_TRANSLATE_NOOP("SystemError", "Text file busy")},
        {EFBIG, QT_TRANSLATE_NOOP("SystemError", "File too large")},
        {ENOSPC, QT_TRANSLATE_NOOP("SystemError", "No space left on device")},
        {EROFS, QT_TRANSLATE_NOOP("SystemError", "Read-only file system")},
        {ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemError", "File name too long")},
        {ELOOP, QT_TRANSLATE_NOOP("SystemError", "Too many levels of symbolic links")},
        {EDQUOT, QT_TRANSLATE_NOOP("SystemError", "Disk quota exceeded")},
        {ESTALE, QT_TRANSLATE_NOOP("SystemError", "Stale file handle")},
};

struct OwnReason
{
    const char *context;
    const char *text;
};

// The reasons RegularFile and the batch runner give of their own.
const OwnReason kOwnReasons[] = {
        //: Why a file is refused: its name is a link to somewhere else.
        {"FileService", QT_TRANSLATE_NOOP("FileService", "it is a symbolic link")},
        //: Why a file is refused: its name is a folder.
        {"FileService", QT_TRANSLATE_NOOP("FileService", "it is a folder")},
        {"FileService", QT_TRANSLATE_NOOP("FileService", "it is not a regular file")},
        //: Why a file is refused: another user owns it.
        {"FileService", QT_TRANSLATE_NOOP("FileService", "it belongs to another user")},
        //: Why a file is refused for writing: the same file has other names as well.
        {"FileService",
         QT_TRANSLATE_NOOP("FileService", "it has other hard links, and writing it would change them too")},
        //: Why a program typed without a folder could not be started.
        {"BatchLauncher", QT_TRANSLATE_NOOP("BatchLauncher", "No such file in the program folder or on PATH")},
        //: Why a program could not be started: the path names a device, a pipe or the like.
        {"BatchLauncher", QT_TRANSLATE_NOOP("BatchLauncher", "not a regular file")},
        //: Why AppFile.bat could not be read: its one line is too long. KiB: kibibytes.
        {"BatchLauncher", QT_TRANSLATE_NOOP("BatchLauncher", "its line is longer than 32 KiB")},
        //: Why AppFile.bat could not be read: its line holds a zero byte.
        {"BatchLauncher", QT_TRANSLATE_NOOP("BatchLauncher", "its line holds a NUL byte")},
        //: Why AppFile.bat could not be read: its line is not one path in double quotes.
        {"BatchLauncher", QT_TRANSLATE_NOOP("BatchLauncher", "its line is not one quoted path")},
};

}  // namespace

QString systemErrorText(int error)
{
    for (const SystemReason &known : kSystemReasons)
        if (known.error == error)
            return QCoreApplication::translate("SystemError", known.text);
    return QString::fromLocal8Bit(std::strerror(error));
}

QString reasonText(const QString &english)
{
    for (const OwnReason &own : kOwnReasons)
        if (english == QLatin1String(own.text))
            return QCoreApplication::translate(own.context, own.text);
    for (const SystemReason &known : kSystemReasons)
        if (english == QLatin1String(known.text))
            return QCoreApplication::translate("SystemError", known.text);
    // The batch runner, when it cannot tell where it runs.
    const QLatin1String noFolder("cannot determine the program folder: ");
    if (english.startsWith(noFolder))
        return QCoreApplication::translate("BatchLauncher", "cannot determine the program folder: %1")
                .arg(reasonText(english.mid(noFolder.size())));
    return english;
}

QString reasonText(const std::string &english)
{
    return reasonText(QString::fromLocal8Bit(english.data(), qsizetype(english.size())));
}
