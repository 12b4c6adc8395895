#include "platform/ProcessStarter.h"

#include "platform/RuntimeError.h"

#include <QProcess>

void DetachedProcessStarter::start(const QString &program, const QStringList &arguments,
                                   const QString &workingFolder, WindowMode mode)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    // No console window exists for a started program here; a hidden start only
    // means its output goes nowhere.
    if (mode == WindowMode::Hidden) {
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
    }
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached())
        throw RuntimeError(QStringLiteral("Cannot start \"%1\": %2").arg(program, process.errorString()));
}
