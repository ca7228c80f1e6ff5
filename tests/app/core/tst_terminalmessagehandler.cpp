/*
 * Feeds JSON messages to a terminal message handler and checks what it does to the state and in
 * which order signals fire. Each test builds its own fixture, passes raw bytes through apply() or
 * handler.handle(), then compares the fixture's signal log and its state map with expected values.
 * Two table-driven tests cover messages that must be ignored and messages that must be applied; a
 * third covers how a payment sums line discounts. The remaining tests look at timing, since an
 * order is applied later than handle() returns, and at QR images and reset().
 */
#include "handlerfixture.h"
#include "qrdecode.h"

#include <QImage>
#include <QTest>

#include <limits>

// QtTest runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot without that ending, which then runs once per row, so the two names must change together.
class TestTerminalMessageHandler : public QObject {
    Q_OBJECT

private slots:
    void ignoresMessagesItCannotUse_data();
    void ignoresMessagesItCannotUse();
    void appliesMessages_data();
    void appliesMessages();
    void orderTakesEffectWhenItsLinesAreApplied();
    void paymentSumsTheDiscountOfItsReceipt_data();
    void paymentSumsTheDiscountOfItsReceipt();
    void paymentSeesOnlyTheLinesAppliedSoFar();
    void qrPaymentStoresTheCodeAsPngDataUrl_data();
    void qrPaymentStoresTheCodeAsPngDataUrl();
    void tooLongQrTextGivesTheBarePrefix();
    void plainPaymentKeepsAnUnfinishedQrImage();
    void resetClearsTheScreenButKeepsTotalsGuestAndLogo();
    void orderStillParsingIsAppliedAfterReset();
};

namespace {

using Fixture = HandlerFixture;

// The numbers fit together, and later tests rely on it: the lines total 200 + 300 = 500, their
// receipt discounts are -20 and -30, and 500 - 50 = 450 is to_payment. A payment for receipt r1 is
// therefore expected to find a discount of -50. The uuids i1, i2 and g1 are compared by name as
// well.
const QByteArray fullOrderContent = R"({
    "receipt_items": [
        {"uuid": "i1", "menu_name": "Tea", "quantity": 2, "menu_price": 100, "total": 200,
         "discount_receipt": -20, "receipt_uuid": "r1"},
        {"uuid": "i2", "menu_name": "Cake", "quantity": 1, "menu_price": 300, "total": 300,
         "discount_receipt": -30, "receipt_uuid": "r1"}
    ],
    "order": {"to_payment": 450, "discount": 50, "discount_percent": 0.1},
    "guest": {"uuid": "g1", "client_name": "Ivan", "client_lastname": "Petrov",
              "discount_name": "Gold", "discount_percent": 500, "bonus_count": 700}
})";

// Has to stay below fullOrderContent, because globals of one source file are initialised from top
// to bottom and this one reads the other.
const QByteArray fullOrder = Fixture::message(QStringLiteral("order"), fullOrderContent);

QByteArray payment(const QByteArray &content) {
    return Fixture::message(QStringLiteral("payment"), content);
}

QByteArray bonus(const QByteArray &content) {
    return Fixture::message(QStringLiteral("bonus"), content);
}

QByteArray logo(const QByteArray &content) {
    return Fixture::message(QStringLiteral("app_logo"), content);
}

// Of the two entries p1 alone is active, so one row and one picture to show are expected from this
// message.
const QByteArray promoList = Fixture::message(QStringLiteral("promo_image"), R"({
    "promo_images": [
        {"uuid": "p1", "is_active": true, "is_order_screen": true,
         "image": "https://example.com/p1.png", "timeout": 10, "schedule": {}},
        {"uuid": "p2", "is_active": false, "is_order_screen": true,
         "image": "https://example.com/p2.png", "timeout": 5}
    ]
})");

// The signals of one order applied to an empty receipt, in the order they must fire: lines first,
// then totals, then the guest. Tests that send a second order append its signals to this list.
const QStringList fullOrderSignals{"receipt.rowsInserted", "order.changed", "orderChanged",
                                   "client.changed", "clientChanged"};

// Also the complete value expected when no QR image can be made, see
// tooLongQrTextGivesTheBarePrefix().
const QString qrPrefix = QStringLiteral("data:image/png;base64,");

// Cuts off as many characters as the prefix has without looking at them, so callers check
// startsWith(qrPrefix) first. Data that is not a PNG gives a null image.
QImage imageOfDataUrl(const QString &url) {
    return QImage::fromData(QByteArray::fromBase64(url.mid(qrPrefix.size()).toLatin1()), "PNG");
}

} // namespace

// Where a row has a usable payload, its content would leave a visible trace if the message were
// accepted by mistake, such as a logo of "x" or the lines of the full order.
void TestTerminalMessageHandler::ignoresMessagesItCannotUse_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("garbage") << QByteArray("\x01\xff garbage {");
    QTest::newRow("empty") << QByteArray();
    // The path is readable before the cut, yet a message that does not parse as a whole must not
    // be used in part.
    QTest::newRow("truncated object") << QByteArray(R"({"path": "app_logo", "content": {)");
    // A valid message wrapped in an array is still refused: the root has to be an object.
    QTest::newRow("array") << QByteArray(R"([{"path": "app_logo", "content": {}}])");
    QTest::newRow("string") << QByteArray(R"("app_logo")");
    QTest::newRow("number") << QByteArray("42");
    QTest::newRow("empty object") << QByteArray("{}");
    QTest::newRow("no path") << QByteArray(R"({"content": {"logo": "x"}})");
    QTest::newRow("empty path") << Fixture::message(QString(), R"({"logo": "x"})");
    QTest::newRow("path not a string") << QByteArray(R"({"path": 3, "content": {"logo": "x"}})");
    // Paths are compared exactly. This row and the next two differ from a known path by case or by
    // one trailing space, and none of them may match.
    QTest::newRow("path in other case") << Fixture::message("Order", fullOrderContent);
    QTest::newRow("path in capitals") << Fixture::message("APP_LOGO", R"({"logo": "x"})");
    QTest::newRow("path with space") << Fixture::message("app_logo ", R"({"logo": "x"})");
    QTest::newRow("unknown path") << Fixture::message("receipt", fullOrderContent);
    // Here promo_images is used as the path. It is the key of the list inside the content, while
    // the path that works is promo_image.
    QTest::newRow("singular promo path") << Fixture::message("promo_images", "{}");
}

void TestTerminalMessageHandler::ignoresMessagesItCannotUse() {
    QFETCH(QByteArray, message);
    Fixture fixture;
    // The state is filled beforehand so that a message which wrongly clears something is noticed;
    // on a fresh fixture, clearing would change nothing.
    const QByteArrayList setup{fullOrder, logo(R"({"logo": "https://example.com/logo.png"})"),
                               payment(R"({"amount": 500, "receipt_uuid": "r1"})")};
    QVERIFY(fixture.applyAll(setup));
    const QVariantMap before = fixture.state();
    // The setup messages have logged their own signals, which would otherwise hide what the tested
    // message adds.
    fixture.log.clear();

    const QFuture<void> future = fixture.handler.handle(message);
    // An ignored message must hand back a future that is already finished, so a caller waiting for
    // it is not held up.
    QVERIFY(future.isFinished());
    // Runs the event loop for a moment, so work that was wrongly queued for later can still show
    // up in the log or the state.
    QTest::qWait(20);
    QCOMPARE(fixture.log, QStringList());
    QCOMPARE(fixture.state(), before);
}

// Each row lists the messages to send in turn, the signals of all of them together, and the state
// entries to check at the end. Entries that a row leaves out are not checked.
void TestTerminalMessageHandler::appliesMessages_data() {
    QTest::addColumn<QByteArrayList>("messages");
    QTest::addColumn<QStringList>("expectedSignals");
    QTest::addColumn<QVariantMap>("expected");

    const int intMax = std::numeric_limits<int>::max();
    const int intMin = std::numeric_limits<int>::min();

    QTest::newRow("order") << QByteArrayList{fullOrder} << fullOrderSignals
                           << QVariantMap{{"rows", QStringList{"i1", "i2"}},
                                          {"order.totalAmount", 450.0},
                                          {"order.discount", 50.0},
                                          {"order.discountPercent", 0.1},
                                          {"client.uuid", "g1"},
                                          {"client.clientName", "Ivan"},
                                          {"client.clientLastName", "Petrov"},
                                          {"client.discountName", "Gold"},
                                          {"client.discountPercent", 500.0},
                                          {"client.bonusCount", 700.0}};
    // An order replaces the previous one as a whole. The second message has neither lines nor
    // guest, so both lines go and the guest signals fire too.
    QTest::newRow("order without receipt_items empties the receipt")
        << QByteArrayList{fullOrder, Fixture::message("order", R"({"order": {"to_payment": 1}})")}
        << fullOrderSignals + QStringList{"receipt.rowsRemoved", "order.changed", "orderChanged",
                                          "client.changed", "clientChanged"}
        << QVariantMap{{"rows", QStringList()}, {"order.totalAmount", 1.0}};
    QTest::newRow("order without order zeroes the totals")
        << QByteArrayList{fullOrder, Fixture::message("order", R"({"guest": {"uuid": "g2"}})")}
        << fullOrderSignals + QStringList{"receipt.rowsRemoved", "order.changed", "orderChanged",
                                          "client.changed", "clientChanged"}
        << QVariantMap{{"order.totalAmount", 0.0},
                       {"order.discount", 0.0},
                       {"order.discountPercent", 0.0},
                       {"client.uuid", "g2"}};
    // With empty content nothing of the first order survives: texts become empty and numbers 0.
    QTest::newRow("order without guest empties the guest")
        << QByteArrayList{fullOrder, Fixture::message("order", "{}")}
        << fullOrderSignals + QStringList{"receipt.rowsRemoved", "order.changed", "orderChanged",
                                          "client.changed", "clientChanged"}
        << QVariantMap{{"client.uuid", ""},
                       {"client.clientName", ""},
                       {"client.discountName", ""},
                       {"client.discountPercent", 0.0},
                       {"client.bonusCount", 0.0}};
    // The second copy has the same uuids, so the receipt must report receipt.dataChanged and not
    // remove and insert rows, which views would see as new lines.
    QTest::newRow("order with the same lines changes their data only")
        << QByteArrayList{fullOrder, fullOrder}
        << fullOrderSignals + QStringList{"receipt.dataChanged", "order.changed", "orderChanged",
                                          "client.changed", "clientChanged"}
        << QVariantMap{{"rows", QStringList{"i1", "i2"}}};
    // Content of the wrong type counts as empty content, and the message is still applied because
    // its path is valid. There is no row signal, since the receipt was empty before and stays so.
    QTest::newRow("order whose content is no object")
        << QByteArrayList{R"({"path": "order", "content": [1, 2]})"}
        << QStringList{"order.changed", "orderChanged", "client.changed", "clientChanged"}
        << QVariantMap{{"rows", QStringList()}, {"order.totalAmount", 0.0}};
    // A value of the wrong type is treated like a missing one. The text "100" is not converted to
    // 100 but gives 0, and a receipt_items object gives no lines.
    QTest::newRow("order with mistyped keys")
        << QByteArrayList{Fixture::message(
               "order", R"({"receipt_items": {"uuid": "i1"}, "order": {"to_payment": "100"},
                            "guest": {"uuid": 5, "bonus_count": "700"}})")}
        << QStringList{"order.changed", "orderChanged", "client.changed", "clientChanged"}
        << QVariantMap{{"rows", QStringList()},
                       {"order.totalAmount", 0.0},
                       {"client.uuid", ""},
                       {"client.bonusCount", 0.0}};

    // The inactive p2 does not even become a row: promoRows is 1, not 2. The entry to show carries
    // just the url and the timeout of p1.
    QTest::newRow("promo_image")
        << QByteArrayList{promoList} << QStringList{"promo.modelReset", "promoImagesToShowChanged"}
        << QVariantMap{
               {"promoRows", 1},
               {"promoImagesToShow",
                QVariantList{QVariantMap{{"url", "https://example.com/p1.png"}, {"timeout", 10}}}}};
    // A missing list empties the pictures, and both signals fire again for the second message.
    QTest::newRow("promo_image without list")
        << QByteArrayList{promoList, Fixture::message("promo_image", "{}")}
        << QStringList{"promo.modelReset", "promoImagesToShowChanged", "promo.modelReset",
                       "promoImagesToShowChanged"}
        << QVariantMap{{"promoRows", 0}, {"promoImagesToShow", QVariantList()}};

    QTest::newRow("app_logo") << QByteArrayList{logo(R"({"logo": "https://example.com/l.png"})")}
                              << QStringList{"logoChanged"}
                              << QVariantMap{{"logo", "https://example.com/l.png"}};
    // The signal is not held back when the value is unchanged, so listeners must cope with
    // repeats.
    QTest::newRow("app_logo twice emits twice")
        << QByteArrayList{logo(R"({"logo": "a"})"), logo(R"({"logo": "a"})")}
        << QStringList{"logoChanged", "logoChanged"} << QVariantMap{{"logo", "a"}};
    // The first message sets a logo so that the second has something to clear; starting from an
    // empty logo the row would prove little.
    QTest::newRow("app_logo without logo")
        << QByteArrayList{logo(R"({"logo": "a"})"), logo("{}")}
        << QStringList{"logoChanged", "logoChanged"} << QVariantMap{{"logo", ""}};
    QTest::newRow("app_logo not a string")
        << QByteArrayList{logo(R"({"logo": "a"})"), logo(R"({"logo": 7})")}
        << QStringList{"logoChanged", "logoChanged"} << QVariantMap{{"logo", ""}};

    // A payment without QR text: two order changes, then the dialog. The dialog comes last, so the
    // amounts are in place when it opens. A payment with QR text has one more orderChanged and
    // showQRPaymentDialog instead.
    const QStringList plainPaymentSignals{"orderChanged", "orderChanged", "showPaymentDialog"};
    QTest::newRow("payment") << QByteArrayList{payment(R"({"amount": 12000})")}
                             << plainPaymentSignals
                             << QVariantMap{{"order.receiptPaymentAmount", 12000},
                                            {"order.receiptPaymentDiscount", 0},
                                            {"order.qrCodeTable", ""}};
    // 12000.0 is a whole number, so it is accepted although it is written with a decimal point.
    QTest::newRow("payment amount written as a fraction")
        << QByteArrayList{payment(R"({"amount": 12000.0})")} << plainPaymentSignals
        << QVariantMap{{"order.receiptPaymentAmount", 12000}};
    // A fractional amount is not rounded or cut to 12000; it gives 0. The discount sum behaves
    // differently and truncates, see paymentSumsTheDiscountOfItsReceipt_data().
    QTest::newRow("payment amount fractional")
        << QByteArrayList{payment(R"({"amount": 12000.5})")} << plainPaymentSignals
        << QVariantMap{{"order.receiptPaymentAmount", 0}};
    QTest::newRow("payment amount as text")
        << QByteArrayList{payment(R"({"amount": "12000"})")} << plainPaymentSignals
        << QVariantMap{{"order.receiptPaymentAmount", 0}};
    QTest::newRow("payment amount at the 32-bit limits")
        << QByteArrayList{payment(R"({"amount": 2147483647})")} << plainPaymentSignals
        << QVariantMap{{"order.receiptPaymentAmount", intMax}};
    QTest::newRow("payment amount at the negative limit")
        << QByteArrayList{payment(R"({"amount": -2147483648})")} << plainPaymentSignals
        << QVariantMap{{"order.receiptPaymentAmount", intMin}};
    // One more than the largest int. The amount becomes 0 and does not saturate or wrap to a
    // negative number, while the row at 2147483647 still passes unchanged.
    QTest::newRow("payment amount beyond 32 bits")
        << QByteArrayList{payment(R"({"amount": 2147483648})")} << plainPaymentSignals
        << QVariantMap{{"order.receiptPaymentAmount", 0}};
    QTest::newRow("payment amount far beyond 32 bits")
        << QByteArrayList{payment(R"({"amount": -1e300})")} << plainPaymentSignals
        << QVariantMap{{"order.receiptPaymentAmount", 0}};
    // The first message opens a QR payment so there is something to finish. The second adds
    // closePaymentDialogs and a single orderChanged; its own amount 700 and its text "again" must
    // be ignored, leaving 0 and an empty image.
    QTest::newRow("finished payment")
        << QByteArrayList{payment(R"({"amount": 500, "qrcode_table": "pay"})"),
                          payment(R"({"is_finished": true, "amount": 700,
                                      "qrcode_table": "again"})")}
        << QStringList{"orderChanged",        "orderChanged",        "orderChanged",
                       "showQRPaymentDialog", "closePaymentDialogs", "orderChanged"}
        << QVariantMap{{"order.receiptPaymentAmount", 0},
                       {"order.receiptPaymentDiscount", 0},
                       {"order.qrCodeTable", ""}};
    // The number 1 does not count as true, so this is handled as an ordinary payment of 700.
    QTest::newRow("is_finished not a boolean")
        << QByteArrayList{payment(R"({"is_finished": 1, "amount": 700})")} << plainPaymentSignals
        << QVariantMap{{"order.receiptPaymentAmount", 700}};
    // Checks that the three messages write separate parts of the order: the payment sets its
    // amount and the discount -20 + -30 = -50, leaving the total 450 and the bonus 300 as they
    // were.
    QTest::newRow("payment keeps totals and bonuses")
        << QByteArrayList{fullOrder, bonus(R"({"count": 300, "is_replenisment": true})"),
                          payment(R"({"amount": 450, "receipt_uuid": "r1"})")}
        << fullOrderSignals + QStringList{"orderChanged"} + plainPaymentSignals
        << QVariantMap{{"order.totalAmount", 450.0},
                       {"order.replenishmentBonus", 300.0},
                       {"order.receiptPaymentAmount", 450},
                       {"order.receiptPaymentDiscount", -50}};

    QTest::newRow("bonus accrued")
        << QByteArrayList{bonus(R"({"count": 1500, "is_replenisment": true})")}
        << QStringList{"orderChanged"}
        << QVariantMap{{"order.replenishmentBonus", 1500.0}, {"order.expenseBonusCount", 0}};
    QTest::newRow("bonus spent")
        << QByteArrayList{bonus(R"({"count": 1500, "is_replenisment": false})")}
        << QStringList{"orderChanged"}
        << QVariantMap{{"order.replenishmentBonus", 0.0}, {"order.expenseBonusCount", 1500}};
    // A missing flag means the same as false, so 1500 lands in the spent count.
    QTest::newRow("bonus without flag is spent")
        << QByteArrayList{bonus(R"({"count": 1500})")} << QStringList{"orderChanged"}
        << QVariantMap{{"order.expenseBonusCount", 1500}};
    // The key must be spelled is_replenisment, as in the rows above. With any other spelling the
    // flag is unknown and the bonus counts as spent, so changing the key on one side alone would
    // move bonuses to the wrong field.
    QTest::newRow("bonus flag in the usual spelling is no flag")
        << QByteArrayList{bonus(R"({"count": 1500, "is_replenishment": true})")}
        << QStringList{"orderChanged"}
        << QVariantMap{{"order.replenishmentBonus", 0.0}, {"order.expenseBonusCount", 1500}};
    // The first message stores 1500, so the final 0 shows that an unusable count overwrites the
    // old value and does not leave it standing.
    QTest::newRow("bonus fractional count")
        << QByteArrayList{bonus(R"({"count": 1500, "is_replenisment": true})"),
                          bonus(R"({"count": 10.5, "is_replenisment": true})")}
        << QStringList{"orderChanged", "orderChanged"}
        << QVariantMap{{"order.replenishmentBonus", 0.0}};
    QTest::newRow("bonus count beyond 32 bits")
        << QByteArrayList{bonus(R"({"count": 5000000000})")} << QStringList{"orderChanged"}
        << QVariantMap{{"order.expenseBonusCount", 0}};
    // Accrued and spent bonuses are stored apart: the second message sets 200 without touching the
    // 100.
    QTest::newRow("bonus keeps the other kind")
        << QByteArrayList{bonus(R"({"count": 100, "is_replenisment": true})"),
                          bonus(R"({"count": 200, "is_replenisment": false})")}
        << QStringList{"orderChanged", "orderChanged"}
        << QVariantMap{{"order.replenishmentBonus", 100.0}, {"order.expenseBonusCount", 200}};
}

void TestTerminalMessageHandler::appliesMessages() {
    QFETCH(QByteArrayList, messages);
    QFETCH(QStringList, expectedSignals);
    QFETCH(QVariantMap, expected);

    Fixture fixture;
    // QVERIFY leaves the test at once on failure, so later messages are not sent after one that
    // was not applied.
    for (const QByteArray &message : messages)
        QVERIFY(fixture.apply(message));
    // One comparison covers the signals of all messages, which also pins their order across
    // messages.
    QCOMPARE(fixture.log, expectedSignals);

    const QVariantMap state = fixture.state();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // Without this check a mistyped key in the table would fail below with an empty value and
        // look like wrong behaviour of the handler.
        QVERIFY2(state.contains(it.key()), qPrintable(it.key()));
        QVariant actual = state.value(it.key());
        QVERIFY2(actual == it.value(),
                 qPrintable(it.key() + QStringLiteral(": ") + actual.toString()));
    }
}

void TestTerminalMessageHandler::orderTakesEffectWhenItsLinesAreApplied() {
    Fixture fixture;
    QFuture<void> future = fixture.handler.handle(fullOrder);
    // Nothing between handle() and these checks runs the event loop, so the order cannot have been
    // applied yet. Calling anything that processes events before them would break the test.
    QVERIFY(!future.isFinished());
    QCOMPARE(fixture.log, QStringList());
    QCOMPARE(fixture.state().value("order.totalAmount"), QVariant(0.0));

    // Runs the event loop until the order is applied. Once the future is finished, signals and
    // totals must both be there, so a caller may read the state from a continuation.
    QTRY_VERIFY(future.isFinished());
    QCOMPARE(fixture.log, fullOrderSignals);
    QCOMPARE(fixture.state().value("order.totalAmount"), QVariant(450.0));
}

// The expected sum is built line by line: add discount_amount * quantity and cut to int, then add
// discount_receipt and cut again. Each result is clamped to the int range before the next step, so
// the order of the lines can matter.
void TestTerminalMessageHandler::paymentSumsTheDiscountOfItsReceipt_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("receiptUuid");
    QTest::addColumn<int>("expectedSum");

    const int intMax = std::numeric_limits<int>::max();
    const int intMin = std::numeric_limits<int>::min();

    // 150.5 * 3 = 451.5 -> 451; 451 - 100.7 = 350.3 -> 350; 0 * 1 - 0.6 + 350 = 349.4 -> 349.
    QTest::newRow("truncates at every step") << QByteArray(R"([
        {"receipt_uuid": "r1", "discount_amount": 150.5, "quantity": 3,
         "discount_receipt": -100.7},
        {"receipt_uuid": "r1", "discount_amount": 0, "quantity": 1, "discount_receipt": -0.6}
    ])") << "r1" << 349;
    // -150.5 * 3 = -451.5 gives -451, then -451 - 0.9 = -451.9 gives -451 again. Rounding down
    // would end at -452.
    QTest::newRow("truncates toward zero below zero") << QByteArray(R"([
        {"receipt_uuid": "r1", "discount_amount": -150.5, "quantity": 3, "discount_receipt": -0.9}
    ])") << "r1" << -451;
    // 10 * 2 - 5 = 15 from the first line and 1 * 1 + 0 = 1 from the third make 16. The r2 line
    // between them would add 500 if it were counted.
    QTest::newRow("other receipts ignored") << QByteArray(R"([
        {"receipt_uuid": "r1", "discount_amount": 10, "quantity": 2, "discount_receipt": -5},
        {"receipt_uuid": "r2", "discount_amount": 1000, "quantity": 1, "discount_receipt": -500},
        {"receipt_uuid": "r1", "discount_amount": 1, "quantity": 1, "discount_receipt": 0}
    ])") << "r1" << 16;
    QTest::newRow("no matching line") << QByteArray(R"([
        {"receipt_uuid": "r1", "discount_amount": 10, "quantity": 2, "discount_receipt": -5}
    ])") << "r9" << 0;
    QTest::newRow("receipt compared exactly") << QByteArray(R"([
        {"receipt_uuid": "R1", "discount_amount": 10, "quantity": 2, "discount_receipt": -5}
    ])") << "r1" << 0;
    // The null string is sent as an empty receipt_uuid, which equals the value of a line without
    // that key: 10 * 2 - 5 = 15. The r1 line must not count, or the sum would be 16.
    QTest::newRow("no receipt given matches lines without one") << QByteArray(R"([
        {"discount_amount": 10, "quantity": 2, "discount_receipt": -5},
        {"receipt_uuid": "r1", "discount_amount": 1, "quantity": 1}
    ])") << QString() << 15;
    QTest::newRow("empty receipt") << QByteArray("[]") << "r1" << 0;
    QTest::newRow("product beyond 32 bits saturates") << QByteArray(R"([
        {"receipt_uuid": "r1", "discount_amount": 1e10, "quantity": 3, "discount_receipt": 0}
    ])") << "r1" << intMax;
    // The product stops at 2147483647 and the discount is taken from that, giving 2147483637.
    // Clamping just once at the end would give 2147483647.
    QTest::newRow("saturated product then a discount") << QByteArray(R"([
        {"receipt_uuid": "r1", "discount_amount": 1e10, "quantity": 1, "discount_receipt": -10}
    ])") << "r1" << intMax - 10;
    // -1e300 * 1e10 is beyond the range of a double and becomes minus infinity, which must still
    // end at the smallest int.
    QTest::newRow("negative product saturates") << QByteArray(R"([
        {"receipt_uuid": "r1", "discount_amount": -1e300, "quantity": 1e10,
         "discount_receipt": 0}
    ])") << "r1" << intMin;
    // These lines have no amount or quantity, so their product is 0. The sum 4000000000 is clamped
    // to 2147483647 before -1000 is added, giving 2147482647; an exact sum of 3999999000 would
    // have ended at 2147483647.
    QTest::newRow("running sum saturates") << QByteArray(R"([
        {"receipt_uuid": "r1", "discount_receipt": 2000000000},
        {"receipt_uuid": "r1", "discount_receipt": 2000000000},
        {"receipt_uuid": "r1", "discount_receipt": -1000}
    ])") << "r1" << intMax - 1000;
    QTest::newRow("running sum saturates below") << QByteArray(R"([
        {"receipt_uuid": "r1", "discount_receipt": -2000000000},
        {"receipt_uuid": "r1", "discount_receipt": -2000000000}
    ])") << "r1" << intMin;
}

void TestTerminalMessageHandler::paymentSumsTheDiscountOfItsReceipt() {
    QFETCH(QByteArray, lines);
    QFETCH(QString, receiptUuid);
    QFETCH(int, expectedSum);

    Fixture fixture;
    // The lines are pasted into the JSON text as they are, so each row of the table has to be a
    // valid array.
    QVERIFY(fixture.apply(Fixture::message("order", "{\"receipt_items\": " + lines + '}')));
    fixture.log.clear();
    // The uuid is inserted without escaping, so the table must not use quotes or backslashes in
    // it.
    const QByteArray paymentMessage =
        payment(R"({"amount": 100, "receipt_uuid": ")" + receiptUuid.toUtf8() + "\"}");
    QVERIFY(fixture.apply(paymentMessage));
    QCOMPARE(fixture.env.order.receiptPaymentDiscount, expectedSum);
    // The signals do not depend on the sum: they are the same for 0 as for a clamped value.
    QCOMPARE(fixture.log, (QStringList{"orderChanged", "orderChanged", "showPaymentDialog"}));
}

void TestTerminalMessageHandler::paymentSeesOnlyTheLinesAppliedSoFar() {
    Fixture fixture;
    QVERIFY(fixture.apply(fullOrder));
    // The new order's lines are still being parsed when the payment arrives.
    QFuture<void> order = fixture.handler.handle(Fixture::message("order", R"({"receipt_items": [
        {"receipt_uuid": "r1", "discount_receipt": -9999}]})"));
    // The returned future is not kept, because a payment takes effect within the call. The check
    // below reads the discount without running the event loop.
    fixture.handler.handle(payment(R"({"amount": 450, "receipt_uuid": "r1"})"));
    QCOMPARE(fixture.env.order.receiptPaymentDiscount, -50);
    QTRY_VERIFY(order.isFinished());
    // The sum is a snapshot: when the new line with -9999 is applied later, the discount of the
    // payment already shown is not worked out again.
    QCOMPARE(fixture.env.order.receiptPaymentDiscount, -50);
}

void TestTerminalMessageHandler::qrPaymentStoresTheCodeAsPngDataUrl_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("payment link") << QStringLiteral(
        "https://qr.nspk.ru/AS1000670LSS7DN18SJQDNP4B05KLJL2?type=01&bank=100000000001"
        "&sum=101700&cur=RUB&crc=C08B");
    QTest::newRow("short") << QStringLiteral("1");
    // Characters outside ASCII show that the text survives the way through JSON and the QR code,
    // not just its length.
    QTest::newRow("cyrillic") << QStringLiteral("Оплата 1 017,00 ₽");
}

void TestTerminalMessageHandler::qrPaymentStoresTheCodeAsPngDataUrl() {
    QFETCH(QString, text);
    Fixture fixture;
    // Built with QJsonDocument and not by joining strings, so that any text from the table is
    // escaped properly.
    const QByteArray content =
        QJsonDocument(
            QJsonObject{{"amount", 101700}, {"receipt_uuid", "r1"}, {"qrcode_table", text}})
            .toJson();
    QVERIFY(fixture.apply(payment(content)));

    QCOMPARE(fixture.log,
             (QStringList{"orderChanged", "orderChanged", "orderChanged", "showQRPaymentDialog"}));
    const QString url = fixture.env.order.qrCodeTable;
    // Must come before imageOfDataUrl(), which cuts the prefix off unseen.
    QVERIFY(url.startsWith(qrPrefix));
    const QImage image = imageOfDataUrl(url);
    QCOMPARE(image.size(), QSize(240, 240));
    // Reading the code back tests what a scanner would get, without tying the test to the exact
    // pixels or PNG bytes.
    const DecodedQr decoded = decodeQr(image);
    QVERIFY(decoded.valid);
    QCOMPARE(decoded.text, text);
    QCOMPARE(decoded.errorCorrectionLevel, QStringLiteral("L"));
    QCOMPARE(fixture.env.order.receiptPaymentAmount, 101700);
}

void TestTerminalMessageHandler::tooLongQrTextGivesTheBarePrefix() {
    Fixture fixture;
    // A QR code holds at most 2953 bytes even at level L, so 3000 letters cannot be encoded.
    const QString text(3000, QLatin1Char('a'));
    const QByteArray content =
        QJsonDocument(QJsonObject{{"amount", 100}, {"qrcode_table", text}}).toJson();
    QVERIFY(fixture.apply(payment(content)));
    QCOMPARE(fixture.env.order.qrCodeTable, qrPrefix);
    // The failed image does not change the course of the payment: the QR dialog is still requested
    // with the same signals as for a usable code.
    QCOMPARE(fixture.log,
             (QStringList{"orderChanged", "orderChanged", "orderChanged", "showQRPaymentDialog"}));
}

void TestTerminalMessageHandler::plainPaymentKeepsAnUnfinishedQrImage() {
    Fixture fixture;
    const QByteArray qrPayment = payment(R"({"amount": 100, "qrcode_table": "first"})");
    QVERIFY(fixture.apply(qrPayment));
    const QString image = fixture.env.order.qrCodeTable;
    // Rules out the bare prefix, so that the comparison further down is about a real image.
    QVERIFY(image.size() > qrPrefix.size());
    fixture.log.clear();

    const QByteArray plainPayment = payment(R"({"amount": 200})");
    QVERIFY(fixture.apply(plainPayment));
    // A payment without qrcode_table updates the amount from 100 to 200 but leaves the stored
    // image alone. Here the image is cleared by neither the new payment nor its dialog; a finished
    // payment or reset() does that.
    QCOMPARE(fixture.env.order.qrCodeTable, image);
    QCOMPARE(fixture.env.order.receiptPaymentAmount, 200);
    QCOMPARE(fixture.log, (QStringList{"orderChanged", "orderChanged", "showPaymentDialog"}));
}

void TestTerminalMessageHandler::resetClearsTheScreenButKeepsTotalsGuestAndLogo() {
    Fixture fixture;
    // Gives every part of the state that reset() should clear or keep a value to lose, including
    // both kinds of bonus and a QR image.
    const QByteArrayList setup{
        fullOrder,
        promoList,
        logo(R"({"logo": "https://example.com/l.png"})"),
        bonus(R"({"count": 300, "is_replenisment": true})"),
        bonus(R"({"count": 200})"),
        payment(R"({"amount": 450, "receipt_uuid": "r1", "qrcode_table": "x"})"),
    };
    QVERIFY(fixture.applyAll(setup));
    // Starts from the state before the reset, and the lines below change just the entries that
    // reset() clears. All others, such as totals, bonuses, guest and logo, must therefore come out
    // equal.
    QVariantMap expected = fixture.state();
    QCOMPARE(expected.value("promoRows"), QVariant(1));
    fixture.log.clear();

    fixture.handler.reset();

    // promoImagesToShowChanged is expected twice, before the models are reset and again after the
    // promo model has been. The dialogs close last, once the payment fields are cleared.
    QCOMPARE(fixture.log,
             (QStringList{"promoImagesToShowChanged", "receipt.modelReset", "promo.modelReset",
                          "promoImagesToShowChanged", "orderChanged", "closePaymentDialogs"}));
    expected["rows"] = QStringList();
    expected["promoRows"] = 0;
    expected["promoImagesToShow"] = QVariantList();
    expected["order.receiptPaymentAmount"] = 0;
    expected["order.receiptPaymentDiscount"] = 0;
    expected["order.qrCodeTable"] = QString();
    QCOMPARE(fixture.state(), expected);
}

void TestTerminalMessageHandler::orderStillParsingIsAppliedAfterReset() {
    Fixture fixture;
    QFuture<void> order = fixture.handler.handle(fullOrder);
    // reset() does not cancel an order that is still being parsed. Its lines and guest appear
    // afterwards, so a caller who needs an empty screen has to wait for pending orders first.
    fixture.handler.reset();
    QTRY_VERIFY(order.isFinished());
    QCOMPARE(fixture.state().value("rows"), QVariant(QStringList{"i1", "i2"}));
    QCOMPARE(fixture.state().value("client.uuid"), QVariant("g1"));
}

// Runs with a QCoreApplication: the event loop is needed for applying orders, but no display is,
// as QImage works without one.
QTEST_GUILESS_MAIN(TestTerminalMessageHandler)

#include "tst_terminalmessagehandler.moc"
