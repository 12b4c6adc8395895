#pragma once

#include <QString>

class QLineEdit;

// The program field holds one path for the batch file's one line.
namespace programpath {

// True when `path` holds a carriage return or line feed: it cannot be
// written as one line.
bool hasLineBreak(const QString &path);

// Drops the line breaks pasted after a path, as copying from a terminal adds.
void dropTrailingLineBreaks(QLineEdit *field);

}  // namespace programpath
