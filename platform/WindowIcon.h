#pragma once

#include <QIcon>

// A window's icon from one picture of the resources, read by Qt's own reader
// of `format` alone (Qt's own icon loads every image plugin to probe the
// file) and handed out as it is. Written here because Qt's pixmap icon files
// each pixmap it hands out in the global pixmap cache, whose flush timer then
// wakes the idle program half a minute later.
QIcon pictureIcon(const QString &path, const char *format);
