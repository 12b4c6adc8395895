#include "ProgramPath.h"

#include <QCoreApplication>

namespace programpath {

namespace {

// The longest path the system can start, in bytes of the local encoding
// (PATH_MAX less its terminating NUL).
constexpr qsizetype kMaxBytes = 4095;

}  // namespace

QString lengthProblem(const QString &path)
{
    const qsizetype bytes = path.toLocal8Bit().size();
    if (bytes <= kMaxBytes)
        return {};
    return QCoreApplication::translate("BatchLauncher",
                                       "The program path is too long: it takes %1 bytes, and a program path "
                                       "can take at most %2 bytes.")
            .arg(bytes)
            .arg(kMaxBytes);
}

}  // namespace programpath
