/*
 * Draws the application's menu icon at each listed size into a transparent square image and saves
 * each one as a PNG in a folder named after its size. draw always paints the green rounded tile
 * first. Below 48 px it then adds a stopwatch made of a few solid shapes; from 48 px up it adds
 * the full stopwatch from Stopwatch.h over a soft round shadow. writeAll goes through the sizes in
 * order and stops at the first failure. The helpers share the file's colour constants and the
 * kPlainBelow threshold, which also picks the tile's pen and inset.
 */
#include "MenuIcons.h"

#include "Stopwatch.h"

#include <QDir>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cmath>

namespace {

const QColor kTileLight(40, 168, 64);
const QColor kTileDark(0, 104, 16);
const QColor kTileEdge(0, 78, 10);
const QColor kOutline(110, 52, 0);
const QColor kBezel(236, 128, 16);
const QColor kFace(252, 248, 236);
const QColor kInk(44, 48, 58);

// Below this size the detailed stopwatch turns to mush.
constexpr int kPlainBelow = 48;

// The green rounded tile behind the mark; its edge sits on whole pixels.
void paintTile(QPainter &p, int size)
{
    // At small sizes a 1 px pen on a path inset by 0.5 puts the stroke on exactly one pixel row.
    // Larger sizes scale both: at 128 px the pen is 2 and the inset 3; at 48 px the pen is max(1,
    // round(0.75)) = 1 and the inset is round(1.125) = 1.
    const bool plain = size < kPlainBelow;
    const qreal pen = plain ? 1.0 : std::max(1.0, std::round(size * 2.0 / 128));
    const qreal inset = plain ? 0.5 : std::round(size * 3.0 / 128);
    const QRectF tile(inset, inset, size - 2 * inset, size - 2 * inset);
    // The 2.5 px floor only takes effect below about 14.5 px; at 16 px the corner is 16 * 22 / 128
    // = 2.75.
    const qreal corner = std::max(2.5, size * 22.0 / 128);
    QPainterPath path;
    path.addRoundedRect(tile, corner, corner);

    QLinearGradient green(0, tile.top(), 0, tile.bottom());
    green.setColorAt(0, kTileLight);
    green.setColorAt(1, kTileDark);
    p.fillPath(path, green);
    // The gloss is clipped to the rounded path so its rectangular fill stays inside the corners.
    // It fades from white at alpha 50 at the top to nothing at the tile's middle.
    if (!plain) {
        p.save();
        p.setClipPath(path);
        QLinearGradient gloss(0, tile.top(), 0, tile.center().y());
        gloss.setColorAt(0, QColor(255, 255, 255, 50));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(tile, gloss);
        p.restore();
    }
    // The edge is stroked last so it lies on top of both the fill and the gloss.
    p.setPen(QPen(kTileEdge, pen));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// A stopwatch of a few solid shapes: crown, bezel, face with the remaining
// third shaded, quarter ticks where there is room, one hand.
void paintPlainStopwatch(QPainter &p, int size)
{
    const qreal s = size;
    // The centre sits below the middle (0.57 of the height) to leave room for the crown above. At
    // 16 px, r = 5.44.
    const QPointF centre(s / 2, s * 0.57);
    const qreal r = s * 0.34;
    const QPen outline(kOutline, 1.0);

    p.setPen(outline);
    p.setBrush(kBezel);
    // At 16 px the crown is round(3.26) = 3 wide and max(2, 1.9) = 2 tall.
    const qreal crownWidth = std::max(3.0, std::round(r * 0.6));
    p.drawRect(QRectF(centre.x() - crownWidth / 2, centre.y() - r - std::max(2.0, r * 0.35),
                      crownWidth, std::max(2.0, r * 0.35)));
    p.drawEllipse(centre, r, r);

    // The face is inset from the bezel by at least 1.5 px: at 16 px it is 5.44 - 1.5 = 3.94.
    const qreal face = r - std::max(1.5, r * 0.22);
    p.setPen(Qt::NoPen);
    p.setBrush(kFace);
    p.drawEllipse(centre, face, face);
    p.setBrush(QColor(255, 136, 0, 90));
    // Qt gives angles in sixteenths of a degree. The sector starts at twelve o'clock and its
    // negative sweep runs clockwise 120°, ending where the hand points.
    p.drawPie(QRectF(centre.x() - face, centre.y() - face, 2 * face, 2 * face), 90 * 16, -120 * 16);

    p.save();
    p.translate(centre);
    // Ticks are drawn only from 24 px up.
    if (size >= 24) {
        p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::FlatCap));
        for (int quarter = 0; quarter < 4; ++quarter) {
            p.drawLine(QPointF(0, -face), QPointF(0, -face * 0.7));
            // The rotations add up. After four turns of 90° the transform is back to where it
            // started, so the rotate(120) below aims the hand from twelve o'clock.
            p.rotate(90);
        }
    }
    p.rotate(120);
    p.setPen(QPen(kInk, std::max(1.3, r * 0.14), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(0, -face * 0.85));
    p.restore();
}

// The window icon's stopwatch with its soft shadow, at any size.
void paintDetailedStopwatch(QPainter &p, int size)
{
    // The layout is defined on a 128 px grid and scaled. At 48 px the scale is 0.375, the radius
    // 15.375 and the spread 2.25.
    const qreal scale = size / 128.0;
    const QPointF centre(64 * scale, 71 * scale);
    const qreal radius = 41 * scale;
    const qreal spread = 6 * scale;
    // The shadow sits 4 grid units lower. It stays at alpha 80 out to the bezel's radius and then
    // fades to nothing across the spread (at 48 px the stop is at 15.375 / 17.625 ≈ 0.87).
    QRadialGradient shade(centre + QPointF(0, 4 * scale), radius + spread);
    shade.setColorAt(0, QColor(0, 0, 0, 80));
    shade.setColorAt(radius / (radius + spread), QColor(0, 0, 0, 80));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(centre + QPointF(0, 4 * scale), radius + spread, radius + spread);
    // Painted after the shadow, so the stopwatch covers all of the shadow except its rim and lower
    // offset.
    paintStopwatch(p, centre, radius);
}

}  // namespace

namespace MenuIcons {

QImage draw(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintTile(p, size);
    if (size < kPlainBelow)
        paintPlainStopwatch(p, size);
    else
        paintDetailedStopwatch(p, size);
    return image;
}

bool writeAll(const QString &assetsFolder)
{
    for (int size : kSizes) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(assetsFolder).arg(size);
        const QString path = folder + QStringLiteral("/orvik-task-scheduler.png");
        QImageWriter writer(path, "png");
        // QDir::mkpath also succeeds when the folder already exists. The first failure ends the
        // loop, and the sizes already written stay on disk.
        if (!QDir().mkpath(folder) || !writer.write(draw(size))) {
            QTextStream(stderr) << path << ": " << writer.errorString() << '\n';
            return false;
        }
    }
    return true;
}

}  // namespace MenuIcons
