#pragma once

#include <QIcon>

// A window's icon from one picture of the resources, read by Qt's own reader
// of `format` alone: an icon made from the file name would first load every
// image plugin to ask whether it reads the file.
QIcon pictureIcon(const QString &path, const char *format);
