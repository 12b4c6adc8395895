#pragma once

#include <QRect>

// Layouts are written in twips (1/1440 inch). Qt's device-independent pixel is
// 1/96 inch and Qt scales it to the screen's real density itself, so a twip
// layout stays sharp on HiDPI screens while 15 twips remain one layout pixel.
namespace twips {

constexpr double kPerPixel = 15.0;

int toPx(double twips);
double fromPx(int px);
QRect rect(double left, double top, double width, double height);

}  // namespace twips
