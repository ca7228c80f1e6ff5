#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

// Barcode encoding on top of zxing-cpp, and the QML type "QZXing" of the module "QZXing" 3.3.
class QZXing : public QObject {
    Q_OBJECT
public:
    enum EncoderFormat {
        EncoderFormat_QR_CODE,
    };
    Q_ENUM(EncoderFormat)

    enum EncodeErrorCorrectionLevel {
        EncodeErrorCorrectionLevel_L,
        EncodeErrorCorrectionLevel_M,
        EncodeErrorCorrectionLevel_Q,
        EncodeErrorCorrectionLevel_H,
    };
    Q_ENUM(EncodeErrorCorrectionLevel)

    explicit QZXing(QObject *parent = nullptr);

    // Encodes data as a barcode of the given format, dark modules on white (or on transparent
    // pixels), stretched to size. border adds the standard quiet zone of four modules.
    // Gives a null image when the code cannot hold data or size is empty.
    static QImage encodeData(const QString &data, EncoderFormat format, const QSize &size,
                             EncodeErrorCorrectionLevel errorCorrectionLevel, bool border,
                             bool transparent);

    // Registers QZXing and QZXingFilter in the QML module "QZXing" 3.3.
    static void registerQMLTypes();
};
