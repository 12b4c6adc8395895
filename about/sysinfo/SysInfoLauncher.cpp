#include "SysInfoLauncher.h"

#include "RuntimeError.h"
#include "Services.h"
#include "SysInfoLookup.h"

#include <stdexcept>

namespace {

const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

}  // namespace

bool SysInfoLauncher::GetKeyValue(quint32 root, const QString &keyPath, const QString &valueName,
                                  QString &valueText)
{
    std::string text = valueText.toLocal8Bit().toStdString();
    try {
        const bool read =
                sysinfo::getKeyValue(*services().registry, root, keyPath.toLocal8Bit().toStdString(),
                                     valueName.toLocal8Bit().toStdString(), text);
        valueText = QString::fromLocal8Bit(text);
        return read;
    } catch (const std::invalid_argument &error) {
        throw RuntimeError(QString::fromUtf8(error.what()));
    }
}

void SysInfoLauncher::StartSysInfo()
{
    try {
        const auto isNormalFile = [](const std::string &path) {
            return services().files->fileExists(QString::fromLocal8Bit(path));
        };
        if (const auto tool = sysinfo::findTool(*services().registry, isNormalFile)) {
            const QString text = QString::fromLocal8Bit(tool->text);
            if (tool->isFile)
                services().processes->start(text, {}, QString(), WindowMode::Shown);
            else
                services().processes->startCommandLine(text, QString(), WindowMode::Shown);
            return;
        }
    } catch (...) {
        // Whatever went wrong, the user only hears that the tool is unavailable.
    }
    services().messageBox->show({kUnavailable, kAppTitle, MsgButtons::Ok, MsgIcon::None, MsgResult::Ok});
}
