/*
 * Answers the three registry calls in two ways: on Windows by passing them straight to the ANSI
 * registry functions, and elsewhere through DesktopToolRegistry, which opens one key and fills one
 * value with the path of a system information viewer found on the search path. DesktopToolRegistry
 * hands out counter handles kept in a list, so queryValue and closeKey refuse any handle that was
 * never opened or is already closed.
 */
#include "platform/Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>

#ifdef _WIN32
#include <windows.h>

namespace {

// Predefined roots are 32-bit values that the system sign-extends into a
// pointer-sized handle.
HKEY toKey(quint32 root) { return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root))); }

}  // namespace

qint32 WindowsRegistry::openKey(quint32 root, const QByteArray &keyPath, quint32 options,
                                quint32 access, quintptr &handle)
{
    HKEY key = nullptr;
    const LONG status = RegOpenKeyExA(toKey(root), keyPath.constData(), options, access, &key);
    // The caller's handle is written only on success.
    if (status == ERROR_SUCCESS)
        handle = reinterpret_cast<quintptr>(key);
    return status;
}

qint32 WindowsRegistry::queryValue(quintptr handle, const QByteArray &valueName, quint32 &type,
                                   char *data, quint32 &size)
{
    DWORD valueType = 0;
    DWORD valueSize = size;
    const LONG status = RegQueryValueExA(reinterpret_cast<HKEY>(handle), valueName.constData(),
                                         nullptr, &valueType, reinterpret_cast<BYTE *>(data),
                                         &valueSize);
    // Type and size are copied back whatever the status, so after MoreData the caller sees the
    // size it needs.
    type = valueType;
    size = valueSize;
    return status;
}

qint32 WindowsRegistry::closeKey(quintptr handle)
{
    return RegCloseKey(reinterpret_cast<HKEY>(handle));
}
#endif

namespace {

const QByteArray kToolKey = QByteArrayLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QByteArray kToolValue = QByteArrayLiteral("PATH");

// Registry names ignore case.
bool sameName(const QByteArray &a, const QByteArray &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

const QStringList &DesktopToolRegistry::viewers()
{
    static const QStringList names{
        QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
        QStringLiteral("cpu-x"),     QStringLiteral("lshw-gtk"),
    };
    return names;
}

QString DesktopToolRegistry::findViewer(const QString &searchPath)
{
    const QStringList folders = searchPath.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    // An empty list would make Qt search the process's own PATH instead.
    if (folders.isEmpty())
        return {};
    for (const QString &name : viewers()) {
        const QString found = QStandardPaths::findExecutable(name, folders);
        if (!found.isEmpty())
            return QFileInfo(found).absoluteFilePath();
    }
    return {};
}

qint32 DesktopToolRegistry::openKey(quint32 root, const QByteArray &keyPath, quint32, quint32,
                                    quintptr &handle)
{
    // Only the MSINFO key under LocalMachine opens; options and access are ignored.
    if (root != reg::LocalMachine || !sameName(keyPath, kToolKey))
        return reg::FileNotFound;
    // Handles start at 1 and only grow, so none is zero and this object never hands out a closed
    // handle again.
    handle = nextHandle_++;
    openHandles_ << handle;
    return reg::NoError;
}

qint32 DesktopToolRegistry::queryValue(quintptr handle, const QByteArray &valueName, quint32 &type,
                                       char *data, quint32 &size)
{
    if (!openHandles_.contains(handle))
        return reg::InvalidHandle;
    if (!sameName(valueName, kToolValue))
        return reg::FileNotFound;
    const QString viewer =
        findViewer(searchPath_ ? *searchPath_ : qEnvironmentVariable("PATH"));
    if (viewer.isEmpty())
        return reg::FileNotFound;

    // Stored as text is, with its terminating NUL.
    QByteArray bytes = QDir::toNativeSeparators(viewer).toLocal8Bit();
    bytes.append('\0');
    const quint32 needed = static_cast<quint32>(bytes.size());
    type = reg::TypeText;
    // With a buffer too small, type and size are set but nothing is copied: for /usr/bin/cpu-x, 14
    // characters plus the NUL make 15 bytes, so a 10-byte buffer gets MoreData with size 15.
    if (data && needed > size) {
        size = needed;
        return reg::MoreData;
    }
    // With null data the size comes back with NoError, not MoreData.
    if (data)
        std::memcpy(data, bytes.constData(), needed);
    size = needed;
    return reg::NoError;
}

qint32 DesktopToolRegistry::closeKey(quintptr handle)
{
    // Closing twice answers InvalidHandle the second time, since the first close removed the
    // handle from the list.
    return openHandles_.removeOne(handle) ? reg::NoError : reg::InvalidHandle;
}
