/*
 * Draws QR codes with QZXing and reads them back with decodeQr, so text, error correction level
 * and geometry are judged from the pixels. The encoding tests go through encodeQr, which fixes the
 * format and supplies a default size and level. The later tests ask QZXingImageProvider for codes
 * and load the QML module, which relies on the types registered once in initTestCase.
 */
#include "qrdecode.h"
#include "qzxing.h"
#include "qzxingimageprovider.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

namespace {

const QSize codeSize(240, 240);

// Compares whole QRgb values, and qRgb sets alpha to 255, so a translucent black pixel fails as a
// grey one does. An image without pixels passes, so the caller's size check has to come first.
bool isBlackOrWhite(const QImage &image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel != qRgb(0, 0, 0) && pixel != qRgb(255, 255, 255))
                return false;
        }
    }
    return true;
}

// Level comes before size here but after it in encodeData. With the defaults the code is opaque
// and has no border, so its modules reach the edges of the image.
QImage encodeQr(const QString &text,
                QZXing::EncodeErrorCorrectionLevel level = QZXing::EncodeErrorCorrectionLevel_L,
                const QSize &size = codeSize, bool border = false, bool transparent = false) {
    return QZXing::encodeData(text, QZXing::EncoderFormat_QR_CODE, size, level, border,
                              transparent);
}

// At level L this text takes a 37-module code, and the pixels probed in the border and
// transparency tests are worked out from that. A longer text may need a larger code and move those
// modules.
const QString paymentLink = QStringLiteral("https://qr.nspk.ru/AS1000670LSS7DN18SJQDNP4B05KLJL2"
                                           "?type=01&bank=100000000001&sum=10000&cur=RUB&crc=C08B");

} // namespace

class TestQZXing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QZXing::registerQMLTypes(); }

    void encodesTextThatDecodesBack_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("payment link") << paymentLink;
        QTest::newRow("one character") << QStringLiteral("7");
        QTest::newRow("cyrillic") << QStringLiteral(
            "Оплата заказа №15, 1 017,00 ₽");
        QTest::newRow("spaces and symbols") << QStringLiteral("  a&b=c?d#e  ");
        // These characters fit in one Latin-1 byte each, so a mismatch between the charset written
        // and the one read could show here even if the Cyrillic row passed.
        QTest::newRow("latin-1 beyond ascii") << QStringLiteral("Café Größe");
    }
    void encodesTextThatDecodesBack() {
        QFETCH(QString, text);
        const QImage image = encodeQr(text);
        QCOMPARE(image.size(), codeSize);
        QVERIFY(isBlackOrWhite(image));
        const DecodedQr decoded = decodeQr(image);
        QVERIFY(decoded.valid);
        QCOMPARE(decoded.text, text);
        QCOMPARE(decoded.errorCorrectionLevel, QStringLiteral("L"));
    }

    void holdsUpToTheCapacityOfLevelL() {
        // 2953 bytes is the most a version 40 code (177 modules) holds in byte mode at level L;
        // one more gives a null image (below). Decoded at four pixels a module.
        const QString text(2953, QLatin1Char('a'));
        // Only the size is checked at 240 pixels, which leaves about 1.36 pixels for each of 177
        // modules, too coarse to rely on for decoding. The second image is 708 = 177 × 4 pixels
        // wide.
        QCOMPARE(encodeQr(text).size(), codeSize);
        const DecodedQr decoded =
            decodeQr(encodeQr(text, QZXing::EncodeErrorCorrectionLevel_L, QSize(708, 708)));
        QVERIFY(decoded.valid);
        QCOMPARE(decoded.text, text);
        QCOMPARE(decoded.errorCorrectionLevel, QStringLiteral("L"));
    }

    void usesTheRequestedErrorCorrection_data() {
        QTest::addColumn<QZXing::EncodeErrorCorrectionLevel>("level");
        QTest::addColumn<QString>("decodedLevel");
        QTest::newRow("L") << QZXing::EncodeErrorCorrectionLevel_L << QStringLiteral("L");
        QTest::newRow("M") << QZXing::EncodeErrorCorrectionLevel_M << QStringLiteral("M");
        QTest::newRow("Q") << QZXing::EncodeErrorCorrectionLevel_Q << QStringLiteral("Q");
        QTest::newRow("H") << QZXing::EncodeErrorCorrectionLevel_H << QStringLiteral("H");
    }
    void usesTheRequestedErrorCorrection() {
        QFETCH(QZXing::EncodeErrorCorrectionLevel, level);
        QFETCH(QString, decodedLevel);
        const DecodedQr decoded = decodeQr(encodeQr(paymentLink, level));
        QVERIFY(decoded.valid);
        QCOMPARE(decoded.text, paymentLink);
        QCOMPARE(decoded.errorCorrectionLevel, decodedLevel);
    }

    void hasNoQuietZone() {
        // The finder patterns' dark outer rings touch the image's three corners.
        const QImage image = encodeQr(paymentLink);
        QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
        // 239 is the last pixel of a side. The fourth corner, (239, 239), has no finder pattern,
        // so its colour is not checked.
        QCOMPARE(image.pixel(239, 0), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(0, 239), qRgb(0, 0, 0));
    }

    void borderAddsTheQuietZone() {
        const QImage image =
            encodeQr(paymentLink, QZXing::EncodeErrorCorrectionLevel_L, codeSize, true);
        // The border is taken out of the requested size, not added to it: modules shrink from
        // about 6.49 to 5.33 pixels.
        QCOMPARE(image.size(), codeSize);
        // Four of 45 modules (37 plus the zone on both sides) are about 21 pixels.
        for (const QPoint point : {QPoint(0, 0), QPoint(20, 20), QPoint(239, 0), QPoint(0, 239)})
            QCOMPARE(image.pixel(point), qRgb(255, 255, 255));
        // The first dark module starts at 4 × 240 / 45 = 21.33, so pixel 20 is still the zone and
        // pixel 22 is the finder pattern's outer ring.
        QCOMPARE(image.pixel(22, 22), qRgb(0, 0, 0));
        QCOMPARE(decodeQr(image).text, paymentLink);
    }

    void transparentLeavesLightModulesClear() {
        const QImage image =
            encodeQr(paymentLink, QZXing::EncodeErrorCorrectionLevel_L, codeSize, false, true);
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
        // Inside the top-left finder pattern: light ring of module 1.
        QCOMPARE(qAlpha(image.pixel(10, 10)), 0);
    }

    // A non-square request gives exactly that size, not the largest square that fits. Decoding is
    // not tried: 60 pixels for 37 modules leaves about 1.6 pixels a row.
    void stretchesToTheRequestedSize() {
        const QImage image =
            encodeQr(paymentLink, QZXing::EncodeErrorCorrectionLevel_L, QSize(100, 60));
        QCOMPARE(image.size(), QSize(100, 60));
    }

    void givesANullImageWhenItCannotEncode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::newRow("longer than a code holds") << QString(2954, QLatin1Char('a')) << codeSize;
        QTest::newRow("far too long") << QString(100000, QLatin1Char('7')) << codeSize;
        QTest::newRow("empty size") << paymentLink << QSize(0, 0);
        // QSize() is -1 by -1, so this covers negative sides where the row above covers zero.
        QTest::newRow("invalid size") << paymentLink << QSize();
    }
    void givesANullImageWhenItCannotEncode() {
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QVERIFY(encodeQr(text, QZXing::EncodeErrorCorrectionLevel_L, size).isNull());
    }

    void imageProviderDrawsItsIdAsCode_data() {
        QTest::addColumn<QSize>("requestedSize");
        QTest::addColumn<QSize>("expectedSize");
        // An invalid requested size means no preference, and the provider falls back to 240 by
        // 240.
        QTest::newRow("default size") << QSize() << codeSize;
        QTest::newRow("requested size") << QSize(300, 300) << QSize(300, 300);
    }
    void imageProviderDrawsItsIdAsCode() {
        QFETCH(QSize, requestedSize);
        QFETCH(QSize, expectedSize);
        QZXingImageProvider provider;
        QCOMPARE(provider.imageType(), QQuickImageProvider::Image);
        QSize size;
        const QImage image = provider.requestImage(paymentLink, &size, requestedSize);
        QCOMPARE(image.size(), expectedSize);
        QCOMPARE(size, expectedSize);
        QCOMPARE(decodeQr(image).text, paymentLink);
    }

    void registersTheQmlModule_data() {
        QTest::addColumn<QByteArray>("qml");
        QTest::newRow("QZXing 3.3") << QByteArray("import QZXing 3.3\nQZXing {}");
        QTest::newRow("QZXingFilter 3.3") << QByteArray("import QZXing 3.3\nQZXingFilter {}");
        QTest::newRow("without version") << QByteArray("import QZXing\nQZXing {}");
    }
    void registersTheQmlModule() {
        QFETCH(QByteArray, qml);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        // Declared after the engine and the component, so the object is destroyed before them.
        // create() gives null when the import or the type fails, and errorString() then tells why.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
    }

    void qmlSeesTheEnums() {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport QZXing 3.3\nQtObject {\n"
                          "    property int format: QZXing.EncoderFormat_QR_CODE\n"
                          "    property int level: QZXing.EncodeErrorCorrectionLevel_H\n"
                          "}",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("format").toInt(), int(QZXing::EncoderFormat_QR_CODE));
        QCOMPARE(object->property("level").toInt(), int(QZXing::EncodeErrorCorrectionLevel_H));
    }

    void imageProviderServesTheEngine() {
        QQmlEngine engine;
        // The engine takes ownership of the provider, so it must not be deleted here. The name is
        // the one used in the image URL below; the part after it, 7, is the id to draw.
        engine.addImageProvider(QStringLiteral("QZXing"), new QZXingImageProvider);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nImage { source: 'image://QZXing/7' }", QUrl());
        std::unique_ptr<QObject> image(component.create());
        QVERIFY2(image, qPrintable(component.errorString()));
        // Polls while running the event loop, so the test does not depend on whether loading ends
        // inside create().
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(image->property("sourceSize").toSize(), codeSize);
    }
};

QTEST_MAIN(TestQZXing)

#include "tst_qzxing.moc"
