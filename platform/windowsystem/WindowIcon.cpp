#include "WindowIcon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

QIcon rawPictureIcon(const QString &path, const QSize &size)
{
    const QResource resource(path);
    const qsizetype bytes = qsizetype(size.width()) * size.height() * 4;
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() != bytes)
        return QIcon();
    // Reads the program's own bytes in place; the pixmap is the one copy.
    const QImage pixels(resource.data(), size.width(), size.height(), size.width() * 4, QImage::Format_RGBA8888);
    return QIcon(QPixmap::fromImage(pixels));
}
