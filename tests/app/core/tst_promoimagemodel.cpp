/*
 * Data-driven Qt Test cases that follow promo picture JSON from parsing to the rows of a
 * PromoImageModel. The first tests load a lone PromoImage and check how its fields are converted
 * and which flags make it valid. The later ones pass arrays to update(), which returns a QFuture,
 * and compare rows only once waitApplied() has returned true. They also pin down the reset
 * signals, the order in which a burst of updates lands, and what becomes of a pending future when
 * its model is destroyed. The JSON builders at the top produce pictures that the model keeps, so a
 * test spoils one key to see it dropped.
 */
#include "modelsignallog.h"
#include "promoimagemodel.h"
#include "singlecpu.h"
#include "updateburst.h"

#include <QAbstractItemModelTester>
#include <QFuture>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

namespace {

// Yields an object that passes the model's filter: non-empty uuid, both flags true and no
// deleted_at. Passing an empty string spoils the uuid alone, as the filter rows do.
QJsonObject picture(const QString &uuid) {
    return QJsonObject{{"uuid", uuid},
                       {"is_active", true},
                       {"is_order_screen", true},
                       {"image", QStringLiteral("https://example.com/%1.png").arg(uuid)},
                       {"timeout", 10}};
}

// pictures(3) gives the uuids p-0, p-1 and p-2. The prefix lets batches be told apart by their
// first uuid. The burst test hands this function over as a callable, where default arguments don't
// apply, so the caller there must give both values.
QJsonArray pictures(int count, const QString &prefix = QStringLiteral("p")) {
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(picture(QStringLiteral("%1-%2").arg(prefix).arg(i)));
    return array;
}

// Keeps order and repeats, so comparing the result checks the sequence of the items as well as
// their presence.
QStringList uuidsOf(const QList<PromoImage> &list) {
    QStringList uuids;
    for (const PromoImage &item : list)
        uuids << item.uuid;
    return uuids;
}

} // namespace

// Qt Test runs the private slots in the order of declaration and feeds each test the rows of the
// slot with the same name plus _data.
class TestPromoImageModel : public QObject {
    Q_OBJECT
private slots:
    void fromJsonConvertsFields_data();
    void fromJsonConvertsFields();
    void fromJsonReadsDateTimes_data();
    void fromJsonReadsDateTimes();
    void timeout_data();
    void timeout();
    void isValid_data();
    void isValid();
    void filter_data();
    void filter();
    void everyUpdateResetsTheModel();
    void clearResetsEvenWhenEmpty();
    void dataIsAlwaysEmpty();
    void updateIsASlot();
    void burstOfUpdatesAppliesInArrivalOrder_data();
    void burstOfUpdatesAppliesInArrivalOrder();
    void destroyingModelWithParseInFlight();
    void passesModelTester();
};

void TestPromoImageModel::fromJsonConvertsFields_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<bool>("isActive");
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("isOrderScreen");
    QTest::addColumn<QJsonObject>("schedule");

    QTest::newRow("full picture")
        << QByteArray(R"({"uuid": "p-1", "is_active": true, "image": "https://x/a.png",
            "is_order_screen": true, "schedule": {"monday": [["09:00", "18:00"]]}})")
        << "p-1" << true << "https://x/a.png" << true
        << QJsonDocument::fromJson(R"({"monday": [["09:00", "18:00"]]})").object();
    // Keys left out of the JSON are expected to come back as empty text and an empty schedule.
    QTest::newRow("flags false") << QByteArray(R"({"is_active": false, "is_order_screen": false})")
                                 << "" << false << "" << false << QJsonObject();
    // Only a real JSON boolean can switch a flag on: neither the number 1 nor the text "true"
    // counts.
    QTest::newRow("flags as number and text")
        << QByteArray(R"({"is_active": 1, "is_order_screen": "true"})") << "" << false << ""
        << false << QJsonObject();
    // A value of the wrong type gives the field's empty value and is not converted: the uuid 5
    // becomes "" and not "5", and a schedule given as an array becomes an empty object.
    QTest::newRow("other JSON types")
        << QByteArray(R"({"uuid": 5, "image": null, "schedule": [["09:00", "10:00"]]})") << ""
        << false << "" << false << QJsonObject();
    QTest::newRow("missing keys") << QByteArray("{}") << "" << false << "" << false
                                  << QJsonObject();
}

void TestPromoImageModel::fromJsonConvertsFields() {
    QFETCH(QByteArray, json);
    QFETCH(QString, uuid);
    QFETCH(bool, isActive);
    QFETCH(QString, image);
    QFETCH(bool, isOrderScreen);
    QFETCH(QJsonObject, schedule);
    PromoImage item;
    item.fromJson(QJsonDocument::fromJson(json).object());

    QCOMPARE(item.uuid, uuid);
    QCOMPARE(item.isActive, isActive);
    QCOMPARE(item.image, image);
    QCOMPARE(item.isOrderScreen, isOrderScreen);
    QCOMPARE(item.schedule, schedule);
}

void TestPromoImageModel::fromJsonReadsDateTimes_data() {
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QDateTime>("expected");

    // Built without a time spec, so it is local time. Text that carries no offset must be read the
    // same way.
    const QDateTime localMorning(QDate(2024, 5, 1), QTime(9, 30));
    QTest::newRow("local time") << QJsonValue("2024-05-01T09:30:00") << localMorning;
    QTest::newRow("UTC") << QJsonValue("2024-05-01T09:30:00Z")
                         << QDateTime(QDate(2024, 5, 1), QTime(9, 30), Qt::UTC);
    // 09:30 at +03:00 is 06:30 UTC.
    QTest::newRow("offset") << QJsonValue("2024-05-01T09:30:00+03:00")
                            << QDateTime(QDate(2024, 5, 1), QTime(6, 30), Qt::UTC);
    // A bare date stands for local midnight at the start of that day.
    QTest::newRow("date alone") << QJsonValue("2024-05-01")
                                << QDateTime(QDate(2024, 5, 1), QTime(0, 0));
    QTest::newRow("empty text") << QJsonValue("") << QDateTime();
    QTest::newRow("garbage") << QJsonValue("soon") << QDateTime();
    // The format is right but February has no 30th, so the result is invalid and does not roll
    // over into March.
    QTest::newRow("no such day") << QJsonValue("2024-02-30T10:00:00") << QDateTime();
    QTest::newRow("number") << QJsonValue(1714555800) << QDateTime();
    QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QDateTime();
}

void TestPromoImageModel::fromJsonReadsDateTimes() {
    QFETCH(QJsonValue, value);
    QFETCH(QDateTime, expected);
    // Sends the same value through all three keys, so the date fields are held to one set of
    // parsing rules. The item is new for each key, so no field carries over from the pass before.
    for (const char *key : {"start_at", "end_at", "deleted_at"}) {
        PromoImage item;
        item.fromJson(QJsonObject{{QLatin1String(key), value}});
        const QDateTime read =
            QLatin1String(key) == QLatin1String("start_at")
                ? item.startAt
                : (QLatin1String(key) == QLatin1String("end_at") ? item.endAt : item.deletedAt);
        // Validity is compared first because invalid expectations have no instant to compare; for
        // them this check is the whole test.
        QCOMPARE(read.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(read, expected); // the same instant
    }
}

void TestPromoImageModel::timeout_data() {
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("whole") << QJsonValue(10) << 10;
    QTest::newRow("whole written as fraction") << QJsonValue(10.0) << 10;
    // A fraction is refused, not truncated: 7.5 gives 0, not 7.
    QTest::newRow("fraction") << QJsonValue(7.5) << 0;
    QTest::newRow("5.5") << QJsonValue(5.5) << 0;
    QTest::newRow("negative") << QJsonValue(-3) << -3;
    QTest::newRow("int max") << QJsonValue(2147483647.0) << 2147483647;
    // One above the largest int. The result falls back to 0 and neither wraps nor sticks at the
    // maximum.
    QTest::newRow("beyond int range") << QJsonValue(2147483648.0) << 0;
    QTest::newRow("huge") << QJsonValue(1e300) << 0;
    QTest::newRow("text") << QJsonValue("10") << 0;
    // Undefined marks the case without the key; the test then leaves the object empty.
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << 0;
}

void TestPromoImageModel::timeout() {
    QFETCH(QJsonValue, value);
    QJsonObject object;
    if (!value.isUndefined())
        object.insert("timeout", value);
    QFETCH(int, expected);
    PromoImage item;
    item.fromJson(object);
    QCOMPARE(item.timeout, expected);
}

void TestPromoImageModel::isValid_data() {
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<bool>("isOrderScreen");
    QTest::addColumn<bool>("isActive");
    QTest::addColumn<bool>("expected");

    // Each of the rows below spoils one of the three conditions, which shows that none can make up
    // for another.
    QTest::newRow("all three") << "p" << true << true << true;
    QTest::newRow("no uuid") << "" << true << true << false;
    QTest::newRow("not for this screen") << "p" << false << true << false;
    QTest::newRow("inactive") << "p" << true << false << false;
}

void TestPromoImageModel::isValid() {
    QFETCH(QString, uuid);
    QFETCH(bool, isOrderScreen);
    QFETCH(bool, isActive);
    QFETCH(bool, expected);
    PromoImage item;
    item.uuid = uuid;
    item.isOrderScreen = isOrderScreen;
    item.isActive = isActive;
    QCOMPARE(item.isValid(), expected);
}

void TestPromoImageModel::filter_data() {
    QTest::addColumn<QJsonArray>("array");
    QTest::addColumn<QStringList>("kept");

    QJsonObject inactive = picture("inactive");
    inactive["is_active"] = false;
    QJsonObject elsewhere = picture("elsewhere");
    elsewhere["is_order_screen"] = false;
    QTest::newRow("inactive and other screen dropped")
        << QJsonArray{inactive, picture("kept"), elsewhere} << QStringList{"kept"};

    // The number 1 reads as false for a flag, so this picture counts as inactive.
    QJsonObject numberFlag = picture("number");
    numberFlag["is_active"] = 1;
    QJsonObject noUuid = picture("");
    QTest::newRow("number flag and empty uuid dropped")
        << QJsonArray{numberFlag, noUuid, picture("kept")} << QStringList{"kept"};

    QJsonArray deletion;
    // Adds deleted_at to a picture that would be kept, which leaves that key as the only possible
    // reason for dropping it.
    const auto withDeleted = [](const char *uuid, const QJsonValue &deletedAt) {
        QJsonObject object = picture(QLatin1String(uuid));
        object["deleted_at"] = deletedAt;
        return object;
    };
    // A picture is dropped here only when deleted_at parses to a real date, with or without a UTC
    // mark. Empty text, null, a missing key and unparsable text all mean not deleted.
    QTest::newRow("deleted_at") << QJsonArray{withDeleted("deleted", "2024-01-01T00:00:00"),
                                              withDeleted("empty", ""),
                                              withDeleted("null", QJsonValue::Null),
                                              picture("missing"),
                                              withDeleted("unparsable", "yesterday"),
                                              withDeleted("deletedUtc", "2024-01-01T00:00:00Z")}
                                << QStringList{"empty", "null", "missing", "unparsable"};

    QTest::newRow("non-objects dropped")
        << QJsonArray{1, "p", QJsonValue::Null, picture("kept")} << QStringList{"kept"};
    // The model neither sorts nor merges: b, a, b stays three rows even though one uuid repeats.
    QTest::newRow("order and duplicates kept")
        << QJsonArray{picture("b"), picture("a"), picture("b")} << QStringList{"b", "a", "b"};
    QTest::newRow("empty") << QJsonArray() << QStringList();
}

// Checks the surviving uuids and then rowCount(), so the list from items() and the size that views
// see must agree.
void TestPromoImageModel::filter() {
    QFETCH(QJsonArray, array);
    QFETCH(QStringList, kept);
    PromoImageModel model;

    QVERIFY(waitApplied(model.update(array)));

    QCOMPARE(uuidsOf(model.items()), kept);
    QCOMPARE(model.rowCount(), kept.size());
}

void TestPromoImageModel::everyUpdateResetsTheModel() {
    PromoImageModel model;
    ModelSignalLog log(&model);

    // An empty array applied to an empty model still sends a full reset pair.
    QVERIFY(waitApplied(model.update(QJsonArray())));
    QCOMPARE(log.entries, (QStringList{"aboutToReset", "reset"}));

    log.entries.clear();
    // Both batches are identical, yet two reset pairs are expected: the model must not skip an
    // update because its content is unchanged.
    QVERIFY(waitApplied(model.update(pictures(3))));
    QVERIFY(waitApplied(model.update(pictures(3))));
    QCOMPARE(log.entries, (QStringList{"aboutToReset", "reset", "aboutToReset", "reset"}));
    QCOMPARE(model.rowCount(), 3);
}

void TestPromoImageModel::clearResetsEvenWhenEmpty() {
    PromoImageModel model;
    ModelSignalLog log(&model);

    // The log is compared right after the call with no wait, so clear() has to reset the model
    // before it returns, unlike update().
    model.clear();
    QCOMPARE(log.entries, (QStringList{"aboutToReset", "reset"}));

    QVERIFY(waitApplied(model.update(pictures(2))));
    // Drops the entries written by the update, so the next comparison sees only those of clear().
    log.entries.clear();
    model.clear();
    QCOMPARE(log.entries, (QStringList{"aboutToReset", "reset"}));
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.items().isEmpty());
}

void TestPromoImageModel::dataIsAlwaysEmpty() {
    PromoImageModel model;
    QVERIFY(waitApplied(model.update(pictures(2))));

    QCOMPARE(model.rowCount(), 2);
    QVERIFY(model.roleNames().value(Qt::DisplayRole) == "display"); // the base's role names
    // Both rows exist, so an invalid result comes from data() itself and not from an index out of
    // range. The contents are read through items() instead.
    for (int row = 0; row < 2; ++row) {
        for (int role : {int(Qt::DisplayRole), int(Qt::UserRole), int(Qt::UserRole) + 1})
            QVERIFY(!model.data(model.index(row, 0), role).isValid());
    }
}

void TestPromoImageModel::updateIsASlot() {
    PromoImageModel model;
    QFuture<void> applied;
    // Calls update by name through the meta-object, which fails if the method is not invokable or
    // its types differ. The connection must be direct, since a queued call cannot hand back a
    // return value.
    QVERIFY(QMetaObject::invokeMethod(&model, "update", Qt::DirectConnection,
                                      Q_RETURN_ARG(QFuture<void>, applied),
                                      Q_ARG(QJsonArray, pictures(2))));
    QVERIFY(waitApplied(applied));
    QCOMPARE(model.rowCount(), 2);
}

void TestPromoImageModel::burstOfUpdatesAppliesInArrivalOrder_data() {
    // The rows must supply a bool column named singleCpu, which the test fetches.
    addBurstRows();
}

void TestPromoImageModel::burstOfUpdatesAppliesInArrivalOrder() {
    QFETCH(bool, singleCpu);
    // Must be a named object: a temporary would end with this statement. Declared before the
    // model, it also outlives it.
    const SingleCpu pinning(singleCpu);
    PromoImageModel model;
    // The lambda reports what the model holds at the moment it is called. It takes the list once,
    // so count and first uuid belong to the same state, and it guards first(), which must not be
    // called on an empty list.
    checkBurstAppliesInArrivalOrder(model, 2000, pictures, [&] {
        const QList<PromoImage> items = model.items();
        return RowsSeen{int(items.size()), items.isEmpty() ? QString() : items.first().uuid};
    });
}

void TestPromoImageModel::destroyingModelWithParseInFlight() {
    auto model = std::make_unique<PromoImageModel>();
    // The large batch makes it likely that parsing is still under way when the model is destroyed
    // on the next line.
    QFuture<void> pending = model->update(pictures(20000));
    model.reset();

    // No event loop has run since the model went away, so its destruction alone must leave the
    // future both finished and canceled. Otherwise a caller could wait on it forever.
    QVERIFY(pending.isFinished());
    QVERIFY(pending.isCanceled());
    // Delivers whatever is still queued, so that a late callback into the destroyed model would
    // show up inside this test.
    QCoreApplication::processEvents();
}

void TestPromoImageModel::passesModelTester() {
    PromoImageModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The sizes go through filling, replacing with the same count, emptying, growing from empty
    // and shrinking, with the tester attached from before the first update.
    for (int size : {3, 3, 0, 5, 1}) {
        QVERIFY(waitApplied(model.update(pictures(size))));
        QCOMPARE(model.rowCount(), size);
    }
    // One row is left from the loop, so the tester also watches a clear that removes something.
    model.clear();
}

// Runs with a QCoreApplication: an event loop is available but no display is needed.
QTEST_GUILESS_MAIN(TestPromoImageModel)
#include "tst_promoimagemodel.moc"
