/*
 * Copies one receipt line out of its JSON object, overwriting every field with the value or its
 * empty default. The reader in ordermessagereader.cpp takes the same keys by itself, so a changed
 * key or default must be changed there too.
 */
#include "receiptitem.h"

void ReceiptItem::fromJson(const QJsonObject &object) {
    uuid = object.value(QLatin1String("uuid")).toString();
    menuName = object.value(QLatin1String("menu_name")).toString();
    recipeName = object.value(QLatin1String("recipe_name")).toString();
    quantity = object.value(QLatin1String("quantity")).toDouble();
    menuPrice = object.value(QLatin1String("menu_price")).toDouble();
    discountAmount = object.value(QLatin1String("discount_amount")).toDouble();
    discountReceipt = object.value(QLatin1String("discount_receipt")).toDouble();
    total = object.value(QLatin1String("total")).toDouble();
    receiptItemRecipeChanges = object.value(QLatin1String("receipt_item_recipe_changes")).toArray();
    receiptUuid = object.value(QLatin1String("receipt_uuid")).toString();
}
