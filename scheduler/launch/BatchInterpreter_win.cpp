// The batch file on Windows: cmd.exe runs it, and the run's watch says
// whether cmd.exe started the program (Win32Batch.h).

#include "BatchInterpreter.h"

#include "RuntimeError.h"
#include "Win32Batch.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

QString batchFileLine(const QString &program)
{
    // Refused before anything is written when cmd.exe, which reads the file
    // in its console's code page, could not read the path back exactly.
    try {
        win32::batchFileBytes(program.toStdWString());
    } catch (const std::runtime_error &error) {
        throw RuntimeError(QString::fromUtf8(error.what()));
    }
    return QString::fromStdWString(win32::batchLine(program.toStdWString()));
}

// No lock is held across the run here; the report is a pipe that
// LaunchReport reads as it fills.
FileHandle runBatchFileHidden(const QString &batchFile, const FileHandle &, const QString &program,
                              ProcessStarter &, const QString &)
{
    const QFileInfo file(batchFile);
    void *report = nullptr;
    try {
        report = win32::runBatchHidden(QDir::toNativeSeparators(file.absolutePath()).toStdWString(),
                                       file.fileName().toStdWString(), program.toStdWString());
    } catch (const std::runtime_error &error) {
        throw RuntimeError(QString::fromUtf8(error.what()));
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(report), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(report);
        return {};  // the program runs; only its report is lost
    }
    return FileHandle(fd);
}
