// Files on Windows. AppFile.bat is read by cmd.exe in its console's code
// page (Win32CodePage.h), so text files are written in that one.

#include "FileService.h"

#include "RuntimeError.h"
#include "Win32CodePage.h"
#include "Win32Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

#include <io.h>

namespace {

// The path as the user knows it: with the system's separators.
RuntimeError cannotWrite(const QString &path, const QString &reason)
{
    return RuntimeError(
            QCoreApplication::translate("FileService", "Cannot write \"%1\": %2")
                    .arg(QDir::toNativeSeparators(path), reason));
}

}  // namespace

void FileHandle::close()
{
    if (fd_ >= 0)
        ::_close(fd_);
    fd_ = -1;
}

QByteArray encodeTextLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        try {
            bytes += QByteArray::fromStdString(win32::toInterpreterCodePage(line.toStdWString()));
        } catch (const std::runtime_error &error) {
            throw RuntimeError(QString::fromUtf8(error.what()));
        }
        bytes += "\r\n";
    }
    return bytes;
}

bool DiskFileService::fileExists(const QString &path)
{
    return win32::isNormalFile(QDir::toNativeSeparators(path).toStdWString());
}

// No other interpreter run takes part in a lock here: the file is written
// as it always was, refusing only what is not a regular file.
void DiskFileService::writeTextFile(const QString &path, const QStringList &lines)
{
    const QFileInfo info(path);
    if (info.isSymLink() || info.isJunction() || (info.exists() && !info.isFile()))
        throw cannotWrite(path, QCoreApplication::translate("FileService", "it is not a regular file"));
    const QByteArray bytes = encodeTextLines(lines);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw cannotWrite(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw cannotWrite(path, file.errorString());
    file.close();
}

FileHandle DiskFileService::writeLockedTextFile(const QString &path, const QStringList &lines)
{
    writeTextFile(path, lines);
    return {};
}

FileService::Rewrite DiskFileService::rewriteTextFileIf(const QString &path, const QByteArray &expected,
                                                        const QStringList &lines)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return Rewrite::NotOurs;
    if (file.read(expected.size() + 1) != expected)
        return Rewrite::NotOurs;
    file.close();
    writeTextFile(path, lines);
    return Rewrite::Done;
}
