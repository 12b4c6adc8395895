#include "platform/BatchInterpreter.h"

#include "platform/Services.h"

#include <QFileInfo>

#ifdef _WIN32

void runBatchFileHidden(const QString &batchFile)
{
    services().processes->start(QStringLiteral("cmd.exe"), {QStringLiteral("/c"), batchFile},
                                QFileInfo(batchFile).absolutePath(), WindowMode::Hidden);
}

#else

// No batch interpreter here: our own runner reads the quoted path from the
// file's first line and starts exactly that file.
const QString kBatchRunnerName = QStringLiteral("orvik-batch-runner");

void runBatchFileHidden(const QString &batchFile)
{
    const QString folder = services().files->programFolder();
    services().processes->start(folder + u'/' + kBatchRunnerName, {batchFile}, folder,
                                WindowMode::Hidden);
}

#endif
