/*
 * Fills a picture from its JSON object and tells whether this screen may use it. fromJson
 * overwrites every field, so a missing key resets the old value.
 */
#include "promoimage.h"

#include <QJsonValue>

namespace {

// Missing or unreadable text gives an invalid date, which counts as an open bound in the schedule
// and as "not deleted" in the model.
QDateTime isoDateTime(const QJsonValue &value) {
    return QDateTime::fromString(value.toString(), Qt::ISODate);
}

} // namespace

void PromoImage::fromJson(const QJsonObject &object) {
    uuid = object.value(QLatin1String("uuid")).toString();
    isActive = object.value(QLatin1String("is_active")).toBool();
    image = object.value(QLatin1String("image")).toString();
    isOrderScreen = object.value(QLatin1String("is_order_screen")).toBool();
    startAt = isoDateTime(object.value(QLatin1String("start_at")));
    endAt = isoDateTime(object.value(QLatin1String("end_at")));
    schedule = object.value(QLatin1String("schedule")).toObject();
    deletedAt = isoDateTime(object.value(QLatin1String("deleted_at")));
    timeout = object.value(QLatin1String("timeout")).toInt();
}

// deletedAt is not looked at here; PromoImageModel::parsePictures tests it separately.
bool PromoImage::isValid() const {
    return !uuid.isEmpty() && isOrderScreen && isActive;
}
