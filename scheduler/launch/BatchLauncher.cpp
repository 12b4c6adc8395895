#include "BatchLauncher.h"

#include "BatchFolder.h"
#include "BatchInterpreter.h"
#include "LaunchReport.h"
#include "ProgramPath.h"
#include "RuntimeError.h"
#include "Services.h"

#include <QDir>
#include <QTimer>

namespace {

// While another launch's runner still reads the file, the emptying waits a
// tick; a lock held longer than this is not ours to wait for.
constexpr int kEmptyingTries = 10;

}  // namespace

BatchLauncher::BatchLauncher(QTimer *timer3, QObject *parent) : QObject(parent), timer3_(timer3) { }

QString BatchLauncher::batchFilePath()
{
    QString folder = BatchFolder::choose(BatchFolder::current());
    if (!folder.endsWith(u'/') && !folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder + kFileName;
}

void BatchLauncher::launch(const QString &program)
{
    if (programpath::hasLineBreak(program))
        throw RuntimeError(QStringLiteral("Cannot start \"%1\": the program path holds a line break, "
                                          "and the batch file holds one line")
                                   .arg(program.simplified()));
    const QString batchFile = batchFilePath();
    const QStringList lines {batchFileLine(program)};
    FileHandle locked = services().files->writeLockedTextFile(batchFile, lines);
    FileHandle report = runBatchFileHidden(batchFile, locked, program);
    // From here on only the runner holds the lock, until it has read the line.
    locked.close();
    line_ = encodeTextLines(lines);
    emptyingTries_ = 0;
    if (report.isOpen()) {
        const QString vanished =
                QStringLiteral("Cannot start \"%1\": the batch runner ended before it started the program")
                        .arg(program);
        auto *listener = new LaunchReport(std::move(report), vanished, this);
        connect(listener, &LaunchReport::failed, this, &BatchLauncher::programFailed);
    }
    timer3_->start();
}

void BatchLauncher::Timer3_Timer()
{
    try {
        const auto result = services().files->rewriteTextFileIf(batchFilePath(), line_, {QString()});
        if (result == FileService::Rewrite::Busy && ++emptyingTries_ < kEmptyingTries)
            return;  // a runner is still reading; try again next tick
    } catch (const RuntimeError &) {
        // The task is done and the window idle; a file that cannot be emptied
        // keeps its line until the next launch overwrites it.
    }
    timer3_->stop();
}
