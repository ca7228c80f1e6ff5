#pragma once

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QImage>
#include <QPainter>
#include <QString>

// What zxing-cpp's reader finds in a QR image.
struct DecodedQr {
    bool valid = false;
    QString text;
    QString errorCorrectionLevel; // "L", "M", "Q" or "H"
};

// Decodes image, a code without quiet zone, the way a phone sees it on the dialog's white card.
inline DecodedQr decodeQr(const QImage &image) {
    const int margin = image.width() / 5;
    QImage framed(image.width() + 2 * margin, image.height() + 2 * margin,
                  QImage::Format_Grayscale8);
    framed.fill(Qt::white);
    {
        QPainter painter(&framed);
        painter.drawImage(margin, margin, image);
    }
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    const ZXing::Result result =
        ZXing::ReadBarcode({framed.constBits(), framed.width(), framed.height(),
                            ZXing::ImageFormat::Lum, int(framed.bytesPerLine())},
                           hints);
    if (!result.isValid())
        return {};
    return {true, QString::fromStdString(result.text()), QString::fromStdString(result.ecLevel())};
}
