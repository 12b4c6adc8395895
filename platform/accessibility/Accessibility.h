#pragma once

#include <functional>

class QLabel;
class QLineEdit;
class QString;
class QWidget;

// What screen readers are told about controls that Qt would describe wrongly.
namespace accessibility {

// Every top-level Form is shown as a window named by its title (Qt would
// show a plain widget as an unnamed filler and send no window activation),
// and every control of a Form is announced afresh each time it is shown, as
// screen readers keep what they learnt of it while it was hidden.
// Call once, before or right after the first window is built.
void exposeFormsAsWindows();

// A Form that stands beside the main window, shown as a dialog: screen
// readers read the text of a dialog when it opens, not that of a window.
// Named by its accessible name, else by its title.
void exposeAsDialog(QWidget *form);

// A label that acts as a link: role link, named `name` (empty: its text),
// and one action that runs `press` as a click on it would.
void exposeAsLink(QLabel *label, std::function<void()> press, const QString &name);
void exposeAsLink(QLabel *label, std::function<void()> press);

// A label that acts as a button ("X", "->"): role push button, named `name`.
void exposeAsButton(QLabel *label, const QString &name, std::function<void()> press);

// A label that shows a changing state of its window: role status bar, its
// text as name. Screen readers read it on demand and keep quiet when it
// changes, as it takes no focus.
void exposeAsStatusBar(QLabel *label);

// A text field whose line screen readers read whole (see WholeTextRun.h).
void readWholeLines(QLineEdit *field);

// A text field, or a spin box's editor, whose selection goes without a word
// when the focus leaves it: screen readers would say "Text unselected" on
// every Tab out of a field whose text was selected on entry.
void keepSelectionLossQuiet(QLineEdit *field);

// A control that only repeats what another one says (a shadow drawn under
// a text): left out of its window's accessible children.
void hideFromScreenReaders(QWidget *control);

// The text a screen reader should speak for a caption: without its
// access-key marks ("&&" stays one "&") and without a trailing colon.
QString spokenCaption(const QString &caption);

}  // namespace accessibility
