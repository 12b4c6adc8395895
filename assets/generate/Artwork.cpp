#include "Artwork.h"

#include "MenuIcons.h"

#include "Stopwatch.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// `width` and `height` are in screen pixels at 96 dpi; the image holds
// `scale` image pixels for each, and a painter on it draws in screen pixels.
QImage blank(int width, int height, QColor fill, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    // 96 dpi per screen pixel, so viewers show the 1x pictures at one pixel
    // per screen pixel.
    image.setDotsPerMeterX(3780 * scale);
    image.setDotsPerMeterY(3780 * scale);
    return image;
}

// A shadow that fades out over `depth` pixels below or beside an edge.
void paintEdgeShadow(QPainter &p, QRectF area, QPointF from, QPointF to, int alpha)
{
    QLinearGradient shade(from, to);
    shade.setColorAt(0, QColor(0, 0, 0, alpha));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(area, shade);
}

void paintSoftDiscShadow(QPainter &p, QPointF centre, qreal radius, qreal spread, int alpha)
{
    QRadialGradient shade(centre, radius + spread);
    shade.setColorAt(0, QColor(0, 0, 0, alpha));
    shade.setColorAt(radius / (radius + spread), QColor(0, 0, 0, alpha));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(centre, radius + spread, radius + spread);
}

// Wide, faint rings from off the top-right corner: a hint of the dial.
void paintRings(QPainter &p, QPointF centre, QColor colour)
{
    p.setPen(QPen(colour, 10));
    p.setBrush(Qt::NoBrush);
    for (int ring = 0; ring < 4; ++ring)
        p.drawEllipse(centre, 70 + ring * 34, 70 + ring * 34);
}

}  // namespace

namespace Artwork {

QImage applicationIcon()
{
    // The 128 px menu icon is the application icon.
    return MenuIcons::draw(128);
}

QImage aboutBackground(int scale)
{
    constexpr int kGreenWidth = 90;
    constexpr int kOrangeHeight = 65;
    QImage image = blank(600, 400, Qt::white, scale);
    QPainter p(&image);

    QLinearGradient cream(0, 0, 600, 400);
    cream.setColorAt(0, QColor(255, 252, 238));
    cream.setColorAt(1, QColor(246, 237, 212));
    p.fillRect(image.rect(), cream);

    // The bands cast a faint shadow onto the field so they read as raised.
    paintEdgeShadow(p, QRectF(kGreenWidth, kOrangeHeight, 600, 7),
                    QPointF(0, kOrangeHeight), QPointF(0, kOrangeHeight + 7), 40);
    paintEdgeShadow(p, QRectF(kGreenWidth, 0, 7, 400),
                    QPointF(kGreenWidth, 0), QPointF(kGreenWidth + 7, 0), 40);

    QLinearGradient orange(0, 0, 0, kOrangeHeight);
    orange.setColorAt(0, QColor(242, 136, 24));
    orange.setColorAt(1, QColor(218, 96, 0));
    p.fillRect(QRect(kGreenWidth, 0, 600 - kGreenWidth, kOrangeHeight), orange);
    p.save();
    p.setClipRect(QRect(kGreenWidth, 0, 600 - kGreenWidth, kOrangeHeight));
    p.setRenderHint(QPainter::Antialiasing);
    paintRings(p, QPointF(650, -40), QColor(255, 255, 255, 16));
    p.restore();
    p.fillRect(QRect(kGreenWidth, 0, 600 - kGreenWidth, 1), QColor(255, 190, 110));
    p.fillRect(QRect(kGreenWidth, kOrangeHeight - 2, 600 - kGreenWidth, 2), QColor(184, 82, 0));

    // Flat where the logo box travels, so the box's own green disappears.
    p.fillRect(QRect(0, 0, kGreenWidth, 400), QColor(0, 128, 0));
    p.fillRect(QRect(kGreenWidth - 2, 0, 2, 400), QColor(0, 92, 0));
    return image;
}

QImage productLogo(int scale)
{
    QImage image = blank(70, 70, Qt::transparent, scale);
    QPainter p(&image);
    paintSoftDiscShadow(p, QPointF(35.5, 40.5), 26, 3, 70);
    paintStopwatch(p, QPointF(35, 38.5), 26);
    return image;
}

QImage contactCard(int scale)
{
    constexpr int kHeaderHeight = 124;
    QImage image = blank(600, 400, Qt::white, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient paper(0, kHeaderHeight, 0, 400);
    paper.setColorAt(0, QColor(252, 250, 244));
    paper.setColorAt(1, QColor(241, 237, 226));
    p.fillRect(image.rect(), paper);

    // A ghost of the stopwatch on the right, clear of the contact rows.
    QImage ghost = blank(600, 400, Qt::transparent, scale);
    {
        QPainter g(&ghost);
        paintStopwatch(g, QPointF(492, 270), 86);
    }
    p.setOpacity(0.08);
    p.drawImage(0, 0, ghost);
    p.setOpacity(1);

    QLinearGradient slate(0, 0, 0, kHeaderHeight);
    slate.setColorAt(0, QColor(26, 32, 44));
    slate.setColorAt(1, QColor(46, 58, 76));
    p.fillRect(QRect(0, 0, 600, kHeaderHeight), slate);

    paintRings(p, QPointF(650, -40), QColor(255, 255, 255, 9));

    p.fillRect(QRect(0, kHeaderHeight, 600, 3), QColor(236, 124, 16));
    paintEdgeShadow(p, QRectF(0, kHeaderHeight + 3, 600, 6),
                    QPointF(0, kHeaderHeight + 3), QPointF(0, kHeaderHeight + 9), 36);
    p.fillRect(QRect(0, 396, 600, 4), QColor(0, 128, 0));
    return image;
}

}  // namespace Artwork
