/*
 * Builds a complete order message in memory, so that the screen can be filled without a terminal.
 * Each receipt line is made by makeDemoReceiptItem; makeDemoOrderMessage adds up their totals,
 * takes off a tenth and wraps lines, order and guest in one envelope. NetworkService::startDemo
 * passes the bytes to the same handler that takes messages from the network.
 */
#include "demoorder.h"

#include <QJsonDocument>

namespace {
// Shared by all sample lines, which thus belong to one receipt.
const QString demoReceiptUuid = QStringLiteral("demo-receipt-uuid-1");
}

QJsonObject makeDemoReceiptItem(const QString &uuid, const QString &menuName,
                                const QString &recipeName, double quantity, double menuPrice,
                                const QJsonArray &recipeChanges) {
    // Two cappuccinos at 22000 give a total of 44000 and a receipt discount of -4400; the discount
    // is negative here but positive in the order object.
    const double total = quantity * menuPrice;
    return QJsonObject{
        {QStringLiteral("uuid"), uuid},
        {QStringLiteral("menu_name"), menuName},
        {QStringLiteral("recipe_name"), recipeName},
        {QStringLiteral("quantity"), quantity},
        {QStringLiteral("menu_price"), menuPrice},
        {QStringLiteral("total"), total},
        {QStringLiteral("discount_amount"), 0},
        {QStringLiteral("discount_receipt"), -total * 0.1},
        {QStringLiteral("receipt_item_recipe_changes"), recipeChanges},
        {QStringLiteral("receipt_uuid"), demoReceiptUuid},
    };
}

QByteArray makeDemoOrderMessage() {
    const QJsonArray milkChange{QJsonObject{
        {QStringLiteral("nomenclature"), QStringLiteral("Овсяное молоко")},
        {QStringLiteral("quantity"), 1},
    }};

    const QJsonArray receiptItems{
        makeDemoReceiptItem(QStringLiteral("demo-item-uuid-1"), QStringLiteral("Капучино 0,3 л"),
                            QString(), 2, 22000, milkChange),
        makeDemoReceiptItem(QStringLiteral("demo-item-uuid-2"),
                            QStringLiteral("Круассан с миндалём"), QString(), 1, 19000,
                            QJsonArray()),
        makeDemoReceiptItem(QStringLiteral("demo-item-uuid-3"), QStringLiteral("Чизкейк Нью-Йорк"),
                            QString(), 1, 32000, QJsonArray()),
        makeDemoReceiptItem(QStringLiteral("demo-item-uuid-4"),
                            QStringLiteral("Лимонад малина-мята"), QStringLiteral("0,5 л"), 1,
                            18000, QJsonArray()),
    };

    // Summed from the finished lines, so that the order agrees with them after a line is changed:
    // 44000 + 19000 + 32000 + 18000 = 113000, less 11300 leaves 101700 to pay.
    double sum = 0;
    for (const QJsonValue &item : receiptItems)
        sum += item.toObject().value(QStringLiteral("total")).toDouble();
    const double discount = sum * 0.1;

    // The tenth is written as 0.1 here but as 1000, in hundredths of a percent, in the guest
    // below. Together with the factors in the line discount and the order discount, a new rate has
    // to be changed in four places.
    const QJsonObject order{
        {QStringLiteral("to_payment"), sum - discount},
        {QStringLiteral("discount"), discount},
        {QStringLiteral("discount_percent"), 0.1},
    };
    // The uuid must not be empty, since Client takes an empty one as no guest.
    const QJsonObject guest{
        {QStringLiteral("uuid"), QStringLiteral("demo-guest-uuid-1")},
        {QStringLiteral("client_name"), QStringLiteral("Мария")},
        {QStringLiteral("client_lastname"), QStringLiteral("Соколова")},
        {QStringLiteral("discount_name"), QStringLiteral("Постоянный гость")},
        {QStringLiteral("discount_percent"), 1000},
        {QStringLiteral("bonus_count"), 35000},
    };
    const QJsonObject envelope{
        {QStringLiteral("path"), QStringLiteral("order")},
        {QStringLiteral("content"),
         QJsonObject{
             {QStringLiteral("receipt_items"), receiptItems},
             {QStringLiteral("order"), order},
             {QStringLiteral("guest"), guest},
         }},
    };
    // The JSON text is UTF-8, which carries the Cyrillic names unchanged.
    return QJsonDocument(envelope).toJson(QJsonDocument::Indented);
}
