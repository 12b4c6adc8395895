#pragma once

#include <QString>

#include <functional>

class FileService;

// The folder that holds AppFile.bat. A per-user install or a portable copy
// keeps it beside the executable, when that folder is this user's and no one
// else can write it. Anywhere else (a system-wide install, the superuser's
// included, or a folder shared with others) the file goes into a folder of
// this user's own that no other user can write, so that nobody else can plant
// a line this user's program runs: $XDG_RUNTIME_DIR/orvik-task-scheduler, or
// the same name in the user's local data folder when there is no usable
// runtime folder.
class BatchFolder {
public:
    static inline const QString kOwnFolderName = QStringLiteral("orvik-task-scheduler");

    struct Places {
        QString programFolder;
        QString runtimeFolder;          // $XDG_RUNTIME_DIR, empty when unset
        QString dataFolder;             // $XDG_DATA_HOME when absolute, or ~/.local/share
        unsigned user = currentUser();  // whose folders are this user's own
        // Whether this user may create files in a folder.
        std::function<bool(const QString &folder)> canWrite;
    };

    // The effective user id of this process.
    static unsigned currentUser();

    // Whether the system lets this user create files in `folder`.
    static bool canWrite(const QString &folder);

    // The places of this run: the program's folder, its environment, and
    // the system's answer about write access.
    static Places current(FileService &files);

    // The folder to write the batch file into, without a trailing separator.
    // A folder of the user's own is created (mode 0700) when missing. Throws
    // RuntimeError when that folder cannot be made or is not this user's alone.
    static QString choose(const Places &places);
};
