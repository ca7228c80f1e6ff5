/*
 * Encodes the id of each image request as a QR code at the requested size, without keeping earlier
 * results.
 */
#include "qzxingimageprovider.h"

#include "qzxing.h"

QZXingImageProvider::QZXingImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage QZXingImageProvider::requestImage(const QString &id, QSize *size,
                                         const QSize &requestedSize) {
    // A request with only one positive dimension counts as empty too, so it also gets 240 by 240.
    const QSize imageSize = requestedSize.isEmpty() ? QSize(240, 240) : requestedSize;
    const QImage image = QZXing::encodeData(id, QZXing::EncoderFormat_QR_CODE, imageSize,
                                            QZXing::EncodeErrorCorrectionLevel_L, false, false);
    // When the id does not fit a QR code the image is null, and the size reported is 0 by 0.
    if (size)
        *size = image.size();
    return image;
}
