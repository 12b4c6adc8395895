#pragma once

#include <QImage>

// Index 0 is kept for "transparent" (black, alpha 0) so that both the icon's
// mask and the GIF's transparent colour use it; opaque colours get 1..255.
inline constexpr int kTransparentIndex = 0;

// Pixels with alpha below `alphaThreshold` become transparent; the rest keep
// their own colour, reduced to at most 255 by median cut.
QImage toIndexed(const QImage &image, int alphaThreshold);

// Opaque pixels take their colour composited over `background`, so their
// anti-aliased edges are exact on that background; fully clear ones stay clear.
QImage flattenEdgesOnto(const QImage &image, QRgb background);
