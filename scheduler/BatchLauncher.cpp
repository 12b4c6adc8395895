#include "scheduler/BatchLauncher.h"

#include "platform/BatchInterpreter.h"
#include "platform/RuntimeError.h"
#include "platform/Services.h"

#include <QDir>
#include <QTimer>

BatchLauncher::BatchLauncher(QTimer *timer3, QObject *parent) : QObject(parent), timer3_(timer3)
{
}

QString BatchLauncher::batchFilePath()
{
    QString folder = services().files->programFolder();
    if (!folder.endsWith(u'/') && !folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder + kFileName;
}

void BatchLauncher::launch(const QString &program)
{
    services().files->writeTextFile(batchFilePath(), {u'"' + program + u'"'});
    runBatchFileHidden(batchFilePath());
    timer3_->start();
}

void BatchLauncher::Timer3_Timer()
{
    try {
        services().files->writeTextFile(batchFilePath(), {QString()});
    } catch (const RuntimeError &) {
        // The task is done and the window idle; a file that cannot be emptied
        // keeps its line until the next launch overwrites it.
    }
    timer3_->stop();
}
