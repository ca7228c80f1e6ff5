/*
 * Copies three totals out of a JSON object and announces them with one signal. A missing or
 * non-numeric key gives 0.
 */
#include "order.h"

Order::Order(QObject *parent)
    : QObject(parent) {}

void Order::update(const QJsonObject &object) {
    totalAmount = object.value(QLatin1String("to_payment")).toDouble();
    discount = object.value(QLatin1String("discount")).toDouble();
    discountPercent = object.value(QLatin1String("discount_percent")).toDouble();
    emit changed();
}
