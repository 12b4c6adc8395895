#pragma once

#include <QFont>
#include <QString>

// Fonts named by the layouts may be missing on this desktop; the nearest
// installed faces stand in at the same size and weight.
void installFontSubstitutes();
// The face is named as installed: a family this desktop lacks is asked for by
// its installed stand-in's name.
QFont layoutFont(const QString &family, double points, bool bold);
