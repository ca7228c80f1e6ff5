/*
 * Takes pictures of the primary screen and measures colours in them. grabUntil() repeats grab()
 * until a caller's check passes, while the measuring functions work on whichever image they are
 * handed. Those that take an area clip it to the image first, so an area wholly outside gives 0 or
 * an empty box.
 */
#include "screengrab.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cstdlib>

namespace ScreenGrab {

QImage grab() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

QImage grabUntil(const std::function<bool(const QImage &)> &check, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    // The check runs at least once, even with a timeout of 0. A timeout is not reported, so
    // callers have to test the returned image themselves.
    QImage image = grab();
    while (!check(image) && !deadline.hasExpired()) {
        QTest::qWait(100);
        image = grab();
    }
    return image;
}

bool isNear(QRgb pixel, const QColor &colour, int tolerance) {
    // The bounds are inclusive: for a green of 156 and a tolerance of 24, values from 132 to 180
    // pass.
    return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
           std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

int countNear(const QImage &image, const QRect &area, const QColor &colour, int tolerance) {
    int count = 0;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (isNear(image.pixel(x, y), colour, tolerance))
                ++count;
        }
    }
    return count;
}

int maxChannel(const QImage &image, const QRect &area) {
    int result = 0;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            result = std::max({result, qRed(pixel), qGreen(pixel), qBlue(pixel)});
        }
    }
    return result;
}

QRect boxNear(const QImage &image, const QRect &area, const QColor &colour, int tolerance) {
    // Uniting a null rectangle with a pixel gives that pixel. Hits at (10, 5) and (14, 8) make a
    // box 5 wide and 4 high.
    QRect box;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (isNear(image.pixel(x, y), colour, tolerance))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace ScreenGrab
