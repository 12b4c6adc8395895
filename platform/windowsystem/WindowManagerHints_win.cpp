#include "WindowManagerHints.h"

#include <QWidget>

// Windows takes what a window may do and its frame from the window's flags,
// which Qt sets: nothing to add.

namespace wmhints {

void allowOnly(QWidget *, quint32, bool) { }

void withoutWindowType(QWidget *) { }

void fixedSizeFrame(QWidget *window)
{
    window->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
}

}  // namespace wmhints
