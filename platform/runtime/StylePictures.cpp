#include "StylePictures.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleOption>

namespace {

// Stands for a standard icon of the base style until something asks for its
// pixels; from then on it is that icon.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(const QStyle *style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : style_(const_cast<QStyle *>(style)), which_(which), direction_(direction)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    // Qt's own pictures, always there: no reason to read them to say so.
    bool isNull() override { return loaded_ && icon_.isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon &icon()
    {
        if (!loaded_) {
            loaded_ = true;
            QStyleOption option;
            option.direction = direction_;
            if (style_)
                icon_ = style_->standardIcon(which_, &option);
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    Qt::LayoutDirection direction_;
    bool loaded_ = false;
    QIcon icon_;
};

bool shownOnlyWhenShort(QStyle::StandardPixmap which)
{
    return which == QStyle::SP_ToolBarHorizontalExtensionButton
            || which == QStyle::SP_ToolBarVerticalExtensionButton;
}

// The frame of a group box in the Fusion style.
const QString kFusionGroupBox =
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");

// A number as QPixmap writes it into its cache keys: byte by byte in memory
// order, the low digit of each byte first.
template <typename T>
QString keyDigits(T value)
{
    static const char digits[] = "0123456789abcdef";
    QString text;
    const auto *bytes = reinterpret_cast<const unsigned char *>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) {
        text += QLatin1Char(digits[bytes[i] & 0xf]);
        text += QLatin1Char(digits[bytes[i] >> 4]);
    }
    return text;
}

// Puts a PNG picture into the pixmap cache under the key QPixmap(path) looks
// for first. Should that key ever differ, Qt reads the picture itself, as
// before, and only the plugins load.
void cachePng(const QString &path)
{
    const QFileInfo info(path);
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        return;
    const QString key = QStringLiteral("qt_pixmap") + info.absoluteFilePath()
            + keyDigits(uint(info.lastModified().toSecsSinceEpoch())) + keyDigits(quint64(info.size()))
            + keyDigits(uint(0));  // an ordinary pixmap, not a bitmap
    QPixmapCache::insert(key, QPixmap::fromImage(image));
}

}  // namespace

QIcon DeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                      const QWidget *widget) const
{
    if (!shownOnlyWhenShort(standardIcon))
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The direction Qt's own styles go by: the option's, else the application's.
    const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
    return QIcon(new DeferredIconEngine(baseStyle(), standardIcon, direction));
}

void readStylePicturesWithoutPlugins()
{
    auto *style = new DeferredIconStyle;
    QApplication::setStyle(style);
    if (style->baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
        cachePng(kFusionGroupBox);
}
