#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

// One promotional picture as the terminal sends it in "promo_images".
class PromoImage {
public:
    QString uuid;
    bool isActive = false;
    QString image; // URL of the picture
    bool isOrderScreen = false;
    QDateTime startAt;
    QDateTime endAt;
    QJsonObject schedule; // time ranges per weekday
    QDateTime deletedAt;
    int timeout = 0; // seconds on screen

    void fromJson(const QJsonObject &object);
    // Whether the picture is meant for this screen at all.
    bool isValid() const;
};
