/*
 * Converts layout twips to Qt pixels and back, 15 twips to a pixel.
 */
#include "Twips.h"

#include <cmath>

namespace twips {

int toPx(double twips)
{
    // Rounds to nearest with halves away from zero: 22.5 twips gives 2 px.
    return static_cast<int>(std::lround(twips / kPerPixel));
}

double fromPx(int px)
{
    return px * kPerPixel;
}

QRect rect(double left, double top, double width, double height)
{
    return QRect(toPx(left), toPx(top), toPx(width), toPx(height));
}

}  // namespace twips
