#include "BatchInterpreter.h"

#include "ProcessStarter.h"
#include "ReasonText.h"
#include "RuntimeError.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

QString batchFileLine(const QString &program)
{
    return u'"' + program + u'"';
}

// No batch interpreter here: our own runner reads the quoted path from the
// file's first line and starts exactly that file, resolving a relative name
// against the program folder, its working folder.
const QString kBatchRunnerName = QStringLiteral("orvik-batch-runner");

FileHandle runBatchFileHidden(const QString &batchFile, const FileHandle &heldOpen, const QString &,
                              ProcessStarter &processes, const QString &programFolder)
{
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        throw RuntimeError(QCoreApplication::translate("BatchLauncher", "Cannot start the batch runner: %1")
                                   .arg(systemErrorText(errno)));
    FileHandle reader(report[0]);
    const FileHandle writer(report[1]);

    QList<int> inherited {writer.fd()};
    QStringList arguments {QStringLiteral("--report-fd=%1").arg(writer.fd())};
    if (heldOpen.isOpen()) {
        // The runner reads the very file written here, not whatever the
        // name may lead to by the time it looks.
        inherited << heldOpen.fd();
        arguments << QStringLiteral("--batch-fd=%1").arg(heldOpen.fd());
    }
    arguments << batchFile;
    processes.startInheriting(programFolder + u'/' + kBatchRunnerName, arguments, programFolder, inherited);
    return reader;
}
