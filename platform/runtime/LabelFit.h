#pragma once

#include <QList>

class QWidget;

// The layouts place their labels for the fonts they were drawn with; the
// fonts that stand in for those on this desktop may be wider. Each one-line
// label of `form` is kept clear of the next label or button to its right on
// its row, or of the window's right edge: a label that would run into it
// takes the condensed face of its font, or else a smaller size that fits.
// Controls in `ignored` (a picture that moves) are no one's neighbours;
// those in `kept` (names and addresses, the same in every language) are
// neighbours but keep their fonts.
// A push button or option button whose caption does not fit inside it, and a
// word-wrapped label whose text runs below its box, get the same fallbacks.
// The controls inside a frame are fitted within the frame. Called again after
// a font change or a new caption (a translation's may be longer), it first
// gives the controls it changed their own fonts back.
void fitLabelsBesideNeighbours(QWidget *form, const QList<const QWidget *> &ignored,
                               const QList<const QWidget *> &kept = {});
