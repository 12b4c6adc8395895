#include "BatchFolder.h"

#include "RuntimeError.h"
#include "ReasonText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

bool BatchFolder::canWrite(const QString &folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

namespace {

QString describeErrno()
{
    return systemErrorText(errno);
}

// A folder that only `user` can change: a real folder (not a link to one),
// owned by that user, with no write access for group or others.
bool isOwnPrivateFolder(const QString &folder, uid_t user)
{
    struct stat info;
    return ::lstat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode)
            && info.st_uid == user && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// True when the superuser alone can change `folder` and every folder above
// it: a system folder, such as the one a package installs into.
bool isSystemFolder(const QString &folder)
{
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    for (;;) {
        if (!isOwnPrivateFolder(path, 0))
            return false;
        if (path == QStringLiteral("/"))
            return true;
        path = QFileInfo(path).path();
    }
}

// Where the file may go beside the program: in a folder this user alone can
// change. One that others can write lets them put their own AppFile.bat in
// the way, or rename one over ours. The superuser owns every system folder,
// so for it owning one says nothing: it keeps its files out of those, as
// everyone else does.
bool isProgramFolderUsable(const BatchFolder::Places &places)
{
    return isOwnPrivateFolder(places.programFolder, places.user)
            && !(places.user == 0 && isSystemFolder(places.programFolder))
            && places.canWrite(places.programFolder);
}

// Creates `folder` with mode 0700 when missing, and refuses one that another
// user could have made or can still change.
void makeOwnFolder(const QString &folder, uid_t user)
{
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        throw RuntimeError(QCoreApplication::translate("BatchLauncher",
                                                       "Cannot create the folder \"%1\" for AppFile.bat: %2")
                                   .arg(folder, describeErrno()));
    struct stat info;
    if (::lstat(name.constData(), &info) != 0)
        throw RuntimeError(QCoreApplication::translate("BatchLauncher",
                                                       "Cannot use the folder \"%1\" for AppFile.bat: %2")
                                   .arg(folder, describeErrno()));
    QString refusal;
    if (S_ISLNK(info.st_mode))
        refusal = QCoreApplication::translate("BatchLauncher", "it is a link, not a folder");
    else if (!S_ISDIR(info.st_mode))
        refusal = QCoreApplication::translate("BatchLauncher", "it is not a folder");
    else if (info.st_uid != user)
        refusal = QCoreApplication::translate("BatchLauncher", "it belongs to another user");
    else if (info.st_mode & (S_IWGRP | S_IWOTH))
        refusal = QCoreApplication::translate("BatchLauncher", "other users can write to it");
    if (!refusal.isEmpty())
        throw RuntimeError(
                QCoreApplication::translate("BatchLauncher", "AppFile.bat is not written into \"%1\": %2.")
                        .arg(folder, refusal));
}

}  // namespace

unsigned BatchFolder::currentUser()
{
    return ::geteuid();
}

QString BatchFolder::choose(const Places &places)
{
    // A folder that is missing altogether is no reason to move: writing
    // there fails and says so.
    const QFileInfo program(places.programFolder);
    if (!program.isDir() || isProgramFolderUsable(places))
        return places.programFolder;

    QString base;
    const QString runtime = places.runtimeFolder;
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && isOwnPrivateFolder(runtime, places.user)) {
        base = runtime;
    } else if (!places.dataFolder.isEmpty() && QDir::isAbsolutePath(places.dataFolder)) {
        if (!QDir().mkpath(places.dataFolder))
            throw RuntimeError(QCoreApplication::translate("BatchLauncher",
                                                           "Cannot create the folder \"%1\" for AppFile.bat.")
                                       .arg(places.dataFolder));
        base = places.dataFolder;
    } else {
        throw RuntimeError(QCoreApplication::translate(
                                   "BatchLauncher",
                                   "Cannot write AppFile.bat: the program folder \"%1\" is not this "
                                   "user's alone to write, and this user has no folder of their own.")
                                   .arg(places.programFolder));
    }
    while (base.size() > 1 && base.endsWith(u'/'))
        base.chop(1);
    const QString own = (base == QStringLiteral("/") ? base : base + u'/') + kOwnFolderName;
    makeOwnFolder(own, places.user);
    return own;
}
