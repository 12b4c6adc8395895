/*
 * Refuses a program path longer than the limit of cmd.exe, counted in UTF-16 code units, so a
 * character outside the basic plane counts twice.
 */
#include "ProgramPath.h"

#include "Win32Batch.h"

#include <QCoreApplication>

namespace programpath {

QString lengthProblem(const QString &path)
{
    // The limit of cmd.exe, which starts the program (Win32Batch.h).
    const auto limit = static_cast<qsizetype>(win32::kMaxProgramPath);
    // A path of exactly the limit still passes.
    if (path.size() <= limit)
        return {};
    return QCoreApplication::translate("ProgramPath",
                                       "The program path is too long: it has %1 characters, and the command "
                                       "interpreter starts a program by a path of at most %2 characters.")
            .arg(path.size())
            .arg(limit);
}

}  // namespace programpath
