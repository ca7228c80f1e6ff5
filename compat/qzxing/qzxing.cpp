#include "qzxing.h"

#include "qzxingfilter.h"

#include <QtQml/qqml.h>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <exception>
#include <optional>

namespace {

// zxing-cpp takes the QR error correction as 0-8: 0-2 give L, 3-4 M, 5-6 Q, 7-8 H.
int zxingEccLevel(QZXing::EncodeErrorCorrectionLevel level) {
    switch (level) {
    case QZXing::EncodeErrorCorrectionLevel_L:
        return 1;
    case QZXing::EncodeErrorCorrectionLevel_M:
        return 4;
    case QZXing::EncodeErrorCorrectionLevel_Q:
        return 6;
    case QZXing::EncodeErrorCorrectionLevel_H:
        return 8;
    }
    return 1;
}

std::optional<ZXing::BarcodeFormat> zxingFormat(QZXing::EncoderFormat format) {
    switch (format) {
    case QZXing::EncoderFormat_QR_CODE:
        return ZXing::BarcodeFormat::QRCode;
    }
    return std::nullopt;
}

constexpr int quietZoneModules = 4;

} // namespace

QZXing::QZXing(QObject *parent)
    : QObject(parent) {}

QImage QZXing::encodeData(const QString &data, EncoderFormat format, const QSize &size,
                          EncodeErrorCorrectionLevel errorCorrectionLevel, bool border,
                          bool transparent) {
    const auto barcodeFormat = zxingFormat(format);
    if (!barcodeFormat || size.isEmpty())
        return {};

    ZXing::BitMatrix matrix;
    try {
        ZXing::MultiFormatWriter writer(*barcodeFormat);
        writer.setEccLevel(zxingEccLevel(errorCorrectionLevel));
        writer.setMargin(0);
        // Latin-1 text needs no character set mark; anything else goes as UTF-8 with its ECI.
        bool latin1 = true;
        for (const QChar c : data)
            latin1 = latin1 && c.unicode() <= 0xff;
        if (!latin1)
            writer.setEncoding(ZXing::CharacterSet::UTF8);
        // Width and height 0 give the bare matrix, one pixel per module.
        matrix = writer.encode(data.toStdWString(), 0, 0);
    } catch (const std::exception &) {
        // The writer throws when the text does not fit into any version of the code.
        return {};
    }

    const int margin = border ? quietZoneModules : 0;
    QImage modules(matrix.width() + 2 * margin, matrix.height() + 2 * margin,
                   transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    modules.fill(transparent ? Qt::transparent : Qt::white);
    const QRgb dark = qRgb(0, 0, 0);
    for (int y = 0; y < matrix.height(); ++y) {
        for (int x = 0; x < matrix.width(); ++x) {
            if (matrix.get(x, y))
                modules.setPixel(x + margin, y + margin, dark);
        }
    }
    return modules.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void QZXing::registerQMLTypes() {
    qmlRegisterType<QZXing>("QZXing", 3, 3, "QZXing");
    qmlRegisterType<QZXingFilter>("QZXing", 3, 3, "QZXingFilter");
}
