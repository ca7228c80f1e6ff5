/*
 * Builds the JSON messages as compact UTF-8 bytes, each an object with a path and a content. The
 * message builders hand their content to envelope(), so the outer form is set in one place.
 * order() computes its lines from the line index and the marker alone, so equal arguments give
 * equal bytes, and a test can work out the expected names with guestName() and lineName().
 */
#include "terminalmessages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace TerminalMessages {

namespace {

QByteArray envelope(const QString &path, const QJsonObject &content) {
    return QJsonDocument(QJsonObject{{"path", path}, {"content", content}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

QString guestName(qint64 marker) {
    return QStringLiteral("Гость %1").arg(marker);
}

QString lineName(qint64 marker, int line) {
    return QStringLiteral("Позиция %1-%2").arg(marker).arg(line);
}

QByteArray order(int lines, qint64 marker) {
    QJsonArray items;
    qint64 sum = 0;
    for (int i = 0; i < lines; ++i) {
        const int quantity = 1 + i % 3;
        const int price = 10000 + 150 * (i % 40);
        const int total = quantity * price;
        sum += total;
        QJsonArray changes;
        if (i % 4 == 0)
            changes.append(QJsonObject{{"nomenclature", "Овсяное молоко"}, {"quantity", 1}});
        items.append(QJsonObject{
            {"uuid", QStringLiteral("item-%1").arg(i)},
            {"menu_name", lineName(marker, i)},
            {"recipe_name", i % 5 == 0 ? QStringLiteral("0,5 л") : QString()},
            {"quantity", quantity},
            {"menu_price", price},
            {"discount_amount", i % 7 == 0 ? 100 : 0},
            {"discount_receipt", -total / 10},
            {"total", total},
            {"receipt_item_recipe_changes", changes},
            {"receipt_uuid", receiptUuid},
        });
    }
    // The amount to pay is the marker, not the sum of the lines, so a receiver can tell orders
    // apart by it. The sum feeds the discount, by integer division before the cast: one line of
    // 10000 gives 1000.
    const QJsonObject totals{
        {"to_payment", marker}, {"discount", double(sum / 10)}, {"discount_percent", 0.1}};
    const QJsonObject guest{
        {"uuid", QStringLiteral("guest-%1").arg(marker)},
        {"client_name", guestName(marker)},
        {"client_lastname", "Тестова"},
        {"discount_name", "Постоянный гость"},
        {"discount_percent", 1000},
        {"bonus_count", 35000},
    };
    return envelope("order", {{"receipt_items", items}, {"order", totals}, {"guest", guest}});
}

QByteArray payment(int amount, const QString &qrText) {
    return envelope("payment", {{"is_finished", false},
                                {"amount", amount},
                                {"receipt_uuid", receiptUuid},
                                {"qrcode_table", qrText}});
}

QByteArray paymentFinished() {
    return envelope("payment", {{"is_finished", true}});
}

QByteArray bonus(int count, bool replenishment) {
    return envelope("bonus", {{"count", count}, {"is_replenisment", replenishment}});
}

QByteArray logo(const QString &url) {
    return envelope("app_logo", {{"logo", url}});
}

} // namespace TerminalMessages
