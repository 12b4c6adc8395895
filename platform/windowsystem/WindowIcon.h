#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

// A window's icon from raw pixels kept uncompressed in the resources (four
// bytes each: red, green, blue, alpha): shown without a decoder or a
// decompressor at start. A null icon when the resource is missing, compressed
// or of another size.
QIcon rawPictureIcon(const QString &path, const QSize &size);
