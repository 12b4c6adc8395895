#pragma once

#include <QString>

// The value of a period field: the number its text begins with; a text that
// begins with no digit (an empty one included) counts as 0.
double periodValue(const QString &text);
