/*
 * Wraps one picture in an icon engine that hands it out as it is, or scaled down to fit, and never
 * enlarges it. The picture is read once from a file with one named format. pictureIcon reads the
 * picture and hands a new engine to a QIcon, which takes ownership of it. actualSize decides each
 * size; pixmap and scaledPixmap scale the picture only when that size differs from the picture's
 * own.
 */
#include "platform/WindowIcon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace {

class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(const QPixmap &picture) : picture_(picture) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        painter->drawPixmap(rect, picture_);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const QSize own = picture_.size();
        // Example: a 64x32 picture asked for 16x16 gives 16x8, and asked for 128x128 it stays
        // 64x32.
        return own.width() > size.width() || own.height() > size.height() ? own.scaled(size, Qt::KeepAspectRatio)
                                                                          : own;
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        const QSize wanted = actualSize(size * scale, mode, state);
        // A null picture, or one that already fits, comes back unscaled.
        if (picture_.isNull() || wanted == picture_.size())
            return picture_;
        return picture_.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return picture_.isNull() ? QList<QSize>() : QList<QSize>{picture_.size()};
    }

    QIconEngine *clone() const override { return new PictureIconEngine(picture_); }
    QString key() const override { return QStringLiteral("PictureIconEngine"); }
    bool isNull() override { return picture_.isNull(); }

private:
    QPixmap picture_;
};

}  // namespace

QIcon pictureIcon(const QString &path, const char *format)
{
    QImageReader reader(path, format);
    // Otherwise each image plugin is loaded to be asked whether it reads the
    // format before Qt's own reader is.
    reader.setAutoDetectImageFormat(false);
    // A failed read gives a null pixmap, so the icon is null.
    return QIcon(new PictureIconEngine(QPixmap::fromImage(reader.read())));
}
