#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

// Grabs of the whole X screen the test runs on (the order screen's window lies at its top left).
namespace ScreenGrab {

QImage grab();
// Grabs until check accepts a grab or the timeout passes; returns the last grab.
QImage grabUntil(const std::function<bool(const QImage &)> &check, int timeoutMs = 10000);
// Pixels within area whose colour lies within tolerance of colour on each channel.
int countNear(const QImage &image, const QRect &area, const QColor &colour, int tolerance = 24);
// Largest of the red, green and blue values within area.
int maxChannel(const QImage &image, const QRect &area);
// Bounding box of the pixels near colour within area; empty when there are none.
QRect boxNear(const QImage &image, const QRect &area, const QColor &colour, int tolerance = 24);
bool isNear(QRgb pixel, const QColor &colour, int tolerance = 6);

} // namespace ScreenGrab
