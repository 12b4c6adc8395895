/*
 * Checks a program path for the batch file's one line, by its byte length in the local encoding
 * and by any line break, and trims line breaks pasted at the end of the program field.
 */
#include "ProgramPath.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>

namespace programpath {

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

}  // namespace

QString lengthProblem(const QString &path)
{
    // Counted in bytes, so one non-ASCII character may take several of them.
    const qsizetype bytes = path.toLocal8Bit().size();
    if (bytes <= kMaxBytes)
        return {};
    return QCoreApplication::translate(
                   "BatchLauncher",
                   "The program path is too long: it takes %1 bytes, and a program path can take "
                   "at most %2 bytes.")
            .arg(bytes)
            .arg(kMaxBytes);
}

bool hasLineBreak(const QString &path)
{
    return std::any_of(path.cbegin(), path.cend(), isLineBreak);
}

void dropTrailingLineBreaks(QLineEdit *field)
{
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString &text) {
        qsizetype end = text.size();
        while (end > 0 && isLineBreak(text.at(end - 1)))
            --end;
        // setText fires textChanged again; that second pass finds no trailing break and changes
        // nothing.
        if (end != text.size())
            field->setText(text.left(end));
    });
}

}  // namespace programpath
