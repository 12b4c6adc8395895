#include "ProgramPath.h"

#include <QCoreApplication>

namespace programpath {

namespace {

// The longest program path cmd.exe starts from a batch file line: MAX_PATH
// less the terminating NUL and one more (a 259-character path is "not
// recognised", under Wine as on the systems it follows).
constexpr qsizetype kMaxCharacters = 258;

}  // namespace

QString lengthProblem(const QString &path)
{
    if (path.size() <= kMaxCharacters)
        return {};
    return QCoreApplication::translate("ProgramPath",
                                       "The program path is too long: it has %1 characters, and the command "
                                       "interpreter starts a program by a path of at most %2 characters.")
            .arg(path.size())
            .arg(kMaxCharacters);
}

}  // namespace programpath
