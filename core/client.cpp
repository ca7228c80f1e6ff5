/*
 * Replaces the whole guest from one JSON object and signals once, after the last field, so that
 * bindings read a complete guest.
 */
#include "client.h"

Client::Client(QObject *parent)
    : QObject(parent) {}

void Client::update(const QJsonObject &object) {
    // A missing key or a value of another type reads as an empty string or 0, so an empty object
    // clears the guest.
    uuid = object.value(QLatin1String("uuid")).toString();
    clientName = object.value(QLatin1String("client_name")).toString();
    clientLastName = object.value(QLatin1String("client_lastname")).toString();
    discountName = object.value(QLatin1String("discount_name")).toString();
    discountPercent = object.value(QLatin1String("discount_percent")).toDouble();
    bonusCount = object.value(QLatin1String("bonus_count")).toDouble();
    emit changed();
}
