/*
 * Writes and checks files on disk for DiskFileService: writeTextFile turns the lines into bytes
 * with encodeTextLines, then throws RuntimeError with Qt's error text when opening, writing all
 * the bytes or flushing fails.
 */
#include "platform/FileService.h"

#include "platform/RuntimeError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

QByteArray encodeTextLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toLocal8Bit();
        bytes += "\r\n";
    }
    return bytes;
}

QString DiskFileService::programFolder()
{
    return QCoreApplication::applicationDirPath();
}

void DiskFileService::writeTextFile(const QString &path, const QStringList &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw RuntimeError(QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString()));
    const QByteArray bytes = encodeTextLines(lines);
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw RuntimeError(QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString()));
    file.close();
}

bool DiskFileService::fileExists(const QString &path)
{
    const QFileInfo info(path);
    // A folder or a hidden file answers false even though it exists; on Unix a name that starts
    // with a dot counts as hidden.
    return info.exists() && info.isFile() && !info.isHidden();
}
