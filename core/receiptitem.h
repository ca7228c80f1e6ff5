#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// One receipt line as the terminal sends it in "receipt_items".
// Money amounts are hundredths of the currency unit.
struct ReceiptItem {
    QString uuid;
    QString menuName;
    QString recipeName;
    double quantity = 0;
    double menuPrice = 0;
    double discountAmount = 0;  // per unit
    double discountReceipt = 0; // the line's signed share of the receipt discount
    double total = 0;           // before the receipt discount
    QJsonArray receiptItemRecipeChanges;
    QString receiptUuid;

    void fromJson(const QJsonObject &object);
};
Q_DECLARE_TYPEINFO(ReceiptItem, Q_RELOCATABLE_TYPE);
