#pragma once

#include <QList>

struct QrPathRun {
    qsizetype textLength = 0;
    qsizetype dataUrlLength = 0;
    QList<double> callMs;
};

// Times the payment dialog's QR path for a typical payment text: encoding as a QR code,
// PNG and Base64, as the message handler does it.
QrPathRun measureQrPath(int calls);
