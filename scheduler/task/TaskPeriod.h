#pragma once

#include <QString>

#include <array>

// The value of a period field: the number its text begins with, after any
// leading blanks; a text that begins with no digit (an empty one included)
// counts as 0. The one reading of a field's text: the fields themselves hold
// their value to a maximum with it, and a task counts from it.
double periodFieldValue(const QString &text);

// The period of a task as its three fields hold it: hours, minutes, seconds.
struct TaskPeriod {
    std::array<QString, 3> fields;

    // hours × 3600 + minutes × 60 + seconds, the nearest whole number, a
    // half going to the even neighbour.
    int seconds() const;
    // The fields as typed, joined by ':' ("00:05:" for an emptied seconds field).
    QString asTyped() const;
};
