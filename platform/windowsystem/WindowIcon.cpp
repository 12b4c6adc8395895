#include "WindowIcon.h"

#include <QImageReader>
#include <QPixmap>

QIcon pictureIcon(const QString &path, const char *format)
{
    QImageReader reader(path, format);
    // Otherwise each image plugin is loaded to be asked whether it reads the
    // format before Qt's own reader is.
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}
