#pragma once

#include <functional>

class QLabel;
class QString;
class QWidget;

// What screen readers are told about controls that Qt would describe wrongly.
namespace accessibility {

// Every top-level Form is shown as a window named by its title (Qt would
// show a plain widget as an unnamed filler and send no window activation).
// Call once, before or right after the first window is built.
void exposeFormsAsWindows();

// A label that acts as a link: role link, its text as name, and one action
// that runs `press` as a click on it would.
void exposeAsLink(QLabel *label, std::function<void()> press);

// A label that acts as a button ("X", "->"): role push button, named `name`.
void exposeAsButton(QLabel *label, const QString &name, std::function<void()> press);

// The text a screen reader should speak for a caption: without its
// access-key marks ("&&" stays one "&") and without a trailing colon.
QString spokenCaption(const QString &caption);

}  // namespace accessibility
