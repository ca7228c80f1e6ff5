/*
 * Decides which pictures are due at a given moment. selectPromoImagesToShow takes the weekday's
 * ranges from each picture's schedule and keeps the picture if both the date range and the time
 * ranges allow it. The functions keep no state and take the time as an argument, so equal inputs
 * give equal results.
 */
#include "promoschedule.h"

#include <QJsonObject>
#include <QJsonValue>

namespace {

// An invalid time counts as -1, before every time of day.
int msecsSinceStartOfDay(QTime time) {
    return time.isValid() ? time.msecsSinceStartOfDay() : -1;
}

} // namespace

QString dayOfWeekKey(int dayOfWeek) {
    switch (dayOfWeek) {
    case 1:
        return QStringLiteral("monday");
    case 2:
        return QStringLiteral("tuesday");
    case 3:
        return QStringLiteral("wednesday");
    case 4:
        return QStringLiteral("thursday");
    case 5:
        return QStringLiteral("friday");
    case 6:
        return QStringLiteral("saturday");
    case 7:
        return QStringLiteral("sunday");
    default:
        return {};
    }
}

bool isWithinDateRange(const QDateTime &start, const QDateTime &end, const QDateTime &now) {
    // The comparison is strict, so a picture is already due at the very moment of start.
    if (start.isValid() && now < start)
        return false;
    if (end.isValid() && end < now)
        return false;
    return true;
}

bool isWithinTimeRanges(const QJsonArray &ranges, QTime time) {
    if (ranges.isEmpty())
        return true;
    const int now = msecsSinceStartOfDay(time);
    const QString format = QStringLiteral("hh:mm");
    for (const QJsonValue &value : ranges) {
        // An entry that is no array or is empty is passed over. If no other entry matches, the
        // answer is no, unlike for an empty list of ranges.
        const QJsonArray range = value.toArray();
        if (range.isEmpty())
            continue;
        // An unreadable start gives -1 and opens the range from midnight; an unreadable or missing
        // end gives -1 too, and then no valid time fits.
        const int from = msecsSinceStartOfDay(QTime::fromString(range.at(0).toString(), format));
        const int to = msecsSinceStartOfDay(QTime::fromString(range.at(1).toString(), format));
        // The end counts to the millisecond: "12:00" is 43200000, so 12:00:00 still matches and
        // 12:00:30, at 43230000, does not.
        if (from <= now && now <= to)
            return true;
    }
    return false;
}

QJsonArray selectPromoImagesToShow(const QList<PromoImage> &pictures, const QDateTime &now) {
    QJsonArray result;
    const QString key = dayOfWeekKey(now.date().dayOfWeek());
    for (const PromoImage &picture : pictures) {
        // A weekday missing from the schedule gives an empty array, so the picture is due all that
        // day.
        const QJsonArray ranges = picture.schedule.value(key).toArray();
        if (isWithinDateRange(picture.startAt, picture.endAt, now) &&
            isWithinTimeRanges(ranges, now.time())) {
            result.append(QJsonObject{{QStringLiteral("url"), picture.image},
                                      {QStringLiteral("timeout"), picture.timeout}});
        }
    }
    return result;
}
