/*
 * Follows the sample order from its bytes to its effect on the application state. One test
 * compares the message with a stored file, a table checks the money of a single line, and the
 * others send the message through HandlerFixture and read back properties, model roles and the
 * signal log. The expected numbers describe one receipt, so a change to the sample must be carried
 * into the file and into these tests together.
 */
#include "demoorder.h"
#include "handlerfixture.h"

#include <QFile>
#include <QTest>

class TestDemoOrder : public QObject {
    Q_OBJECT

private slots:
    void messageIsTheSampleOrderByteForByte() {
        // The directory macro must be a string literal, since it is joined with the file name at
        // compile time. Spacing, key order and a newline at the end of the file count in the
        // comparison; going through QString makes a mismatch readable.
        QFile expected(QStringLiteral(KX3_TEST_DATA_DIR "/demo-order.json"));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(makeDemoOrderMessage()), QString::fromUtf8(expected.readAll()));
    }

    void receiptItemComputesItsMoney_data() {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("discountReceipt");
        // The total is quantity times price and the discount is minus a tenth of it: 2 * 22000 =
        // 44000 and -4400. The next row, 0.5 * 300 = 150, fails if the quantity is cut to a whole
        // number.
        QTest::newRow("two") << 2.0 << 22000.0 << 44000.0 << -4400.0;
        QTest::newRow("fractional quantity") << 0.5 << 300.0 << 150.0 << -15.0;
        QTest::newRow("zero") << 0.0 << 19000.0 << 0.0 << 0.0;
    }
    void receiptItemComputesItsMoney() {
        QFETCH(double, quantity);
        QFETCH(double, price);
        QFETCH(double, total);
        QFETCH(double, discountReceipt);
        const QJsonArray changes{QJsonObject{{"nomenclature", "Сироп"}, {"quantity", 2}}};
        const QJsonObject item = makeDemoReceiptItem("u", "Чай", "0,4 л", quantity, price, changes);
        QCOMPARE(item.value("uuid").toString(), QStringLiteral("u"));
        QCOMPARE(item.value("menu_name").toString(), QStringLiteral("Чай"));
        QCOMPARE(item.value("recipe_name").toString(), QStringLiteral("0,4 л"));
        QCOMPARE(item.value("quantity").toDouble(), quantity);
        QCOMPARE(item.value("menu_price").toDouble(), price);
        QCOMPARE(item.value("total").toDouble(), total);
        QCOMPARE(item.value("discount_receipt").toDouble(), discountReceipt);
        QCOMPARE(item.value("discount_amount"), QJsonValue(0));
        QCOMPARE(item.value("receipt_item_recipe_changes").toArray(), changes);
        QCOMPARE(item.value("receipt_uuid").toString(), QStringLiteral("demo-receipt-uuid-1"));
    }

    void handlerShowsTheSampleOrder() {
        HandlerFixture fixture;
        QVERIFY(fixture.apply(makeDemoOrderMessage()));
        const QVariantMap state = fixture.state();
        QCOMPARE(state.value("rows").toStringList(),
                 (QStringList{"demo-item-uuid-1", "demo-item-uuid-2", "demo-item-uuid-3",
                              "demo-item-uuid-4"}));
        // The amount to pay is what remains after the discount: 101700 + 11300 = 113000, and 11300
        // is the tenth of it that discountPercent gives as 0.1.
        QCOMPARE(state.value("order.totalAmount").toDouble(), 101700.0);
        QCOMPARE(state.value("order.discount").toDouble(), 11300.0);
        QCOMPARE(state.value("order.discountPercent").toDouble(), 0.1);
        QCOMPARE(state.value("client.uuid").toString(), QStringLiteral("demo-guest-uuid-1"));
        QCOMPARE(state.value("client.clientName").toString(), QStringLiteral("Мария"));
        QCOMPARE(state.value("client.clientLastName").toString(), QStringLiteral("Соколова"));
        QCOMPARE(state.value("client.discountName").toString(), QStringLiteral("Постоянный гость"));
        // Unlike the order's 0.1, the guest's percentage is expected as the large number 1000, so
        // the two properties do not share a scale.
        QCOMPARE(state.value("client.discountPercent").toDouble(), 1000.0);
        QCOMPARE(state.value("client.bonusCount").toDouble(), 35000.0);

        const ReceiptItemModel &model = fixture.env.receiptItemModel;
        QCOMPARE(model.data(model.index(0), ReceiptItemModel::TotalRole).toDouble(), 39600.0);
        QCOMPARE(model.data(model.index(0), ReceiptItemModel::ReceiptItemRecipeChangesRole)
                     .toList()
                     .size(),
                 1);
        QCOMPARE(model.data(model.index(3), ReceiptItemModel::RecipeNameRole).toString(),
                 QStringLiteral("0,5 л"));
        // The sequence is checked as well as the set: rows come first, then the order, then the
        // client, and each object's own signal precedes the one of AppEnv. Moving an emission in
        // the handler breaks this test even if the final state stays the same.
        QCOMPARE(fixture.log, (QStringList{"receipt.rowsInserted", "order.changed", "orderChanged",
                                           "client.changed", "clientChanged"}));
    }

    void paymentOfTheSampleReceiptSumsItsDiscounts() {
        HandlerFixture fixture;
        QVERIFY(fixture.apply(makeDemoOrderMessage()));
        // The receipt_uuid is the one that makeDemoReceiptItem() puts into a line, which ties the
        // payment to the rows already in the model. Line discounts are negative, so their sum is
        // -11300, while order.discount holds the same amount as a positive number.
        const QByteArray payment = HandlerFixture::message(
            "payment", R"({"amount": 101700, "receipt_uuid": "demo-receipt-uuid-1"})");
        QVERIFY(fixture.apply(payment));
        QCOMPARE(fixture.env.order.receiptPaymentDiscount, -11300);
    }

    void sampleOrderTwiceKeepsItsRows() {
        HandlerFixture fixture;
        QVERIFY(fixture.apply(makeDemoOrderMessage()));
        // Without this the log would still begin with the signals of the first message.
        fixture.log.clear();
        QVERIFY(fixture.apply(makeDemoOrderMessage()));
        QCOMPARE(fixture.env.receiptItemModel.rowCount(), 4);
        // The same line identifiers come again, so the rows are updated in place: dataChanged
        // replaces rowsInserted, with no removal or reset. The order and client signals are
        // expected even though the content is equal.
        QCOMPARE(fixture.log, (QStringList{"receipt.dataChanged", "order.changed", "orderChanged",
                                           "client.changed", "clientChanged"}));
    }
};

QTEST_GUILESS_MAIN(TestDemoOrder)

#include "tst_demoorder.moc"
