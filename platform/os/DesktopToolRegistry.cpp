/*
 * Answers registry calls without a registry. openKey grants a handle only for the MSINFO key under
 * LocalMachine, ignoring case. queryValue answers only that key's PATH value, with the full path
 * of the first viewer found on the search path. closeKey takes the handle back. A handle counts as
 * open from openKey to closeKey, tracked in openHandles_, so a query or close on any other handle
 * returns InvalidHandle.
 */
#include "DesktopToolRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>

namespace {

const QByteArray kToolKey = QByteArrayLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QByteArray kToolValue = QByteArrayLiteral("PATH");

// Registry names ignore case.
bool sameName(const std::string &a, const QByteArray &b)
{
    return QByteArray::fromStdString(a).compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

const QStringList &DesktopToolRegistry::viewers()
{
    static const QStringList names {
            QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("cpu-x"),     QStringLiteral("lshw-gtk"),
    };
    return names;
}

QString DesktopToolRegistry::findViewer(const QString &searchPath)
{
    // Empty parts are dropped, so "/usr/bin::/bin" gives two folders and ":" gives none.
    const QStringList folders = searchPath.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    // An empty list would make Qt search the process's own PATH instead.
    if (folders.isEmpty())
        return {};
    // The first name in viewers() that is found wins, whatever comes after it.
    for (const QString &name : viewers()) {
        const QString found = QStandardPaths::findExecutable(name, folders);
        if (!found.isEmpty())
            return QFileInfo(found).absoluteFilePath();
    }
    return {};
}

std::int32_t DesktopToolRegistry::openKey(std::uint32_t root, const std::string &keyPath, std::uint32_t,
                                          std::uint32_t, std::uintptr_t &handle)
{
    if (root != reg::LocalMachine || !sameName(keyPath, kToolKey))
        return reg::FileNotFound;
    // Handles count up from 1 and are not reused, so a stale handle never matches a newer one.
    handle = nextHandle_++;
    openHandles_ << handle;
    return reg::NoError;
}

std::int32_t DesktopToolRegistry::queryValue(std::uintptr_t handle, const std::string &valueName,
                                             std::uint32_t &type, char *data, std::uint32_t &size)
{
    if (!openHandles_.contains(handle))
        return reg::InvalidHandle;
    if (!sameName(valueName, kToolValue))
        return reg::FileNotFound;
    const QString viewer = findViewer(searchPath_ ? *searchPath_ : qEnvironmentVariable("PATH"));
    if (viewer.isEmpty())
        return reg::FileNotFound;

    // Stored as text is, with its terminating NUL.
    QByteArray bytes = QDir::toNativeSeparators(viewer).toLocal8Bit();
    bytes.append('\0');
    const auto needed = static_cast<std::uint32_t>(bytes.size());
    type = reg::TypeText;
    // A null `data` asks only for the size. A buffer that is too small gets MoreData and the size
    // it needs: "/usr/bin/cpu-x" needs 15 bytes, its NUL included. Otherwise the bytes are copied
    // and `size` is set to their count.
    if (data && needed > size) {
        size = needed;
        return reg::MoreData;
    }
    if (data)
        std::memcpy(data, bytes.constData(), needed);
    size = needed;
    return reg::NoError;
}

std::int32_t DesktopToolRegistry::closeKey(std::uintptr_t handle)
{
    // Closing the same handle a second time finds nothing to remove and returns InvalidHandle.
    return openHandles_.removeOne(handle) ? reg::NoError : reg::InvalidHandle;
}
