#include "BatchFolder.h"

#include "FileService.h"

#include <QDir>

BatchFolder::Places BatchFolder::current(FileService &files)
{
    Places places;
    places.programFolder = files.programFolder();
    places.runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The base-directory rules: a relative value is to be ignored, not used
    // relative to wherever the program was started.
    places.dataFolder = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(places.dataFolder))
        places.dataFolder = QDir::homePath() + QStringLiteral("/.local/share");
    places.canWrite = &BatchFolder::canWrite;
    return places;
}
