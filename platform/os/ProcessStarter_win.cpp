// Starting programs on Windows, through Win32Process: exactly the file named,
// and none of our handles handed on (QProcess::startDetached lets a program
// inherit every inheritable handle of ours).

#include "ProcessStarter.h"

#include "RuntimeError.h"
#include "Win32Process.h"

#include <QCoreApplication>
#include <QDir>

#include <stdexcept>
#include <vector>

void DetachedProcessStarter::start(const QString &program, const QStringList &arguments,
                                   const QString &workingFolder, WindowMode mode)
{
    std::vector<std::wstring> wideArguments;
    for (const QString &argument : arguments)
        wideArguments.push_back(argument.toStdWString());
    try {
        win32::startProgram(QDir::toNativeSeparators(program).toStdWString(), wideArguments,
                            QDir::toNativeSeparators(workingFolder).toStdWString(),
                            mode == WindowMode::Hidden);
    } catch (const std::runtime_error &error) {
        throw RuntimeError(QString::fromUtf8(error.what()));
    }
}

// QProcess would quote a text with blanks as one program name; the system
// reads the line itself instead.
void DetachedProcessStarter::startCommandLine(const QString &commandLine, const QString &workingFolder,
                                              WindowMode mode)
{
    try {
        win32::startCommandLine(commandLine.toStdWString(),
                                QDir::toNativeSeparators(workingFolder).toStdWString(),
                                mode == WindowMode::Hidden);
    } catch (const std::runtime_error &error) {
        throw RuntimeError(QString::fromUtf8(error.what()));
    }
}

void DetachedProcessStarter::startInheriting(const QString &program, const QStringList &, const QString &,
                                             const QList<int> &)
{
    throw RuntimeError(
            QCoreApplication::translate("ProcessStarter",
                                        "Cannot start \"%1\": handing on descriptors is not done on Windows.")
                    .arg(QDir::toNativeSeparators(program)));
}
