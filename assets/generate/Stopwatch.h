#pragma once

#include <QPointF>

class QPainter;

// The product mark: a stopwatch with the remaining time shaded on its face.
// `radius` is the bezel's outer radius; the crown reaches 0.36 * radius higher.
void paintStopwatch(QPainter &painter, QPointF centre, qreal radius);
