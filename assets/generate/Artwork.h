#pragma once

#include <QImage>

// Each picture at its final size, in full colour. Reducing the colours for
// the icon and the logo is the file writers' business. The window pictures
// also come at `scale` times their size for screens with that many device
// pixels per pixel: the same drawing, with more detail.
namespace Artwork {

QImage applicationIcon();             // 128 x 128, transparent outside the tile
QImage aboutBackground(int scale);    // 600 x 400: green band, orange band, cream field
QImage productLogo(int scale);        // 70 x 70, transparent outside the stopwatch
QImage contactCard(int scale);        // 600 x 400: dark header strip, light field

// Green of the About window's logo box; the logo's edges are blended into it.
inline constexpr QRgb kLogoGreen = 0xff008000;

}  // namespace Artwork
