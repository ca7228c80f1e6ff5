#pragma once

#include "promoimage.h"

#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QTime>

// Schedule key of a day of week, Monday 1 to Sunday 7; empty for any other number.
QString dayOfWeekKey(int dayOfWeek);

// Whether now lies within start to end, both inclusive; an invalid bound leaves its side open.
bool isWithinDateRange(const QDateTime &start, const QDateTime &end, const QDateTime &now);

// Whether time lies within one of the ["hh:mm", "hh:mm"] ranges; an empty array means all day.
bool isWithinTimeRanges(const QJsonArray &ranges, QTime time);

// The pictures due at now, in list order, as objects with "url" and "timeout".
QJsonArray selectPromoImagesToShow(const QList<PromoImage> &pictures, const QDateTime &now);
