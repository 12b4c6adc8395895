/*
 * Paints the stopwatch mark around a given centre, with the painter moved to that centre so every
 * part is placed in multiples of the bezel radius r. The parts are painted in a fixed order,
 * crown, dial, ticks and hand, so each covers the ones before it: the crown's stem is tucked under
 * the bezel and the hub covers the hand's base. kHandAngle is shared by the shaded sector and the
 * hand so the two meet. The caller's painter state is restored at the end.
 */
#include "Stopwatch.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

const QColor kOutline(110, 52, 0);
const QColor kBezelLight(255, 178, 64);
const QColor kBezelDark(222, 100, 0);
const QColor kInk(44, 48, 58);

// Hand and shaded sector end here: four o'clock, a third of the dial left.
constexpr qreal kHandAngle = 120.0;

void paintCrown(QPainter &p, qreal r)
{
    // Pen widths are proportional to r, so outlines keep their weight at every size.
    p.setPen(QPen(kOutline, r * 0.045));
    p.setBrush(kBezelDark);
    // The stem reaches down to -0.90r, under the bezel that is drawn afterwards. The cap's top at
    // -1.36r is the crown's highest point.
    p.drawRect(QRectF(-r * 0.10, -r * 1.20, r * 0.20, r * 0.30));
    QLinearGradient cap(0, -r * 1.36, 0, -r * 1.18);
    cap.setColorAt(0, kBezelLight);
    cap.setColorAt(1, kBezelDark);
    p.setBrush(cap);
    p.drawRoundedRect(QRectF(-r * 0.27, -r * 1.36, r * 0.54, r * 0.18), r * 0.06, r * 0.06);

    p.save();
    // The small side button is the same kind of shape, turned 45° around the centre.
    p.rotate(45);
    p.setBrush(kBezelDark);
    p.drawRoundedRect(QRectF(-r * 0.09, -r * 1.17, r * 0.18, r * 0.26), r * 0.04, r * 0.04);
    p.restore();
}

void paintDial(QPainter &p, qreal r)
{
    QLinearGradient bezel(0, -r, 0, r);
    bezel.setColorAt(0, kBezelLight);
    bezel.setColorAt(1, kBezelDark);
    p.setPen(QPen(kOutline, r * 0.045));
    p.setBrush(bezel);
    p.drawEllipse(QPointF(), r, r);

    // The highlight's centre is moved up and to the left. Its radius of 1.15r reaches past the
    // face's edge at 0.80r, so the face never reaches the gradient's last colour.
    QRadialGradient face(QPointF(-r * 0.25, -r * 0.30), r * 1.15);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(244, 236, 214));
    p.setPen(QPen(QColor(150, 72, 0), r * 0.03));
    p.setBrush(face);
    p.drawEllipse(QPointF(), r * 0.80, r * 0.80);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 136, 0, 70));
    // At 0.74r the shaded sector stays inside the face (0.80r) and leaves a pale rim.
    const qreal s = r * 0.74;
    // A negative sweep runs clockwise: 120° becomes -1920 sixteenths, from twelve o'clock to four.
    p.drawPie(QRectF(-s, -s, 2 * s, 2 * s), 90 * 16, int(-kHandAngle * 16));
}

void paintTicks(QPainter &p, qreal r)
{
    for (int i = 0; i < 12; ++i) {
        // Ticks 0, 3, 6 and 9 are longer (0.70r in to 0.54r) and thicker; the others stop at
        // 0.61r.
        const bool quarter = i % 3 == 0;
        p.save();
        p.rotate(i * 30);
        p.setPen(QPen(kInk, r * (quarter ? 0.075 : 0.045), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -r * 0.70), QPointF(0, -r * (quarter ? 0.54 : 0.61)));
        p.restore();
    }
}

void paintHand(QPainter &p, qreal r)
{
    p.save();
    p.rotate(kHandAngle);
    p.setPen(QPen(kInk, r * 0.07, Qt::SolidLine, Qt::RoundCap));
    // The hand reaches 0.14r past the centre as a short tail.
    p.drawLine(QPointF(0, r * 0.14), QPointF(0, -r * 0.64));
    p.restore();
    p.setPen(QPen(kOutline, r * 0.03));
    p.setBrush(kBezelDark);
    // The hub is drawn after restore(), so it is not rotated, and it is drawn over the hand's
    // base.
    p.drawEllipse(QPointF(), r * 0.10, r * 0.10);
}

}  // namespace

void paintStopwatch(QPainter &painter, QPointF centre, qreal radius)
{
    // save() and restore() keep the translation and the antialiasing hint from reaching the
    // caller.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    paintCrown(painter, radius);
    paintDial(painter, radius);
    paintTicks(painter, radius);
    paintHand(painter, radius);
    painter.restore();
}
