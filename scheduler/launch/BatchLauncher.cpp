#include "BatchLauncher.h"

#include "BatchFolder.h"
#include "BatchInterpreter.h"
#include "FileService.h"
#include "LaunchReport.h"
#include "ProgramPath.h"
#include "RuntimeError.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// While another launch's runner still reads the file, the emptying waits a
// tick; a lock held longer than this is not ours to wait for.
constexpr int kEmptyingTries = 10;
constexpr int kEmptyingDelayMs = 1000;

}  // namespace

BatchLauncher::BatchLauncher(FileService &files, ProcessStarter &processes, QObject *parent)
    : QObject(parent), files_(files), processes_(processes), emptyingTimer_(this)
{
    emptyingTimer_.setObjectName(QStringLiteral("Timer3"));
    emptyingTimer_.setInterval(kEmptyingDelayMs);
    emptyingTimer_.setTimerType(Qt::PreciseTimer);
    connect(&emptyingTimer_, &QTimer::timeout, this, &BatchLauncher::emptyBatchFile);
}

QString BatchLauncher::batchFilePath() const
{
    QString folder = BatchFolder::choose(BatchFolder::current(files_));
    if (!folder.endsWith(u'/') && !folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder + kFileName;
}

QString BatchLauncher::beginTask(const QString &program)
{
    busyTries_ = 0;
    busyReported_ = false;
    return programpath::lengthProblem(program);
}

ProgramLauncher::Outcome BatchLauncher::launch(const QString &program)
{
    try {
        start(program);
        return Outcome::Started;
    } catch (const BusyError &) {
        // Another process holds the batch file: never wait for it here. A
        // holder that keeps it a few seconds is named, once.
        if (++busyTries_ < kBusyTriesBeforeReport || busyReported_)
            return Outcome::TryAgain;
        busyReported_ = true;
        throw;
    }
}

void BatchLauncher::start(const QString &program)
{
    if (programpath::hasLineBreak(program))
        throw RuntimeError(
                QCoreApplication::translate("BatchLauncher",
                                            "Cannot start \"%1\": the program path holds a line break, "
                                            "and the batch file holds one line")
                        .arg(program.simplified()));
    const QString batchFile = batchFilePath();
    const QStringList lines {batchFileLine(program)};
    FileHandle locked = files_.writeLockedTextFile(batchFile, lines);
    FileHandle report = runBatchFileHidden(batchFile, locked, program, processes_, files_.programFolder());
    // From here on only the runner holds the lock, until it has read the line.
    locked.close();
    line_ = encodeTextLines(lines);
    emptyingTries_ = 0;
    if (report.isOpen()) {
        const QString vanished =
                QCoreApplication::translate(
                        "BatchLauncher",
                        "Cannot start \"%1\": the batch runner ended before it started the program")
                        .arg(program);
        auto *listener = new LaunchReport(std::move(report), vanished, this);
        connect(listener, &LaunchReport::failed, this, &BatchLauncher::programFailed);
    }
    emptyingTimer_.start();
}

void BatchLauncher::emptyBatchFile()
{
    try {
        const auto result = files_.rewriteTextFileIf(batchFilePath(), line_, {QString()});
        if (result == FileService::Rewrite::Busy && ++emptyingTries_ < kEmptyingTries)
            return;  // a runner is still reading; try again next tick
    } catch (const RuntimeError &) {
        // The task is done and the window idle; a file that cannot be emptied
        // keeps its line until the next launch overwrites it.
    }
    emptyingTimer_.stop();
}
