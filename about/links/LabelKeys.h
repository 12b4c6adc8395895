#pragma once

#include <functional>

class QLabel;

// Lets a link or glyph label be reached with Tab and pressed with Enter or
// Space, as a click on it would. While it has the keyboard focus it shows
// `focusCue` (its hover look), so a sighted keyboard user sees where the
// focus is; when the focus leaves, the look it had before comes back,
// unless the pointer changed it meanwhile. The pointer never gives it the
// focus, so mouse users see nothing new. Enter and Space act as they go
// down and not again while held, where a QAbstractButton acts on release.
void letKeysPressLabel(QLabel *label, std::function<void()> focusCue);
