#pragma once

#include <QList>

struct QrPathRun {
    qsizetype textLength = 0;
    qsizetype dataUrlLength = 0;
    // A payment message with a QR text, through the program's own message handler.
    QList<double> handlerMs;
    // Its three steps on their own.
    QList<double> encodeMs;
    QList<double> pngMs;
    QList<double> base64Ms;
};

// Times the payment dialog's QR path for a typical payment text: encoding as a QR code,
// PNG and Base64.
QrPathRun measureQrPath(int calls);
