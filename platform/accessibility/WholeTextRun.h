#pragma once

class QAccessibleInterface;

namespace accessibility {

// Qt's line edit answers a screen reader's question for the text attributes
// at an offset with a run that starts and ends at that offset. Orca joins
// such runs into the stretches of text it speaks, and so reads a field's
// line one character short ("Hear" for "Heard"). This gives back the line
// edit's own interface with one run over its whole text, as a field without
// formatting has.
QAccessibleInterface *withWholeTextRun(QAccessibleInterface *lineEdit);

// Whether `iface` was made by withWholeTextRun.
bool hasWholeTextRun(const QAccessibleInterface *iface);

}  // namespace accessibility
