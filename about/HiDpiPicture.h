#pragma once

#include <QPixmap>
#include <QString>

// A picture of the resources for a screen with `devicePixelRatio` device
// pixels per pixel: its "@2x" file where the screen scales by more than one
// and there is such a file, the plain one otherwise. Either way it is drawn
// at the plain picture's size in pixels. Only the file the screen needs is
// read.
QPixmap hiDpiPicture(const QString &path, qreal devicePixelRatio);

// How many times its plain size the picture chosen for that ratio is: 1 or 2.
int hiDpiScale(qreal devicePixelRatio);
