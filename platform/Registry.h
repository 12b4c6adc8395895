#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Status, root and type codes with the values the Windows registry uses, so
// callers read the same numbers on every platform.
namespace reg {
constexpr qint32 NoError = 0;         // ERROR_SUCCESS; X11 headers take "Success"
constexpr qint32 FileNotFound = 2;      // key or value missing
constexpr qint32 AccessDenied = 5;
constexpr qint32 InvalidHandle = 6;
constexpr qint32 MoreData = 234;        // the value does not fit the buffer

constexpr quint32 LocalMachine = 0x80000002;

constexpr quint32 TypeText = 1;         // REG_SZ
constexpr quint32 TypeExpandText = 2;   // REG_EXPAND_SZ
constexpr quint32 TypeNumber = 4;       // REG_DWORD, low byte first

// Read-control plus query, set, create-subkey, enumerate, notify and create-link rights.
constexpr quint32 AllAccess = 0x2003F;
}  // namespace reg

// Just the three calls the system information lookup needs, shaped like the
// ANSI registry functions: names are 8-bit text in the system code page, data
// comes back as raw bytes. Every call answers a status code, 0 on success.
class Registry {
public:
    virtual ~Registry() = default;
    // On success `handle` receives a non-zero key handle; on failure it is left as it was.
    virtual qint32 openKey(quint32 root, const QByteArray &keyPath, quint32 options,
                           quint32 access, quintptr &handle) = 0;
    // `size` carries the buffer's size in and the value's size in bytes out. A value
    // larger than the buffer answers MoreData with the size it needs. `data` may be
    // null to ask for the size only.
    virtual qint32 queryValue(quintptr handle, const QByteArray &valueName, quint32 &type,
                              char *data, quint32 &size) = 0;
    virtual qint32 closeKey(quintptr handle) = 0;
};

#ifdef _WIN32
// The system registry itself.
class WindowsRegistry : public Registry {
public:
    qint32 openKey(quint32 root, const QByteArray &keyPath, quint32 options, quint32 access,
                   quintptr &handle) override;
    qint32 queryValue(quintptr handle, const QByteArray &valueName, quint32 &type, char *data,
                      quint32 &size) override;
    qint32 closeKey(quintptr handle) override;
};
#endif

// Where there is no registry, the one entry the About window asks for first
// is answered from the desktop: the MSINFO "PATH" value under
// HKEY_LOCAL_MACHINE names the first system information viewer found on the
// search path. Every other key is missing, so the folder lookup that follows
// fails and the user hears that the tool is unavailable.
//
// Viewers, best first: the full system profilers (hardinfo2 and the hardinfo
// it replaced), KDE's info center, then the narrower CPU-X and lshw-gtk.
// The search path is read again at every query, so a viewer installed while
// the program runs is found on the next click.
class DesktopToolRegistry : public Registry {
public:
    // Searches the process's PATH.
    DesktopToolRegistry() = default;
    // Searches `searchPath` (folders joined by the platform's list separator) instead.
    explicit DesktopToolRegistry(const QString &searchPath) : searchPath_(searchPath) {}

    qint32 openKey(quint32 root, const QByteArray &keyPath, quint32 options, quint32 access,
                   quintptr &handle) override;
    qint32 queryValue(quintptr handle, const QByteArray &valueName, quint32 &type, char *data,
                      quint32 &size) override;
    qint32 closeKey(quintptr handle) override;

    static const QStringList &viewers();
    // Full path of the first viewer that is an executable file in one of the
    // folders of `searchPath`; empty when there is none.
    static QString findViewer(const QString &searchPath);

private:
    std::optional<QString> searchPath_;
    quintptr nextHandle_ = 1;
    QList<quintptr> openHandles_;
};

#ifdef _WIN32
using SystemRegistry = WindowsRegistry;
#else
using SystemRegistry = DesktopToolRegistry;
#endif
