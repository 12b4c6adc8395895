#include "about/SysInfoLauncher.h"

#include "platform/Registry.h"
#include "platform/RuntimeError.h"
#include "platform/Services.h"

namespace {

// The tool's full path, started as it stands.
const QString kToolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kToolValue = QStringLiteral("PATH");
// Failing that, the folder that holds it.
const QString kFolderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kFolderValue = QStringLiteral("MSINFO");
const QString kToolFile = QStringLiteral("\\MSINFO32.EXE");

const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

constexpr quint32 kBufferSize = 1024;

// The bytes of a value that count: a text stored with its terminating NUL
// loses it, one stored without keeps every byte.
QByteArray keptBytes(const QByteArray &buffer, quint32 dataSize)
{
    if (dataSize == 0)
        throw RuntimeError(QStringLiteral("Invalid argument: the registry value holds no data"));
    const qsizetype size = dataSize;
    if (size <= buffer.size() && buffer.at(size - 1) == '\0')
        return buffer.left(size - 1);
    return buffer.left(size);
}

void convertValue(quint32 type, const QByteArray &kept, QString &valueText)
{
    switch (type) {
    case reg::TypeText:
        valueText = QString::fromLocal8Bit(kept);
        break;
    case reg::TypeNumber:
        // Low byte first, so the last byte gives the leading digits.
        for (qsizetype i = kept.size() - 1; i >= 0; --i)
            valueText += QString::number(static_cast<quint8>(kept.at(i)), 16).toUpper();
        valueText = QStringLiteral("&h") + valueText;
        break;
    default:
        break;  // other types are not text we can use
    }
}

}  // namespace

bool SysInfoLauncher::GetKeyValue(quint32 root, const QString &keyPath, const QString &valueName,
                                  QString &valueText)
{
    Registry &registry = *services().registry;
    quintptr keyHandle = 0;
    bool read = false;
    try {
        if (registry.openKey(root, keyPath.toLocal8Bit(), 0, reg::AllAccess, keyHandle)
            == reg::NoError) {
            QByteArray dataBuffer(kBufferSize, '\0');
            quint32 dataSize = kBufferSize;
            quint32 dataType = 0;
            if (registry.queryValue(keyHandle, valueName.toLocal8Bit(), dataType,
                                    dataBuffer.data(), dataSize)
                == reg::NoError) {
                convertValue(dataType, keptBytes(dataBuffer, dataSize), valueText);
                read = true;
            }
        }
    } catch (...) {
        registry.closeKey(keyHandle);
        throw;
    }
    if (!read)
        valueText.clear();
    // Also called with 0 when the open failed; the registry just refuses that handle.
    registry.closeKey(keyHandle);
    return read;
}

void SysInfoLauncher::StartSysInfo()
{
    try {
        QString toolPath;
        bool found = GetKeyValue(reg::LocalMachine, kToolKey, kToolValue, toolPath);
        if (!found && GetKeyValue(reg::LocalMachine, kFolderKey, kFolderValue, toolPath)) {
            const QString candidate = toolPath + kToolFile;
            if (services().files->fileExists(candidate)) {
                toolPath = candidate;
                found = true;
            }
        }
        if (found) {
            services().processes->start(toolPath, {}, QString(), WindowMode::Shown);
            return;
        }
    } catch (...) {
        // Whatever went wrong, the user only hears that the tool is unavailable.
    }
    services().messageBox->show(
        {kUnavailable, kAppTitle, MsgButtons::Ok, MsgIcon::None, MsgResult::Ok});
}
