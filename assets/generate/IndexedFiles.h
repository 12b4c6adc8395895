#pragma once

#include <QByteArray>
#include <QImage>

// Qt writes icons only at 32 bits and GIFs not at all, so the two palette
// formats are written here. Both take a Format_Indexed8 image whose index 0
// means transparent (see Palette.h).

// A single-image icon file: 8-bit palette bitmap plus its 1-bit mask.
QByteArray icoFile(const QImage &indexed);

// A GIF89a file with one transparent colour, LZW-compressed.
QByteArray gifFile(const QImage &indexed);
