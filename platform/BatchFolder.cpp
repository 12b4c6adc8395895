#include "platform/BatchFolder.h"

#include "platform/RuntimeError.h"
#include "platform/Services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef _WIN32
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif

BatchFolder::Places BatchFolder::current()
{
    Places places;
    places.programFolder = services().files->programFolder();
    places.runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    places.dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#ifndef _WIN32
    places.canWrite = [](const QString &folder) {
        return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
    };
#else
    places.canWrite = [](const QString &) { return true; };
#endif
    return places;
}

#ifdef _WIN32

// Every copy of the program keeps the file beside itself here.
QString BatchFolder::choose(const Places &places)
{
    return places.programFolder;
}

#else

namespace {

QString describeErrno() { return QString::fromLocal8Bit(std::strerror(errno)); }

// A folder that only this user can change: a real folder (not a link to
// one), owned by this user, with no write access for group or others.
bool isOwnPrivateFolder(const QString &folder, struct stat &info)
{
    return ::lstat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Creates `folder` with mode 0700 when missing, and refuses one that another
// user could have made or can still change.
void makeOwnFolder(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        throw RuntimeError(QStringLiteral("Cannot create the folder \"%1\" for AppFile.bat: %2")
                               .arg(folder, describeErrno()));
    struct stat info;
    if (::lstat(name.constData(), &info) != 0)
        throw RuntimeError(QStringLiteral("Cannot use the folder \"%1\" for AppFile.bat: %2")
                               .arg(folder, describeErrno()));
    QString refusal;
    if (S_ISLNK(info.st_mode))
        refusal = QStringLiteral("it is a link, not a folder");
    else if (!S_ISDIR(info.st_mode))
        refusal = QStringLiteral("it is not a folder");
    else if (info.st_uid != ::geteuid())
        refusal = QStringLiteral("it belongs to another user");
    else if (info.st_mode & (S_IWGRP | S_IWOTH))
        refusal = QStringLiteral("other users can write to it");
    if (!refusal.isEmpty())
        throw RuntimeError(QStringLiteral("AppFile.bat is not written into \"%1\": %2.").arg(folder, refusal));
}

}  // namespace

QString BatchFolder::choose(const Places &places)
{
    // A folder that is missing altogether is no reason to move: writing
    // there fails and says so.
    const QFileInfo program(places.programFolder);
    if (!program.isDir() || places.canWrite(places.programFolder))
        return places.programFolder;

    QString base;
    struct stat info;
    const QString runtime = places.runtimeFolder;
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && isOwnPrivateFolder(runtime, info)) {
        base = runtime;
    } else if (!places.dataFolder.isEmpty() && QDir::isAbsolutePath(places.dataFolder)) {
        if (!QDir().mkpath(places.dataFolder))
            throw RuntimeError(QStringLiteral("Cannot create the folder \"%1\" for AppFile.bat.")
                                   .arg(places.dataFolder));
        base = places.dataFolder;
    } else {
        throw RuntimeError(QStringLiteral("Cannot write AppFile.bat: the program folder \"%1\" is read-only "
                                          "and this user has no folder of their own.")
                               .arg(places.programFolder));
    }
    while (base.size() > 1 && base.endsWith(u'/'))
        base.chop(1);
    const QString own = (base == QStringLiteral("/") ? base : base + u'/') + kOwnFolderName;
    makeOwnFolder(own);
    return own;
}

#endif
