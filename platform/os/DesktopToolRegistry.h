#pragma once

#include "Registry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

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
    explicit DesktopToolRegistry(const QString &searchPath) : searchPath_(searchPath) { }

    std::int32_t openKey(std::uint32_t root, const std::string &keyPath, std::uint32_t options,
                         std::uint32_t access, std::uintptr_t &handle) override;
    std::int32_t queryValue(std::uintptr_t handle, const std::string &valueName, std::uint32_t &type,
                            char *data, std::uint32_t &size) override;
    std::int32_t closeKey(std::uintptr_t handle) override;

    static const QStringList &viewers();
    // Full path of the first viewer that is an executable file in one of the
    // folders of `searchPath`; empty when there is none.
    static QString findViewer(const QString &searchPath);

private:
    std::optional<QString> searchPath_;
    std::uintptr_t nextHandle_ = 1;
    QList<std::uintptr_t> openHandles_;
};
