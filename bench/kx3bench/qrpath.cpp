/*
 * Times the handling of one payment message, and then encoding, PNG and Base64 separately on the
 * same text. Each round does both, so the four lists have one entry per call and matching
 * positions. The handler writes into a local AppEnv, from which the length of the data URL is read
 * at the end.
 */
#include "qrpath.h"

#include "appenv.h"
#include "monotonic.h"
#include "qzxing.h"
#include "terminalmessagehandler.h"
#include "terminalmessages.h"

#include <QBuffer>
#include <QImage>

namespace {

// A fast-payment link of the usual length and shape.
const QString paymentText = QStringLiteral(
    "https://qr.example.com/AB10003P3RH0LJ2A9ROO038L6NT5RU1M?type=02&bank=100000000111"
    "&sum=101700&cur=RUB&crc=C08B");

double msSince(qint64 startNs) {
    return double(monotonicNs() - startNs) / 1e6;
}

} // namespace

QrPathRun measureQrPath(int calls) {
    QrPathRun run;
    run.textLength = paymentText.size();
    AppEnv env;
    TerminalMessageHandler handler(&env);
    // Built once before the loop, so its construction is in none of the timings.
    const QByteArray message = TerminalMessages::payment(101700, paymentText);
    for (int i = 0; i < calls; ++i) {
        qint64 start = monotonicNs();
        handler.handle(message);
        run.handlerMs.append(msSince(start));

        start = monotonicNs();
        const QImage image =
            QZXing::encodeData(paymentText, QZXing::EncoderFormat_QR_CODE, QSize(240, 240),
                               QZXing::EncodeErrorCorrectionLevel_L, false, false);
        run.encodeMs.append(msSince(start));

        // Setting up the buffer counts towards the PNG time.
        start = monotonicNs();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        run.pngMs.append(msSince(start));

        start = monotonicNs();
        const QByteArray base64 = png.toBase64();
        run.base64Ms.append(msSince(start));
    }
    run.dataUrlLength = env.order.qrCodeTable.size();
    return run;
}
