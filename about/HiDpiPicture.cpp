/*
 * Chooses between a picture file and its double-resolution "@2x" sibling from the screen's pixel
 * ratio. A doubled picture is marked with ratio 2 so it draws at the plain size.
 */
#include "HiDpiPicture.h"

#include <QFile>
#include <QFileInfo>

int hiDpiScale(qreal devicePixelRatio)
{
    return devicePixelRatio > 1.0 ? 2 : 1;
}

QPixmap hiDpiPicture(const QString &path, qreal devicePixelRatio)
{
    if (hiDpiScale(devicePixelRatio) == 2) {
        const QFileInfo plain(path);
        const QString doubled =
                plain.path() + u'/' + plain.completeBaseName() + QStringLiteral("@2x.") + plain.suffix();
        if (QFile::exists(doubled)) {
            QPixmap picture(doubled);
            picture.setDevicePixelRatio(2);
            return picture;
        }
    }
    return QPixmap(path);
}
