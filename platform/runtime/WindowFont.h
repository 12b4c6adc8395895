#pragma once

#include <QFont>
#include <QString>

// Fonts named by the layouts may be missing on this desktop; the nearest
// installed faces stand in at the same size and weight.
void installFontSubstitutes();
// The face is named as installed: a family this desktop lacks is asked for by
// its installed stand-in's name.
QFont layoutFont(const QString &family, double points, bool bold);

// While it lives, the application's default font is `font`. Line edits lay
// out their text once while they are built, before they take their window's
// font, in the default font: built under the window's font they need no face
// the window never draws. Only the default font is swapped: the desktop's
// fonts for menus, message boxes and labels stay as they are.
class DefaultFontScope {
public:
    explicit DefaultFontScope(const QFont &font);
    ~DefaultFontScope();
    DefaultFontScope(const DefaultFontScope &) = delete;
    DefaultFontScope &operator=(const DefaultFontScope &) = delete;

private:
    QFont previous_;
    bool swapped_ = false;
};
