// The batch file on Windows: cmd.exe runs it, and the run's watch says
// whether cmd.exe started the program (Win32Batch.h).

#include "BatchInterpreter.h"

#include "RuntimeError.h"
#include "Win32Batch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <stdexcept>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

// Enough of them to recognise the folder they come from.
constexpr qsizetype kCharactersNamed = 8;

QString unreadablePath(const win32::UnreadablePath &error)
{
    QStringList characters;
    const QString all = QString::fromStdWString(error.characters);
    for (qsizetype i = 0; i < all.size() && characters.size() < kCharactersNamed; ++i) {
        const qsizetype length = all.at(i).isHighSurrogate() && i + 1 < all.size() ? 2 : 1;
        characters << all.mid(i, length);
        i += length - 1;
    }
    if (characters.size() == kCharactersNamed && characters.join(QString()).size() < all.size())
        characters << QStringLiteral("…");
    return QCoreApplication::translate("BatchInterpreter",
                                       "\"%1\" cannot be started: its path holds characters that the command "
                                       "interpreter cannot read (%2), and it has no short name without them.")
            .arg(QDir::toNativeSeparators(QString::fromStdWString(error.program)), characters.join(u' '));
}

}  // namespace

QString batchFileLine(const QString &program)
{
    // cmd.exe reads the file in its console's code page. A path it could not
    // read back exactly is given by its short name; where that will not do
    // either, it is refused before anything is written.
    try {
        return QString::fromStdWString(win32::batchLine(win32::interpreterPath(program.toStdWString())));
    } catch (const win32::UnreadablePath &error) {
        throw RuntimeError(unreadablePath(error));
    }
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
