#pragma once

#include <QString>

class QLineEdit;

// The program field holds one path for the batch file's one line.
namespace programpath {

// The longest path the system can start, in bytes of the local encoding
// (PATH_MAX less its terminating NUL).
inline constexpr qsizetype kMaxBytes = 4095;

// Empty when `path` is short enough to start; otherwise the sentence that
// says it is not, with the limit.
QString lengthProblem(const QString &path);

// True when `path` holds a carriage return or line feed: it cannot be
// written as one line.
bool hasLineBreak(const QString &path);

// Drops the line breaks pasted after a path, as copying from a terminal adds.
void dropTrailingLineBreaks(QLineEdit *field);

}  // namespace programpath
