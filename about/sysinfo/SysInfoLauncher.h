#pragma once

#include <QString>

class FileService;
class MessageBoxService;
class ProcessStarter;
class Registry;

// Finds the system information tool through the registry and starts it, or
// tells the user it is unavailable. Holds nothing between clicks: every call
// looks the tool up afresh.
class SysInfoLauncher {
public:
    SysInfoLauncher(Registry &registry, FileService &files, ProcessStarter &processes,
                    MessageBoxService &messageBox);

    // Never lets an error out: any failure ends in the unavailable message.
    void start();

    // Reads one value as text. True when the key opened and the value was read,
    // whatever its type; False (and `valueText` emptied) otherwise. Throws
    // RuntimeError for a value of no bytes. The key is closed on every way out.
    bool keyValue(quint32 root, const QString &keyPath, const QString &valueName, QString &valueText);

private:
    Registry &registry_;
    FileService &files_;
    ProcessStarter &processes_;
    MessageBoxService &messageBox_;
};
