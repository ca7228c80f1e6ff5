#pragma once

#include "receiptitem.h"

#include <QByteArrayView>
#include <QJsonObject>
#include <QList>

#include <optional>

// The parts of an order message that the screen shows.
struct ParsedOrder {
    QList<ReceiptItem> items;
    QJsonObject order;
    QJsonObject guest;
};

// Reads an order message straight into its receipt lines, in one pass and without a JSON tree
// of the whole message. It gives exactly what QJsonDocument and ReceiptItem::fromJson make of
// the same message, or nothing: for any other message, for invalid JSON and for the rare forms
// it leaves to QJsonDocument (a byte order mark, unusual escapes, deep nesting, numbers that
// need more than a plain conversion to tell whether they are valid).
std::optional<ParsedOrder> readOrderMessage(QByteArrayView message);
