/*
 * Table-driven checks of the rules that decide which promo pictures are shown at a given moment.
 * The lower-level functions are tested first: the weekday key, the date range and the time ranges
 * of a day. selectPromoImagesToShow() is then tested as their combination, from a list of pictures
 * and a time to a JSON array of url and timeout. The current time is passed in as an argument
 * throughout, so results don't depend on when the tests run.
 */
#include "promoschedule.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

namespace {

// Text that fails to parse gives an empty array, which the time-range rules treat as no
// restriction. A typo in a test row would therefore look like a picture that is due all day.
QJsonArray jsonArray(const char *text) {
    return QJsonDocument::fromJson(text).array();
}

// Sets no dates and no schedule, so nothing limits when the picture is due. Tests then add the one
// limit they are about.
PromoImage duePicture(const QString &uuid) {
    PromoImage picture;
    picture.uuid = uuid;
    picture.isActive = true;
    picture.isOrderScreen = true;
    picture.image = QStringLiteral("https://example.com/%1.png").arg(uuid);
    return picture;
}

} // namespace

class TestPromoSchedule : public QObject {
    Q_OBJECT
private slots:
    void dayOfWeekKey_data();
    void dayOfWeekKey();
    void isWithinDateRange_data();
    void isWithinDateRange();
    void isWithinTimeRanges_data();
    void isWithinTimeRanges();
    void selectKeepsDuePicturesInOrder();
    void selectUsesTodaysRanges_data();
    void selectUsesTodaysRanges();
    void selectAppliesDateRange();
};

void TestPromoSchedule::dayOfWeekKey_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("key");

    // The numbers follow QDate::dayOfWeek(), where Monday is 1 and Sunday is 7.
    QTest::newRow("Monday") << 1 << "monday";
    QTest::newRow("Tuesday") << 2 << "tuesday";
    QTest::newRow("Wednesday") << 3 << "wednesday";
    QTest::newRow("Thursday") << 4 << "thursday";
    QTest::newRow("Friday") << 5 << "friday";
    QTest::newRow("Saturday") << 6 << "saturday";
    QTest::newRow("Sunday") << 7 << "sunday";
    // Numbers outside 1 to 7 give an empty key; 0 is what QDate returns for an invalid date.
    QTest::newRow("0") << 0 << "";
    QTest::newRow("8") << 8 << "";
    QTest::newRow("-1") << -1 << "";
}

void TestPromoSchedule::dayOfWeekKey() {
    QFETCH(int, day);
    QFETCH(QString, key);
    // The leading :: is needed because the slot of the same name hides the free function inside
    // this class.
    QCOMPARE(::dayOfWeekKey(day), key);
}

void TestPromoSchedule::isWithinDateRange_data() {
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("due");

    const QDateTime now(QDate(2024, 5, 1), QTime(12, 0));
    // An invalid QDateTime stands for a bound that is not set.
    const QDateTime none;
    // Both bounds are inclusive: equality is due, and one millisecond beyond either of them is
    // not.
    QTest::newRow("start equal to now") << now << none << now << true;
    QTest::newRow("start a millisecond after now") << now.addMSecs(1) << none << now << false;
    QTest::newRow("end equal to now") << none << now << now << true;
    QTest::newRow("end a millisecond before now") << none << now.addMSecs(-1) << now << false;
    QTest::newRow("only end in the future") << none << now.addDays(1) << now << true;
    QTest::newRow("neither") << none << none << now << true;
    QTest::newRow("within both") << now.addDays(-1) << now.addDays(1) << now << true;
    QTest::newRow("after both") << now.addDays(-2) << now.addDays(-1) << now << false;
    QTest::newRow("before both") << now.addDays(1) << now.addDays(2) << now << false;
    // No moment can satisfy both bounds, so a reversed range is never due; the bounds are not
    // swapped.
    QTest::newRow("end before start") << now.addDays(1) << now.addDays(-1) << now << false;

    // Instants, not wall-clock readings, are compared.
    const QDateTime nowUtc(QDate(2024, 5, 1), QTime(6, 30), Qt::UTC);
    // 09:00 at +03:00 is 06:00 UTC, half an hour before nowUtc. Comparing the clock readings 09:00
    // and 06:30 would turn both results below around.
    const QDateTime nineMoscow =
        QDateTime::fromString(QStringLiteral("2024-05-01T09:00:00+03:00"), Qt::ISODate);
    QTest::newRow("start at 06:00 UTC, now 06:30 UTC") << nineMoscow << none << nowUtc << true;
    QTest::newRow("end at 06:00 UTC, now 06:30 UTC") << none << nineMoscow << nowUtc << false;
}

void TestPromoSchedule::isWithinDateRange() {
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(QDateTime, now);
    QFETCH(bool, due);
    QCOMPARE(::isWithinDateRange(start, end, now), due);
}

void TestPromoSchedule::isWithinTimeRanges_data() {
    QTest::addColumn<QJsonArray>("ranges");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("due");

    const QJsonArray workday = jsonArray(R"([["09:00", "18:00"]])");
    // An empty list places no limit on the day. A list that has entries but no usable range, as in
    // the next two rows, closes the whole day instead.
    QTest::newRow("no ranges: all day") << QJsonArray() << QTime(3, 0) << true;
    QTest::newRow("one empty range: not today") << jsonArray("[[]]") << QTime(12, 0) << false;
    QTest::newRow("only non-arrays: not today")
        << jsonArray(R"(["09:00", 5, null])") << QTime(12, 0) << false;
    QTest::newRow("start inclusive") << workday << QTime(9, 0) << true;
    QTest::newRow("end inclusive at its minute") << workday << QTime(18, 0) << true;
    // The end is the exact instant 18:00:00.000, not the whole minute that begins there.
    QTest::newRow("a millisecond after the end") << workday << QTime(18, 0, 0, 1) << false;
    QTest::newRow("a millisecond before the start") << workday << QTime(8, 59, 59, 999) << false;
    // With ticks arriving 750 ms past the minute, 17:59 is the last one inside the range; the tick
    // at 18:00:00.750 is already too late.
    QTest::newRow("17:59 tick") << workday << QTime(17, 59, 0, 750) << true;
    QTest::newRow("18:00 tick") << workday << QTime(18, 0, 0, 750) << false;
    QTest::newRow("second of two ranges")
        << jsonArray(R"([["10:00", "11:00"], ["14:00", "15:00"]])") << QTime(14, 30) << true;
    QTest::newRow("between two ranges")
        << jsonArray(R"([["10:00", "11:00"], ["14:00", "15:00"]])") << QTime(12, 0) << false;
    // An empty range is passed over without ending the search, so the valid one after it still
    // counts.
    QTest::newRow("empty range skipped")
        << jsonArray(R"([[], ["10:00", "11:00"]])") << QTime(10, 30) << true;
    // A start that can't be read leaves the range open from midnight, so 03:00 is due as long as
    // the end is valid.
    QTest::newRow("unparsable start opens from midnight")
        << jsonArray(R"([["xx", "18:00"]])") << QTime(3, 0) << true;
    QTest::newRow("unparsable start at midnight")
        << jsonArray(R"([["xx", "18:00"]])") << QTime(0, 0) << true;
    QTest::newRow("unparsable end never matches")
        << jsonArray(R"([["09:00", "xx"]])") << QTime(12, 0) << false;
    // Midnight is the telling case: if a bad end were read as 00:00, this time would match. A
    // missing end, in the next row, follows the same rule.
    QTest::newRow("unparsable end at midnight")
        << jsonArray(R"([["00:00", "xx"]])") << QTime(0, 0) << false;
    QTest::newRow("start alone at midnight") << jsonArray(R"([["00:00"]])") << QTime(0, 0) << false;
    QTest::newRow("both unparsable, at midnight")
        << jsonArray(R"([["xx", "yy"]])") << QTime(0, 0) << false;
    QTest::newRow("start alone never matches")
        << jsonArray(R"([["09:00"]])") << QTime(12, 0) << false;
    // The number 900 is not taken as 09:00. It acts as an unreadable start, so midnight is already
    // due.
    QTest::newRow("numbers instead of texts")
        << jsonArray(R"([[900, "18:00"]])") << QTime(0, 0) << true;
    // Ranges do not wrap into the next day. 23:00 is past the end at 02:00, and 01:00 lies before
    // the start at 22:00, so neither is due.
    QTest::newRow("across midnight, late")
        << jsonArray(R"([["22:00", "02:00"]])") << QTime(23, 0) << false;
    QTest::newRow("across midnight, early")
        << jsonArray(R"([["22:00", "02:00"]])") << QTime(1, 0) << false;
    // The start is not in the expected format and so opens the range from midnight, which makes
    // 03:00 due.
    QTest::newRow("other format") << jsonArray(R"([["9:00 AM", "18:00"]])") << QTime(3, 0) << true;
}

void TestPromoSchedule::isWithinTimeRanges() {
    QFETCH(QJsonArray, ranges);
    QFETCH(QTime, time);
    QFETCH(bool, due);
    QCOMPARE(::isWithinTimeRanges(ranges, time), due);
}

void TestPromoSchedule::selectKeepsDuePicturesInOrder() {
    const QDateTime now(QDate(2024, 5, 1), QTime(12, 0)); // a Wednesday
    QList<PromoImage> pictures{duePicture("first"), duePicture("second"), duePicture("third")};
    // The first picture ended at 11:59 and the third, limited to 13:00 to 14:00, has not begun, so
    // at noon only the second is left.
    pictures[0].endAt = now.addSecs(-60);
    pictures[1].timeout = 15;
    pictures[2].schedule =
        QJsonDocument::fromJson(R"({"wednesday": [["13:00", "14:00"]]})").object();

    // The whole array is compared, so an additional key in the output would fail the test.
    const QJsonArray expected{
        QJsonObject{{"url", "https://example.com/second.png"}, {"timeout", 15}}};
    QCOMPARE(selectPromoImagesToShow(pictures, now), expected);

    // With both limits lifted all three pictures are due. The first never had a timeout set and
    // reports 0.
    pictures[0].endAt = QDateTime();
    pictures[2].schedule = QJsonObject();
    QCOMPARE(selectPromoImagesToShow(pictures, now).size(), 3);
    QCOMPARE(selectPromoImagesToShow(pictures, now).at(0)["timeout"].toInt(), 0);
    QCOMPARE(selectPromoImagesToShow({}, now), QJsonArray());
}

void TestPromoSchedule::selectUsesTodaysRanges_data() {
    QTest::addColumn<QByteArray>("schedule");
    QTest::addColumn<bool>("due");

    // At Wednesday 2024-05-01 12:00 local time.
    QTest::newRow("empty schedule") << QByteArray("{}") << true;
    // A schedule that only names other days does not restrict today.
    QTest::newRow("no key for today") << QByteArray(R"({"monday": [["09:00", "10:00"]]})") << true;
    // A value for today that is not an array is treated as if there were no ranges.
    QTest::newRow("today not an array") << QByteArray(R"({"wednesday": "09:00"})") << true;
    QTest::newRow("today's range matches")
        << QByteArray(R"({"wednesday": [["11:00", "13:00"]], "monday": [["01:00", "02:00"]]})")
        << true;
    // Monday's range would include noon, so this row fails if the wrong day's entry is consulted.
    QTest::newRow("today's range misses")
        << QByteArray(R"({"wednesday": [["13:00", "14:00"]], "monday": [["11:00", "13:00"]]})")
        << false;
    // [] and [[]] mean opposite things: no ranges leaves the day open, one empty range closes it.
    QTest::newRow("today empty array") << QByteArray(R"({"wednesday": []})") << true;
    QTest::newRow("today one empty range") << QByteArray(R"({"wednesday": [[]]})") << false;
    // The capitalised key is not found. If it were, its range would exclude noon; the picture
    // being due shows that it was ignored.
    QTest::newRow("keys are lower case")
        << QByteArray(R"({"Wednesday": [["13:00", "14:00"]]})") << true;
}

void TestPromoSchedule::selectUsesTodaysRanges() {
    QFETCH(QByteArray, schedule);
    QFETCH(bool, due);
    PromoImage picture = duePicture("p");
    picture.schedule = QJsonDocument::fromJson(schedule).object();
    const QDateTime now(QDate(2024, 5, 1), QTime(12, 0));

    QCOMPARE(selectPromoImagesToShow({picture}, now).size(), due ? 1 : 0);
}

void TestPromoSchedule::selectAppliesDateRange() {
    // Local midnight starts the day, whatever the time zone.
    PromoImage picture = duePicture("p");
    picture.startAt = QDateTime::fromString(QStringLiteral("2024-05-01"), Qt::ISODate);
    // The end is inclusive to the second, so the midnight that follows, one second later, is
    // already out.
    picture.endAt = QDateTime::fromString(QStringLiteral("2024-05-01T23:59:59"), Qt::ISODate);

    QCOMPARE(selectPromoImagesToShow({picture}, QDateTime(QDate(2024, 5, 1), QTime(0, 0))).size(),
             1);
    QCOMPARE(
        selectPromoImagesToShow({picture}, QDateTime(QDate(2024, 4, 30), QTime(23, 59))).size(), 0);
    QCOMPARE(selectPromoImagesToShow({picture}, QDateTime(QDate(2024, 5, 2), QTime(0, 0))).size(),
             0);

    // The weekday is that of the local date: Tuesday 23:30 in New York is Wednesday in UTC.
    picture.startAt = QDateTime();
    // The dates must be cleared first, or the start on 1 May would exclude the evening of 30 April
    // whatever the schedule says.
    picture.endAt = QDateTime();
    // Tuesday is open and Wednesday is closed, so the size of the result reveals which weekday was
    // looked up.
    picture.schedule = QJsonDocument::fromJson(R"({"tuesday": [], "wednesday": [[]]})").object();
    // Where local time is at least half an hour behind UTC, this moment is already Wednesday in
    // UTC; only there does the check tell the two dates apart.
    const QDateTime local(QDate(2024, 4, 30), QTime(23, 30));
    QCOMPARE(selectPromoImagesToShow({picture}, local).size(), 1);
}

QTEST_GUILESS_MAIN(TestPromoSchedule)
#include "tst_promoschedule.moc"
