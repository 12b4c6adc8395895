/*
 * Adapts the plain C++ sysinfo lookup to Qt. QStrings go into it as 8-bit local text and come back
 * the same way, and a std::invalid_argument from a read becomes RuntimeError. start() asks
 * findTool for the tool on every call and starts it in a shown window. It shows the unavailable
 * message whenever no tool is found or anything throws.
 */
#include "SysInfoLauncher.h"

#include "FileService.h"
#include "MessageBox.h"
#include "ProcessStarter.h"
#include "RuntimeError.h"
#include "SysInfoLookup.h"

#include <QCoreApplication>

#include <stdexcept>

SysInfoLauncher::SysInfoLauncher(Registry &registry, FileService &files, ProcessStarter &processes,
                                 MessageBoxService &messageBox)
    : registry_(registry), files_(files), processes_(processes), messageBox_(messageBox)
{
}

bool SysInfoLauncher::keyValue(quint32 root, const QString &keyPath, const QString &valueName,
                               QString &valueText)
{
    // The current text goes in because some value types add to it or leave it alone rather than
    // replace it.
    std::string text = valueText.toLocal8Bit().toStdString();
    try {
        const bool read = sysinfo::getKeyValue(registry_, root, keyPath.toLocal8Bit().toStdString(),
                                               valueName.toLocal8Bit().toStdString(), text);
        valueText = QString::fromLocal8Bit(text);
        return read;
    } catch (const std::invalid_argument &error) {
        throw RuntimeError(QString::fromUtf8(error.what()));
    }
}

void SysInfoLauncher::start()
{
    try {
        // The lookup gives an 8-bit path, and FileService takes a QString.
        const auto isNormalFile = [this](const std::string &path) {
            return files_.fileExists(QString::fromLocal8Bit(path));
        };
        if (const auto tool = sysinfo::findTool(registry_, isNormalFile)) {
            const QString text = QString::fromLocal8Bit(tool->text);
            // A file path is started with no arguments, so its blanks stay part of the name; the
            // first place's text runs as a command line.
            if (tool->isFile)
                processes_.start(text, {}, QString(), WindowMode::Shown);
            else
                processes_.startCommandLine(text, QString(), WindowMode::Shown);
            // Only this return skips the message. A missing tool and a caught exception both fall
            // through to it.
            return;
        }
    } catch (...) {
        // Whatever went wrong, the user only hears that the tool is unavailable.
    }
    //: Message box text when the System Info button finds no system information tool.
    const QString unavailable =
            QCoreApplication::translate("SysInfoLauncher", "System Information Is Unavailable At This Time");
    messageBox_.show({unavailable, kAppTitle, MsgButtons::Ok, MsgIcon::None, MsgResult::Ok});
}
