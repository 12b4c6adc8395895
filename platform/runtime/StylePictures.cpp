#include "StylePictures.h"

#include "RawPicture.h"

#include <QApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyleOption>
#include <qdrawutil.h>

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

// The space Fusion leaves above the frame for the title.
constexpr int kFusionGroupBoxTopMargin = 3;
constexpr int kBandLines = 64;

bool isFusion(const QStyle *style)
{
    return style && style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QIcon PluginFreeStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                    const QWidget *widget) const
{
    if (!shownOnlyWhenShort(standardIcon))
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The direction Qt's own styles go by: the option's, else the application's.
    const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
    return QIcon(new DeferredIconEngine(baseStyle(), standardIcon, direction));
}

void PluginFreeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (element != PE_FrameGroupBox || !option || !isFusion(baseStyle()) || !readGroupBoxFrame())
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Fusion's own frame: its picture stretched around the box, below the
    // title unless the box has neither title nor check box.
    int top = kFusionGroupBoxTopMargin;
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    if (!box || box->isCheckable() || !box->title().isEmpty())
        top += qMax(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height());
    const QRect frame = option->rect.adjusted(0, top, 0, 0);
    // In bands: Qt's raster engine hands a fill of more than 96 lines to its
    // thread pool, whose threads then stay with their stacks and memory.
    for (int y = frame.top(); y <= frame.bottom(); y += kBandLines) {
        painter->save();
        painter->setClipRect(QRect(frame.left(), y, frame.width(), kBandLines), Qt::IntersectClip);
        qDrawBorderPixmap(painter, frame, QMargins(6, 6, 6, 6), groupBoxFrame_);
        painter->restore();
    }
}

bool PluginFreeStyle::readGroupBoxFrame() const
{
    if (!groupBoxFrameRead_) {
        groupBoxFrameRead_ = true;
        const RawPicture &raw = kFusionGroupBoxPicture;
        if (raw.width > 0) {
            groupBoxFrame_ = QPixmap::fromImage(
                    QImage(raw.rgba, raw.width, raw.height, raw.width * 4, QImage::Format_RGBA8888));
        } else {
            QImageReader reader(kFusionGroupBox, "png");
            reader.setAutoDetectImageFormat(false);
            groupBoxFrame_ = QPixmap::fromImage(reader.read());
        }
    }
    return !groupBoxFrame_.isNull();
}

void readStylePicturesWithoutPlugins()
{
    QApplication::setStyle(new PluginFreeStyle);
}
