#pragma once

#include <QString>

class QLineEdit;

// The program field holds one path for the batch file's one line.
namespace programpath {

// Empty when `path` is short enough for the batch file's interpreter to
// start; otherwise the sentence that says it is not, with the limit
// (ProgramPath_unix.cpp, ProgramPath_win.cpp).
QString lengthProblem(const QString &path);

// True when `path` holds a carriage return or line feed: it cannot be
// written as one line.
bool hasLineBreak(const QString &path);

// Drops the line breaks pasted after a path, as copying from a terminal adds.
void dropTrailingLineBreaks(QLineEdit *field);

}  // namespace programpath
