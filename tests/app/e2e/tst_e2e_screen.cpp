/*
 * Drives the program through one guest's visit and checks the screen by sampling pixels at fixed
 * places. A step typically sends JSON messages, waits with grabUntil() for a telltale colour,
 * saves the grab and then checks the details on that same image. The steps build on each other:
 * the connection opened in the second one serves until the disconnection, and the order sent once
 * is looked for again after the payment. None can be moved or run alone without the state left by
 * those before it.
 */
#include "logoserver.h"
#include "orderscreenprocess.h"
#include "screengrab.h"
#include "terminalclient.h"

#include <QDir>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QPainter>
#include <QTest>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

using namespace ScreenGrab;

namespace {

// Window geometry in design pixels: the window lies at the screen's top left, 1280 x 776.
const QRect receiptPanel(844, 8, 428, 656);
// Continues right below receiptPanel: 8 + 656 = 664.
const QRect pricePanel(844, 664, 428, 104);
const QRect guestIcon(868, 42, 20, 20);
const QRect guestName(896, 32, 284, 40);
const QRect guestBonus(1180, 32, 80, 40);
const QRect receiptLines(868, 131, 380, 300);
const QRect waitingCard(448, 262, 384, 252);
// This card and qrCard share the window's centre, (640, 388): 426 + 428 / 2 = 640 for both, 232 +
// 312 / 2 = 388 here and 175 + 426 / 2 = 388 there.
const QRect paymentCard(426, 232, 428, 312);
const QRect qrCard(426, 175, 428, 426);
const QRect qrCodeCard(557, 269, 166, 166);
// Lies outside the cards and the receipt panel, so it shows the plain window, dimmed or not.
const QPoint background(100, 100);
// Covered by the card of an open dialog, so the window's colour here means that no dialog is open.
const QPoint centre(640, 388);

const QColor windowColour(0x25, 0x25, 0x25);
const QColor cardColour(0x1D, 0x1D, 0x1D);
// The window's background under the dimmer's #AA000000.
const QColor dimmedWindowColour(0x0C, 0x0C, 0x0C);
// The dimmer's alpha of 0xAA is two thirds and leaves one third of the colour: 0x1D is 29, which
// becomes about 10, or 0x0A. The window's 0x25 goes from 37 to 12, or 0x0C, in the same way.
const QColor dimmedCardColour(0x0A, 0x0A, 0x0A);
const QColor brand(0x00, 0x9C, 0xF3);
const QColor green(0x64, 0xCC, 0x64);
const QColor red(0xEC, 0x4D, 0x74);
const QColor grey(0x9D, 0xA4, 0xAE);
const QColor white(0xFF, 0xFF, 0xFF);
const QColor logoColour(0xFF, 0x80, 0x00);

// Sent as the payment's QR text and compared with what is decoded from the screen, so both sides
// must use this constant.
const QString qrText = QStringLiteral("https://pay.example/qr?order=r-1&sum=585.00");

QByteArray message(const QString &path, const QJsonObject &content) {
    return QJsonDocument(
               QJsonObject{{QStringLiteral("path"), path}, {QStringLiteral("content"), content}})
        .toJson(QJsonDocument::Compact);
}

// The sums agree with each other: 15000 + 2 * 25000 = 65000, less the discounts of 1500 on the
// first line and 5000 on the second gives 58500 to pay, with 6500 as the discount. The second
// line's total of 50000 does not include its receipt discount. Keep this in step when changing a
// line, and the amounts in the payment steps too.
QByteArray orderMessage() {
    const QJsonArray lines{
        QJsonObject{{"uuid", "l-1"},
                    {"menu_name", "Эспрессо"},
                    {"recipe_name", ""},
                    {"quantity", 1},
                    {"menu_price", 15000},
                    {"discount_amount", 1500},
                    {"discount_receipt", 0},
                    {"total", 13500},
                    {"receipt_item_recipe_changes", QJsonArray()},
                    {"receipt_uuid", "r-1"}},
        QJsonObject{{"uuid", "l-2"},
                    {"menu_name", "Сырники"},
                    {"recipe_name", "со сметаной"},
                    {"quantity", 2},
                    {"menu_price", 25000},
                    {"discount_amount", 0},
                    {"discount_receipt", -5000},
                    {"total", 50000},
                    {"receipt_item_recipe_changes",
                     QJsonArray{QJsonObject{{"nomenclature", "Сметана"}, {"quantity", 1}}}},
                    {"receipt_uuid", "r-1"}}};
    return message(QStringLiteral("order"), {{"receipt_items", lines},
                                             {"order", QJsonObject{{"to_payment", 58500},
                                                                   {"discount", 6500},
                                                                   {"discount_percent", 0.1}}},
                                             {"guest", QJsonObject{{"uuid", "g-1"},
                                                                   {"client_name", "Анна"},
                                                                   {"client_lastname", "Иванова"},
                                                                   {"discount_name", "Гость"},
                                                                   {"discount_percent", 1000},
                                                                   {"bonus_count", 12000}}}});
}

// Returns an empty string when no code can be read, which never equals qrText, so a dialog that is
// still being drawn simply counts as not ready.
QString decodeQr(const QImage &image, const QRect &area) {
    const QImage gray =
        image.copy(area.adjusted(-10, -10, 10, 10)).convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    // The row length is passed separately because QImage pads rows to multiples of 4 bytes: the
    // 186 pixels of qrCodeCard with its margins take 188.
    const ZXing::Result result =
        ZXing::ReadBarcode({gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                            int(gray.bytesPerLine())},
                           hints);
    return result.isValid() ? QString::fromStdString(result.text()) : QString();
}

// Rows of text (or the busy indicator) from top: runs of rows holding a bright pixel.
int brightBands(const QImage &image, const QRect &area) {
    int bands = 0;
    bool inBand = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // The card's colour has channels of 29, far below 100, so a row without text counts as
        // dark. A band is counted at its first bright row: dark, bright, bright, dark, bright
        // makes 2.
        const bool bright = maxChannel(image, QRect(area.left(), y, area.width(), 1)) > 100;
        if (bright && !inBand)
            ++bands;
        inBand = bright;
    }
    return bands;
}

int ipv4AddressCount() {
    int count = 0;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        if (!interface.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                ++count;
        }
    }
    return count;
}

// Pixels whose red exceeds their blue clearly: the logo's orange, also when blurred.
int orangeTinted(const QImage &image, const QRect &area) {
    int count = 0;
    // The area is not clipped here, so it has to lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Greys and white have equal red and blue, and the brand blue gives a negative
            // difference. The logo's orange gives 255, and still about 85 when dimmed to a third,
            // which leaves room for blurring.
            if (qRed(pixel) - qBlue(pixel) > 20)
                ++count;
        }
    }
    return count;
}

} // namespace

// The real program on the Xvfb screen, fed by a WebSocket client; every step is grabbed from
// the screen and checked at known places. The steps run in order on one program.
class TestE2eScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_logoServer.listen());
        QVERIFY(QDir().mkpath(QStringLiteral(KX3_GRAB_DIR)));
        QVERIFY(m_program.start());
        QVERIFY2(m_program.waitForTerminalPort(), m_program.standardError().constData());
        // The port must be this program's, not another's.
        QTest::qWait(300);
        // The port probe succeeds whichever process answers it. The pause before this check gives
        // the program time to report that it could not listen.
        QVERIFY2(!m_program.standardError().contains("cannot listen"),
                 m_program.standardError().constData());
    }

    void cleanupTestCase() { m_program.stop(); }

    void startsWithTheWaitingDialogOverTheBlurredWindow() {
        const QImage image = grabUntil([](const QImage &grab) {
            // Two places together tell the dialog: a point in the card's lower left corner, and
            // the window dimmed around it.
            return isNear(grab.pixel(470, 490), cardColour) &&
                   isNear(grab.pixel(background), dimmedWindowColour, 3);
        });
        save(image, "1-start");
        // The awaited conditions are checked again because grabUntil() also returns an image after
        // a timeout. The picture is saved first, so a failing step leaves it behind for
        // inspection.
        QVERIFY(isNear(image.pixel(470, 490), cardColour));
        QVERIFY(isNear(image.pixel(background), dimmedWindowColour, 3));
        // The receipt panel lies blurred beneath the dimmer's colour, darkened like the window.
        QVERIFY(isNear(image.pixel(1000, 620), dimmedCardColour, 3));
        // Its welcome text shows only as a faint blur.
        QVERIFY(maxChannel(image, QRect(868, 250, 380, 120)) < 60);
        // Busy indicator, title, caption, then one line per IPv4 address.
        QTRY_COMPARE(brightBands(grab(), QRect(460, 290, 360, 400)), 3 + ipv4AddressCount());
        // The busy indicator's arcs appear with its first animation frames.
        QTRY_VERIFY(countNear(grab(), QRect(610, 300, 60, 60), QColor(0x8C, 0xD6, 0xFF), 40) > 0);
    }

    void connectedShowsTheWelcomeCardWithTheLogo() {
        QVERIFY(m_client.open());
        m_client.sendBinary(message(QStringLiteral("app_logo"),
                                    {{"logo", m_logoServer.url("/logo.png").toString()}}));
        QVERIFY(m_client.flush());
        const QImage image = grabUntil([](const QImage &grab) {
            // The window clears on connecting, but the logo comes by a download of its own, so the
            // wait needs both. A full logo of 168 x 88 has 14784 pixels, well above the 1000 asked
            // for.
            return isNear(grab.pixel(background), windowColour, 2) &&
                   countNear(grab, receiptPanel, logoColour, 8) > 1000;
        });
        save(image, "2-connected");
        QVERIFY(isNear(image.pixel(background), windowColour, 2));
        QVERIFY(isNear(image.pixel(centre), windowColour, 2));
        const QRect logo = boxNear(image, receiptPanel, logoColour, 8);
        QVERIFY2(
            std::abs(logo.width() - 168) <= 2 && std::abs(logo.height() - 88) <= 2,
            qPrintable(QStringLiteral("logo box %1 x %2").arg(logo.width()).arg(logo.height())));
        // QRect::center() rounds the panel's middle to x = 1057, so a logo centred anywhere from
        // 1055 to 1059 passes.
        QVERIFY(std::abs(logo.center().x() - receiptPanel.center().x()) <= 2);
        // The welcome text, 40 below the logo.
        QVERIFY(countNear(image, QRect(868, logo.bottom() + 30, 380, 50), white, 40) > 50);
        QVERIFY(m_logoServer.requestCount() >= 1);
    }

    void orderWithAGuest() {
        m_client.sendBinary(orderMessage());
        m_client.sendBinary(
            message(QStringLiteral("bonus"), {{"count", 2000}, {"is_replenisment", false}}));
        QVERIFY(m_client.flush());
        const QImage image = grabUntil([](const QImage &grab) {
            // Each half of the condition waits for one message: the green for the order's lines,
            // the red for the spent bonuses. Waiting for one alone could grab the screen between
            // the two.
            return countNear(grab, receiptLines, green) > 10 &&
                   countNear(grab, pricePanel, red) > 10;
        });
        save(image, "3-order");
        // Not one pixel of the logo may remain: the order replaces the welcome card entirely.
        QCOMPARE(countNear(image, receiptPanel, logoColour, 8), 0);
        QVERIFY(countNear(image, guestIcon, grey, 30) > 30);
        QVERIFY(countNear(image, guestName, brand) > 30);
        QVERIFY(countNear(image, guestBonus, green) > 10);
        QVERIFY(countNear(image, receiptLines, green) > 10);
        // Amount to pay in brand blue, spent bonuses in red in the third column.
        QVERIFY(countNear(image, QRect(868, 693, 152, 46), brand) > 30);
        QVERIFY(countNear(image, QRect(1187, 693, 114, 38), red) > 10);
        QVERIFY(isNear(image.pixel(centre), windowColour, 2));
    }

    void paymentAtTheTerminal() {
        m_client.sendBinary(
            message(QStringLiteral("payment"),
                    {{"amount", 58500}, {"receipt_uuid", "r-1"}, {"qrcode_table", ""}}));
        QVERIFY(m_client.flush());
        // A square of 120 from (579, 340) inside the card. More than 300 of its 14400 pixels must
        // be white, which shows that a picture is there without comparing its shape.
        const QRect terminal(paymentCard.center().x() - 60, paymentCard.top() + 108, 120, 120);
        const QImage image = grabUntil(
            [&terminal](const QImage &grab) { return countNear(grab, terminal, white, 40) > 300; });
        save(image, "4-payment");
        QVERIFY(countNear(image, terminal, white, 40) > 300);
        // x = 438 lies within this card but left of the waiting card, which starts at 448, so the
        // narrower waiting dialog cannot satisfy this check.
        QVERIFY(isNear(image.pixel(paymentCard.left() + 12, paymentCard.center().y()), cardColour));
        // Title and amount.
        QVERIFY(countNear(image, QRect(paymentCard.left(), paymentCard.top() + 20, 428, 70), white,
                          40) > 100);
        // The receipt behind is blurred above the dimmer's colour, so not darkened: its green
        // total is gone, its card keeps its colour.
        QCOMPARE(countNear(image, receiptLines, green), 0);
        QVERIFY(isNear(image.pixel(1000, 620), cardColour, 6));
        // Where the content is transparent the dimmer's colour shows.
        QVERIFY(isNear(image.pixel(background), dimmedWindowColour, 3));
    }

    void paymentByQrCode() {
        // Sent ahead of the payment, so the bonuses are known by the time the QR dialog opens. The
        // green line checked at the end of this step depends on it.
        m_client.sendBinary(
            message(QStringLiteral("bonus"), {{"count", 5850}, {"is_replenisment", true}}));
        // The dialog of the previous step is still open, so this also tests going from one kind of
        // payment to the other without a finish in between.
        m_client.sendBinary(
            message(QStringLiteral("payment"),
                    {{"amount", 58500}, {"receipt_uuid", "r-1"}, {"qrcode_table", qrText}}));
        QVERIFY(m_client.flush());
        const QImage image =
            grabUntil([](const QImage &grab) { return decodeQr(grab, qrCodeCard) == qrText; });
        save(image, "5-qr-payment");
        QCOMPARE(decodeQr(image, qrCodeCard), qrText);
        // White code card, fast-payment logo above it, the lines below.
        QVERIFY(isNear(image.pixel(qrCodeCard.left() + 4, qrCodeCard.center().y()), white, 10));
        // Covers y from 199 to 252 and so ends above the code card, which starts at 269. The white
        // of that card cannot be mistaken for the logo.
        QVERIFY(countNear(image, QRect(qrCard.center().x() - 50, qrCard.top() + 24, 100, 54), white,
                          40) > 100);
        QVERIFY(countNear(image, QRect(qrCard.left() + 24, qrCard.top() + 282, 380, 40), brand) >
                20);
        QVERIFY(countNear(image, QRect(qrCard.left() + 24, qrCard.top() + 364, 380, 40), green) >
                20);
        QVERIFY(isNear(image.pixel(qrCard.left() + 12, qrCard.center().y()), cardColour));
    }

    void finishedPaymentClosesTheDialog() {
        // Carries no amount or receipt: the flag alone has to close the dialog.
        m_client.sendBinary(message(QStringLiteral("payment"), {{"is_finished", true}}));
        QVERIFY(m_client.flush());
        const QImage image = grabUntil(
            [](const QImage &grab) { return isNear(grab.pixel(centre), windowColour, 2); });
        save(image, "6-finished");
        QVERIFY(isNear(image.pixel(centre), windowColour, 2));
        QVERIFY(isNear(image.pixel(background), windowColour, 2));
        // The order and the guest must outlive the payment, sharp again now that the blur is gone.
        QVERIFY(countNear(image, receiptLines, green) > 10);
        QVERIFY(countNear(image, guestName, brand) > 30);
    }

    void disconnectionOpensTheDialogAndClearsTheReceipt() {
        QVERIFY(m_client.close());
        const QImage image = grabUntil([](const QImage &grab) {
            // Blurred and dimmed, the logo no longer has its exact colour, so its tint is counted
            // instead of using countNear().
            return isNear(grab.pixel(470, 490), cardColour) &&
                   orangeTinted(grab, receiptPanel) > 1000;
        });
        save(image, "7-disconnected");
        QVERIFY(isNear(image.pixel(470, 490), cardColour));
        QVERIFY(isNear(image.pixel(background), dimmedWindowColour, 3));
        // Behind the blur the panel shows the logo again, and no receipt line.
        QVERIFY(orangeTinted(image, receiptPanel) > 1000);
        QCOMPARE(countNear(image, receiptPanel, green), 0);

        // A new terminal shows the welcome card crisp, without the guest header.
        TerminalClient next;
        // This client sends nothing, so the logo found below is one the program kept from the
        // earlier connection.
        QVERIFY(next.open());
        const QImage welcome = grabUntil(
            [](const QImage &grab) { return isNear(grab.pixel(background), windowColour, 2); });
        save(welcome, "8-reconnected");
        const QRect logo = boxNear(welcome, receiptPanel, logoColour, 8);
        // Also fails when there is no logo: an empty box has width 0, which is 168 off.
        QVERIFY(std::abs(logo.width() - 168) <= 2);
        QCOMPARE(countNear(welcome, guestName, brand), 0);
        // Totals and bonuses stay across the disconnection.
        QVERIFY(countNear(welcome, QRect(868, 693, 152, 46), brand) > 30);
    }

private:
    // Crops the grab to the window. The step's leading number keeps the pictures in order, and a
    // picture that cannot be written does not fail the test.
    void save(const QImage &image, const char *step) {
        image.copy(0, 0, 1280, 776)
            .save(QStringLiteral(KX3_GRAB_DIR "/%1.png").arg(QLatin1String(step)));
    }

    OrderScreenProcess m_program;
    // Built from the same constant the checks search for, so changing the colour changes both.
    LogoServer m_logoServer{logoPng(logoColour)};
    TerminalClient m_client;
};

// Sets up the application object that grab() needs, and runs the test slots in the order of their
// declaration, which the steps rely on.
QTEST_MAIN(TestE2eScreen)

#include "tst_e2e_screen.moc"
