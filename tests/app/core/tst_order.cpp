/*
 * Checks how Order and Client take values from JSON and when they announce a change. update()
 * writes the members it reads, using zero or empty text for a key that is missing or has another
 * type, and emits changed each time. A write through the property system emits only when the value
 * differs. The tests of update() first give the members other values, so that one wrongly kept or
 * wrongly reset would show.
 */
#include "client.h"
#include "order.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

// Text that does not parse gives an empty object and no error, so a typing mistake in a test's
// JSON would read as missing keys.
QJsonObject jsonObject(const char *text) {
    return QJsonDocument::fromJson(text).object();
}

} // namespace

class TestOrder : public QObject {
    Q_OBJECT
private slots:
    void orderUpdateReadsNumbers_data();
    void orderUpdateReadsNumbers();
    void orderUpdateKeepsPaymentAndBonusMembers();
    void updateEmitsEvenWithoutChange();
    void clientUpdateReadsGuest_data();
    void clientUpdateReadsGuest();
    void propertyWriteEmitsOnlyOnChange_data();
    void propertyWriteEmitsOnlyOnChange();
};

void TestOrder::orderUpdateReadsNumbers_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<double>("totalAmount");
    QTest::addColumn<double>("discount");
    QTest::addColumn<double>("discountPercent");

    QTest::newRow("numbers")
        << QByteArray(R"({"to_payment": 39600, "discount": 4400, "discount_percent": 0.1})")
        << 39600.0 << 4400.0 << 0.1;
    // Fractions and signs are kept, with no rounding to whole units and no lower bound of zero.
    QTest::newRow("fractions kept")
        << QByteArray(R"({"to_payment": 12000.5, "discount": -0.25, "discount_percent": 1.5})")
        << 12000.5 << -0.25 << 1.5;
    // 1e12 is far above 2147483647, the largest 32-bit int, so a detour through int would show.
    // The missing discounts read as 0.
    QTest::newRow("beyond int range")
        << QByteArray(R"({"to_payment": 1e12})") << 1e12 << 0.0 << 0.0;
    // Other types are not converted: "100" does not become 100, nor true 1.
    QTest::newRow("text is no number")
        << QByteArray(R"({"to_payment": "100", "discount": true, "discount_percent": null})") << 0.0
        << 0.0 << 0.0;
    QTest::newRow("missing keys") << QByteArray("{}") << 0.0 << 0.0 << 0.0;
    QTest::newRow("keys are case-sensitive")
        << QByteArray(R"({"To_Payment": 5, "DISCOUNT": 5})") << 0.0 << 0.0 << 0.0;
}

void TestOrder::orderUpdateReadsNumbers() {
    QFETCH(QByteArray, json);
    QFETCH(double, totalAmount);
    QFETCH(double, discount);
    QFETCH(double, discountPercent);
    Order order;
    // None of the start values is zero, so a missing key must actively reset its member: in the
    // row with only to_payment, discount has to go from 2 to 0.
    order.totalAmount = 1;
    order.discount = 2;
    order.discountPercent = 3;

    order.update(QJsonDocument::fromJson(json).object());

    QCOMPARE(order.totalAmount, totalAmount);
    QCOMPARE(order.discount, discount);
    QCOMPARE(order.discountPercent, discountPercent);
}

void TestOrder::orderUpdateKeepsPaymentAndBonusMembers() {
    Order order;
    order.replenishmentBonus = 500;
    order.qrCodeTable = QStringLiteral("data:image/png;base64,AAAA");
    order.receiptPaymentAmount = 12000;
    order.receiptPaymentDiscount = 349;
    order.expenseBonusCount = 700;

    // The JSON offers a key that resembles replenishmentBonus, and amount besides; if update()
    // read it, the 500 would turn into 9.
    order.update(jsonObject(R"({"to_payment": 1, "replenishment_bonus": 9, "amount": 9})"));

    // QCOMPARE wants the same type on both sides: the bonus is a double, the receipt amounts and
    // the bonus count are ints.
    QCOMPARE(order.replenishmentBonus, 500.0);
    QCOMPARE(order.qrCodeTable, QStringLiteral("data:image/png;base64,AAAA"));
    QCOMPARE(order.receiptPaymentAmount, 12000);
    QCOMPARE(order.receiptPaymentDiscount, 349);
    QCOMPARE(order.expenseBonusCount, 700);
}

void TestOrder::updateEmitsEvenWithoutChange() {
    Order order;
    Client client;
    QSignalSpy orderChanged(&order, &Order::changed);
    QSignalSpy clientChanged(&client, &Client::changed);

    const QJsonObject totals = jsonObject(R"({"to_payment": 100})");
    order.update(totals);
    // Nothing differs from the call before, yet this must emit. The empty object that follows sets
    // the total from 100 back to 0 and makes the third emission.
    order.update(totals);
    order.update(QJsonObject());
    client.update(QJsonObject());
    client.update(QJsonObject());

    QCOMPARE(orderChanged.count(), 3);
    QCOMPARE(clientChanged.count(), 2);
}

void TestOrder::clientUpdateReadsGuest_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("texts"); // uuid, name, last name, discount name
    QTest::addColumn<double>("discountPercent");
    QTest::addColumn<double>("bonusCount");

    // The line breaks inside the raw string fall between JSON tokens, where white space is
    // allowed. The 1000 is taken as it stands, without scaling or an upper limit.
    QTest::newRow("full guest") << QByteArray(R"({"uuid": "g-1", "client_name": "Анна",
        "client_lastname": "Петрова", "discount_name": "Золотая карта",
        "discount_percent": 1000, "bonus_count": 25050.5})")
                                << QStringList{"g-1", "Анна", "Петрова", "Золотая карта"} << 1000.0
                                << 25050.5;
    // An array, an object, null or a number in place of text reads as empty text, and the text
    // "10" as 0.
    QTest::newRow("mistyped values") << QByteArray(R"({"uuid": 7, "client_name": null,
        "client_lastname": ["x"], "discount_name": {"a": 1},
        "discount_percent": "10", "bonus_count": false})")
                                     << QStringList{"", "", "", ""} << 0.0 << 0.0;
    QTest::newRow("no guest") << QByteArray("{}") << QStringList{"", "", "", ""} << 0.0 << 0.0;
}

void TestOrder::clientUpdateReadsGuest() {
    QFETCH(QByteArray, json);
    QFETCH(QStringList, texts);
    QFETCH(double, discountPercent);
    QFETCH(double, bonusCount);
    Client client;
    // Every member starts with a leftover value, so the row without a guest proves that the
    // previous guest is wiped completely.
    client.uuid = QStringLiteral("old");
    client.clientName = QStringLiteral("old");
    client.clientLastName = QStringLiteral("old");
    client.discountName = QStringLiteral("old");
    client.discountPercent = 5;
    client.bonusCount = 5;

    client.update(QJsonDocument::fromJson(json).object());

    QCOMPARE(client.uuid, texts.at(0));
    QCOMPARE(client.clientName, texts.at(1));
    QCOMPARE(client.clientLastName, texts.at(2));
    QCOMPARE(client.discountName, texts.at(3));
    QCOMPARE(client.discountPercent, discountPercent);
    QCOMPARE(client.bonusCount, bonusCount);
}

void TestOrder::propertyWriteEmitsOnlyOnChange_data() {
    QTest::addColumn<bool>("ofOrder");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");

    // Each value must differ from that of a new object, or the first write would emit nothing. The
    // row name joins class and property, such as Client.uuid, because discountPercent occurs in
    // both classes.
    const auto addRow = [](bool ofOrder, const char *name, const QVariant &value) {
        QTest::addRow("%s.%s", ofOrder ? "Order" : "Client", name)
            << ofOrder << QByteArray(name) << value;
    };
    addRow(true, "totalAmount", 100.5);
    addRow(true, "discount", 10.0);
    addRow(true, "discountPercent", 0.1);
    addRow(true, "replenishmentBonus", 300.0);
    addRow(true, "qrCodeTable", QStringLiteral("data:image/png;base64,"));
    addRow(true, "receiptPaymentAmount", 12000);
    addRow(true, "receiptPaymentDiscount", 349);
    addRow(true, "expenseBonusCount", 50);
    addRow(false, "uuid", QStringLiteral("g-1"));
    addRow(false, "clientName", QStringLiteral("Анна"));
    addRow(false, "clientLastName", QStringLiteral("Петрова"));
    addRow(false, "discountName", QStringLiteral("Скидка"));
    addRow(false, "discountPercent", 1000.0);
    addRow(false, "bonusCount", 77.0);
}

void TestOrder::propertyWriteEmitsOnlyOnChange() {
    QFETCH(bool, ofOrder);
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    Order order;
    Client client;
    // The branches have unrelated pointer types, so one is cast to QObject and the other converts
    // to it.
    QObject *object = ofOrder ? static_cast<QObject *>(&order) : &client;
    // The static type is only QObject, so the signal is looked up by its text at run time; both
    // classes have to declare changed() without arguments.
    QSignalSpy changed(object, SIGNAL(changed()));

    // setProperty returns false for a name the class does not declare, so a misspelt row fails
    // here.
    QVERIFY(object->setProperty(name, value));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(object->property(name), value);

    // The same value again still counts as a successful write, but the signal count has to stay at
    // 1.
    QVERIFY(object->setProperty(name, value));
    QCOMPARE(changed.count(), 1);
}

QTEST_GUILESS_MAIN(TestOrder)
#include "tst_order.moc"
