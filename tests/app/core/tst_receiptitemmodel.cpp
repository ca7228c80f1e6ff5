/*
 * Checks how receipt lines are read from JSON, shown as roles and replaced in ReceiptItemModel. An
 * update takes a QJsonArray or lines already read and returns a future; the rows change on a later
 * turn of the event loop, before that future finishes. Tests that need the rows at once go through
 * applyNow, which waits for the future. Others keep the future to look at the time between call
 * and change: bursts must apply in order of arrival, clear() leaves a running update alone, and
 * destroying the model cancels it.
 */
#include "modelsignallog.h"
#include "receiptitemmodel.h"
#include "singlecpu.h"
#include "updateburst.h"

#include <QAbstractItemModelTester>
#include <QFuture>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

// Text that does not parse gives an empty array rather than an error, so a typo in a literal shows
// up as missing rows.
QJsonArray jsonArray(const char *text) {
    return QJsonDocument::fromJson(text).array();
}

// A null receiptUuid leaves the key out, while an empty one that is not null writes it as "".
// itemsOfReceipt needs both kinds of line.
QJsonObject line(const QString &uuid, const QString &receiptUuid = QString()) {
    QJsonObject object{{"uuid", uuid},
                       {"menu_name", "Капучино"},
                       {"quantity", 1},
                       {"menu_price", 19900},
                       {"total", 19900}};
    if (!receiptUuid.isNull())
        object.insert("receipt_uuid", receiptUuid);
    return object;
}

// The uuid carries prefix and position, so lines(2) gives line-0 and line-1 and a test can tell
// which list a row came from. The burst tests pass this function by name, where the default prefix
// is not available.
QJsonArray lines(int count, const QString &prefix = QStringLiteral("line")) {
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(line(QStringLiteral("%1-%2").arg(prefix).arg(i)));
    return array;
}

bool applyNow(ReceiptItemModel &model, const QJsonArray &array) {
    return waitApplied(model.update(array));
}

RowsSeen rowsOf(const ReceiptItemModel &model) {
    return RowsSeen{model.rowCount(),
                    model.data(model.index(0, 0), ReceiptItemModel::UuidRole).toString()};
}

// Reads the lines on the calling thread, so that model.update() gets its other overload. A value
// that is not an object still adds a line, which keeps the count equal to the array's.
QList<ReceiptItem> itemsOf(const QJsonArray &array) {
    QList<ReceiptItem> items;
    for (const QJsonValue &value : array) {
        ReceiptItem item;
        item.fromJson(value.toObject());
        items.append(item);
    }
    return items;
}

// Every other update gives lines already read; now and then the event loop runs in between,
// so that such an update finds nothing in flight.
struct MixedUpdates {
    ReceiptItemModel &model;
    int calls = 0;

    QFuture<void> update(const QJsonArray &array) {
        ++calls;
        // Call 5 runs the event loop and then passes unread JSON; call 10 runs it and passes read
        // lines, the case that finds nothing in flight. Calls 2, 4, 6 and 8 pass read lines while
        // earlier JSON may still be parsing, and must not overtake it.
        if (calls % 5 == 0)
            QCoreApplication::processEvents();
        return calls % 2 == 0 ? model.update(itemsOf(array)) : model.update(array);
    }
    int rowCount() const { return model.rowCount(); }
};

} // namespace

class TestReceiptItemModel : public QObject {
    Q_OBJECT
private slots:
    void fromJsonConvertsFields_data();
    void fromJsonConvertsFields();
    void freshItemHoldsDefaults();
    void roleNames();
    void dataGivesRoleValues_data();
    void dataGivesRoleValues();
    void dataOutsideRowsAndRolesIsEmpty_data();
    void dataOutsideRowsAndRolesIsEmpty();
    void nonObjectElementsBecomeEmptyLines();
    void updateSignals_data();
    void updateSignals();
    void clearResetsEvenWhenEmpty();
    void itemsOfReceipt_data();
    void itemsOfReceipt();
    void updateAppliesOnlyOnLaterEventLoopTurn();
    void futureFinishesAfterRowsApplied();
    void burstOfUpdatesAppliesInArrivalOrder_data();
    void burstOfUpdatesAppliesInArrivalOrder();
    void burstOfReadAndUnreadUpdatesAppliesInArrivalOrder_data();
    void burstOfReadAndUnreadUpdatesAppliesInArrivalOrder();
    void readLinesApplyOnlyOnLaterEventLoopTurn();
    void updateInFlightAfterClearBringsLinesBack();
    void destroyingModelWithParseInFlight();
    void passesModelTester();
};

void TestReceiptItemModel::fromJsonConvertsFields_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("texts");     // uuid, menuName, recipeName, receiptUuid
    QTest::addColumn<QList<double>>("numbers"); // quantity, menuPrice, discountAmount,
                                                // discountReceipt, total
    QTest::addColumn<QJsonArray>("recipeChanges");

    QTest::newRow("full line") << QByteArray(R"({"uuid": "i-1", "menu_name": "Латте",
        "recipe_name": "Большой", "quantity": 2, "menu_price": 22000, "discount_amount": 150.5,
        "discount_receipt": -4400, "total": 44000, "receipt_uuid": "r-1",
        "receipt_item_recipe_changes": [{"nomenclature": "Сироп", "quantity": 1}, 5]})")
                               << QStringList{"i-1", "Латте", "Большой", "r-1"}
                               << QList<double>{2, 22000, 150.5, -4400, 44000}
                               << jsonArray(R"([{"nomenclature": "Сироп", "quantity": 1}, 5])");
    // Amounts stay doubles: 0.333 is not rounded, and 1e12 would not fit in 32 bits.
    QTest::newRow("fractions and negatives unchanged")
        << QByteArray(R"({"quantity": 0.333, "menu_price": 199.5, "discount_amount": -1,
        "discount_receipt": 1e12, "total": -0.5})")
        << QStringList{"", "", "", ""} << QList<double>{0.333, 199.5, -1, 1e12, -0.5}
        << QJsonArray();
    // Values of another type are not converted: the text "2" and true give 0, and the number 1 as
    // uuid gives empty text.
    QTest::newRow("other JSON types")
        << QByteArray(R"({"uuid": 1, "menu_name": null,
        "recipe_name": ["a"], "receipt_uuid": {"a": 1}, "quantity": "2", "menu_price": true,
        "discount_amount": null, "discount_receipt": [], "total": {},
        "receipt_item_recipe_changes": {"nomenclature": "x"}})")
        << QStringList{"", "", "", ""} << QList<double>{0, 0, 0, 0, 0} << QJsonArray();
    QTest::newRow("missing keys") << QByteArray("{}") << QStringList{"", "", "", ""}
                                  << QList<double>{0, 0, 0, 0, 0} << QJsonArray();
}

void TestReceiptItemModel::fromJsonConvertsFields() {
    QFETCH(QByteArray, json);
    QFETCH(QStringList, texts);
    QFETCH(QList<double>, numbers);
    QFETCH(QJsonArray, recipeChanges);
    ReceiptItem item;
    // Filled beforehand because fromJson must also reset a field whose key is missing: with {} as
    // input, stale, 9 and [1] have to turn into empty text, 0 and an empty array.
    item.uuid = QStringLiteral("stale");
    item.quantity = 9;
    item.receiptItemRecipeChanges = jsonArray("[1]");

    item.fromJson(QJsonDocument::fromJson(json).object());

    QCOMPARE(item.uuid, texts.at(0));
    QCOMPARE(item.menuName, texts.at(1));
    QCOMPARE(item.recipeName, texts.at(2));
    QCOMPARE(item.receiptUuid, texts.at(3));
    QCOMPARE(item.quantity, numbers.at(0));
    QCOMPARE(item.menuPrice, numbers.at(1));
    QCOMPARE(item.discountAmount, numbers.at(2));
    QCOMPARE(item.discountReceipt, numbers.at(3));
    QCOMPARE(item.total, numbers.at(4));
    QCOMPARE(item.receiptItemRecipeChanges, recipeChanges);
}

void TestReceiptItemModel::freshItemHoldsDefaults() {
    const ReceiptItem item;
    QVERIFY(item.uuid.isEmpty() && item.menuName.isEmpty() && item.recipeName.isEmpty());
    QVERIFY(item.receiptUuid.isEmpty() && item.receiptItemRecipeChanges.isEmpty());
    QCOMPARE(item.quantity + item.menuPrice + item.discountAmount + item.discountReceipt +
                 item.total,
             0.0);
}

void TestReceiptItemModel::roleNames() {
    // Role numbers are written out so that reordering the enum fails here. They start at
    // Qt::UserRole + 1 = 257, and 265 has no name, so recipeName is 266.
    const QHash<int, QByteArray> expected{
        {257, "uuid"},
        {258, "menuName"},
        {259, "quantity"},
        {260, "menuPrice"},
        {261, "discountAmount"},
        {262, "discountReceipt"},
        {263, "receiptItemRecipeChanges"},
        {264, "total"},
        {266, "recipeName"},
    };
    QCOMPARE(ReceiptItemModel().roleNames(), expected);
}

void TestReceiptItemModel::dataGivesRoleValues_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("uuid") << 257 << QVariant(QStringLiteral("i-7"));
    QTest::newRow("menuName") << 258 << QVariant(QStringLiteral("Раф"));
    QTest::newRow("quantity") << 259 << QVariant(2.0);
    QTest::newRow("menuPrice") << 260 << QVariant(22000.0);
    QTest::newRow("discountAmount") << 261 << QVariant(150.5);
    QTest::newRow("discountReceipt") << 262 << QVariant(-4400.0);
    QTest::newRow("receiptItemRecipeChanges")
        << 263 << QVariant::fromValue(jsonArray(R"([{"nomenclature": "Сироп", "quantity": 2}])"));
    // The receipt discount is negative and is added: 44000 + (-4400) = 39600. fromJson itself
    // leaves total at 44000.
    QTest::newRow("total after receipt discount") << 264 << QVariant(39600.0);
    QTest::newRow("recipeName") << 266 << QVariant(QStringLiteral("Ванильный"));
}

void TestReceiptItemModel::dataGivesRoleValues() {
    QFETCH(int, role);
    QFETCH(QVariant, value);
    ReceiptItemModel model;
    // The line under test sits in row 1, behind an empty one, so reading row 0 by mistake would
    // fail.
    QVERIFY(applyNow(model, jsonArray(R"([{}, {"uuid": "i-7", "menu_name": "Раф",
        "recipe_name": "Ванильный", "quantity": 2, "menu_price": 22000,
        "discount_amount": 150.5, "discount_receipt": -4400, "total": 44000,
        "receipt_uuid": "r-1",
        "receipt_item_recipe_changes": [{"nomenclature": "Сироп", "quantity": 2}]}])")));

    const QVariant data = model.data(model.index(1, 0), role);
    // QVariant compares numbers across types, so an int 2 would equal 2.0; checking the type first
    // catches that.
    QCOMPARE(data.metaType(), value.metaType());
    QCOMPARE(data, value);
}

void TestReceiptItemModel::dataOutsideRowsAndRolesIsEmpty_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");

    QTest::newRow("row equal to count") << 2 << 257;
    QTest::newRow("row past count") << 3 << 257;
    // 265 is the gap in the role numbers; 256 and 267 lie just outside the two ends of the range.
    QTest::newRow("role 265") << 0 << 265;
    QTest::newRow("role 256") << 0 << 256;
    QTest::newRow("role 267") << 0 << 267;
    QTest::newRow("display role") << 0 << int(Qt::DisplayRole);
}

void TestReceiptItemModel::dataOutsideRowsAndRolesIsEmpty() {
    QFETCH(int, row);
    QFETCH(int, role);
    ReceiptItemModel model;
    QVERIFY(applyNow(model, lines(4)));
    // An index kept from a longer list points past the rows of the current one.
    const QModelIndex index = model.index(row, 0);
    // Removing rows 2 and 3 does not touch a plain QModelIndex: it still reports itself valid, so
    // data() has to compare the row with the current count.
    QVERIFY(applyNow(model, lines(2)));

    QVERIFY(index.isValid());
    QVERIFY(!model.data(index, role).isValid());
    QVERIFY(!model.data(QModelIndex(), 257).isValid());
}

// Elements that are not objects keep their place instead of being skipped, so five elements give
// five rows and row numbers still match the array.
void TestReceiptItemModel::nonObjectElementsBecomeEmptyLines() {
    ReceiptItemModel model;
    QVERIFY(applyNow(model, jsonArray(R"([3, "text", null, [1], true])")));

    QCOMPARE(model.rowCount(), 5);
    for (int row = 0; row < 5; ++row) {
        const QModelIndex index = model.index(row, 0);
        QCOMPARE(model.data(index, ReceiptItemModel::UuidRole).toString(), QString());
        QCOMPARE(model.data(index, ReceiptItemModel::MenuNameRole).toString(), QString());
        QCOMPARE(model.data(index, ReceiptItemModel::TotalRole).toDouble(), 0.0);
        QVERIFY(model.data(index, ReceiptItemModel::ReceiptItemRecipeChangesRole)
                    .value<QJsonArray>()
                    .isEmpty());
    }
}

// Rows added or removed at the end come first, then dataChanged for the rows both lists share, 0
// to min(before, after) - 1. From 3 to 5 that is an insert of 3-4 and a change of 0-2. Without
// shared rows there is no dataChanged, and empty on empty gives no signal.
void TestReceiptItemModel::updateSignals_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("5 after 3") << 3 << 5
                               << QStringList{"aboutToInsert 3-4", "inserted 3-4",
                                              "dataChanged 0,0-2,0 roles 0"};
    QTest::newRow("3 after 5") << 5 << 3
                               << QStringList{"aboutToRemove 3-4", "removed 3-4",
                                              "dataChanged 0,0-2,0 roles 0"};
    QTest::newRow("same count") << 4 << 4 << QStringList{"dataChanged 0,0-3,0 roles 0"};
    QTest::newRow("empty after 4") << 4 << 0 << QStringList{"aboutToRemove 0-3", "removed 0-3"};
    QTest::newRow("2 on empty") << 0 << 2 << QStringList{"aboutToInsert 0-1", "inserted 0-1"};
    QTest::newRow("empty on empty") << 0 << 0 << QStringList();
}

void TestReceiptItemModel::updateSignals() {
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QStringList, expected);
    ReceiptItemModel model;
    QVERIFY(applyNow(model, lines(before, QStringLiteral("old"))));
    // Attached after the first update, so only the signals of the second are logged.
    ModelSignalLog log(&model);

    QVERIFY(applyNow(model, lines(after, QStringLiteral("new"))));

    QCOMPARE(log.entries, expected);
    QCOMPARE(model.rowCount(), after);
    for (int row = 0; row < after; ++row)
        QCOMPARE(model.data(model.index(row, 0), ReceiptItemModel::UuidRole).toString(),
                 QStringLiteral("new-%1").arg(row));
}

void TestReceiptItemModel::clearResetsEvenWhenEmpty() {
    ReceiptItemModel model;
    ModelSignalLog log(&model);

    model.clear();
    QCOMPARE(log.entries, (QStringList{"aboutToReset", "reset"}));

    QVERIFY(applyNow(model, lines(3)));
    log.entries.clear();
    model.clear();
    QCOMPARE(log.entries, (QStringList{"aboutToReset", "reset"}));
    QCOMPARE(model.rowCount(), 0);
}

void TestReceiptItemModel::itemsOfReceipt_data() {
    QTest::addColumn<QString>("receiptUuid");
    QTest::addColumn<QStringList>("uuids");

    QTest::newRow("ABC") << QStringLiteral("ABC") << QStringList{"a1", "a2"};
    QTest::newRow("case-sensitive") << QStringLiteral("abc") << QStringList{"lower"};
    QTest::newRow("no trimming") << QStringLiteral("ABC ") << QStringList();
    QTest::newRow("empty matches missing and empty") << QString() << QStringList{"none", "empty"};
    QTest::newRow("no match") << QStringLiteral("XYZ") << QStringList();
}

void TestReceiptItemModel::itemsOfReceipt() {
    QFETCH(QString, receiptUuid);
    QFETCH(QStringList, uuids);
    ReceiptItemModel model;
    // The ABC lines stand first and last among these, so the result shows both the filtering and
    // that the order of the array is kept.
    QJsonArray array{line("a1", "ABC"), line("none"), line("lower", "abc"),
                     line("empty", QLatin1String("")), line("a2", "ABC")};
    array.append(QJsonObject{{"uuid", "number"}, {"receipt_uuid", 5}});
    if (receiptUuid.isEmpty())
        uuids.append(QStringLiteral("number")); // a non-text identifier reads as empty
    QVERIFY(applyNow(model, array));

    QStringList found;
    for (const ReceiptItem &item : model.itemsOfReceipt(receiptUuid))
        found << item.uuid;
    QCOMPARE(found, uuids);
}

void TestReceiptItemModel::updateAppliesOnlyOnLaterEventLoopTurn() {
    ReceiptItemModel model;
    const QFuture<void> applied = model.update(lines(3));

    // However fast the parse, nothing applies inside the caller's own event-loop step.
    QThread::msleep(100);
    // msleep blocks this thread without running its event loop, so a parse that finished meanwhile
    // has not been applied.
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!applied.isFinished());

    QVERIFY(waitApplied(applied));
    QCOMPARE(model.rowCount(), 3);
}

void TestReceiptItemModel::futureFinishesAfterRowsApplied() {
    ReceiptItemModel model;
    QObject context;
    int rowsSeen = -1;
    QString firstUuidSeen;
    // Given a context, the continuation runs in that object's thread, so it may read the model. It
    // captures locals by reference, so the test must wait for chained before returning. A rowsSeen
    // still at -1 would show that it did not run.
    const QFuture<void> chained = model.update(lines(4, QStringLiteral("x"))).then(&context, [&] {
        rowsSeen = model.rowCount();
        firstUuidSeen = model.data(model.index(0, 0), ReceiptItemModel::UuidRole).toString();
    });

    QVERIFY(waitApplied(chained));
    QCOMPARE(rowsSeen, 4);
    QCOMPARE(firstUuidSeen, QStringLiteral("x-0"));
}

void TestReceiptItemModel::burstOfUpdatesAppliesInArrivalOrder_data() {
    addBurstRows();
}

void TestReceiptItemModel::burstOfUpdatesAppliesInArrivalOrder() {
    QFETCH(bool, singleCpu);
    // A named object, so it lives until the test ends; an unnamed one would be destroyed at once.
    const SingleCpu pinning(singleCpu);
    ReceiptItemModel model;
    QAbstractItemModelTester tester(&model);
    checkBurstAppliesInArrivalOrder(model, 3000, lines, [&] { return rowsOf(model); });
}

void TestReceiptItemModel::burstOfReadAndUnreadUpdatesAppliesInArrivalOrder_data() {
    addBurstRows();
}

// Read lines need no parsing and could be ready before JSON that arrived earlier. Going through
// MixedUpdates checks that arrival order holds across both overloads.
void TestReceiptItemModel::burstOfReadAndUnreadUpdatesAppliesInArrivalOrder() {
    QFETCH(bool, singleCpu);
    const SingleCpu pinning(singleCpu);
    ReceiptItemModel model;
    QAbstractItemModelTester tester(&model);
    MixedUpdates mixed{model};
    checkBurstAppliesInArrivalOrder(mixed, 3000, lines, [&] { return rowsOf(model); });
}

// Lines that need no parsing still apply on a later turn, so callers see the same timing from both
// overloads. The list starts empty, hence an insert with no dataChanged.
void TestReceiptItemModel::readLinesApplyOnlyOnLaterEventLoopTurn() {
    ReceiptItemModel model;
    ModelSignalLog log(&model);
    const QFuture<void> applied = model.update(itemsOf(lines(3)));

    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!applied.isFinished());
    QVERIFY(log.entries.isEmpty());

    QVERIFY(waitApplied(applied));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(log.entries, (QStringList{"aboutToInsert 0-2", "inserted 0-2"}));
}

void TestReceiptItemModel::updateInFlightAfterClearBringsLinesBack() {
    ReceiptItemModel model;
    QVERIFY(applyNow(model, lines(2)));
    const QFuture<void> inFlight = model.update(lines(5));
    // Empties the rows at once but does not cancel the update in flight, whose 5 lines appear when
    // it applies. A caller who wants the list to stay empty has to allow for that.
    model.clear();
    QCOMPARE(model.rowCount(), 0);

    QVERIFY(waitApplied(inFlight));
    QCOMPARE(model.rowCount(), 5);
}

void TestReceiptItemModel::destroyingModelWithParseInFlight() {
    auto model = std::make_unique<ReceiptItemModel>();
    QFuture<void> pending = model->update(lines(20000));
    model.reset();

    // The list is dropped unapplied; whoever waits on the future is released.
    QVERIFY(pending.isFinished());
    QVERIFY(pending.isCanceled());
    // Runs whatever is still queued after the model is gone; none of it may touch the destroyed
    // object.
    QCoreApplication::processEvents();
}

void TestReceiptItemModel::passesModelTester() {
    ReceiptItemModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Covers each kind of change in turn: 3 to 5 inserts, 5 to 5 only rewrites, 5 to 1 removes, 1
    // to 0 empties, 0 to 0 does nothing and 0 to 4 fills again.
    for (int size : {3, 5, 5, 1, 0, 0, 4}) {
        QVERIFY(applyNow(model, lines(size)));
        QCOMPARE(model.rowCount(), size);
    }
    model.clear();
    QVERIFY(applyNow(model, lines(2)));
}

// A QCoreApplication is enough here: the updates need an event loop but no window.
QTEST_GUILESS_MAIN(TestReceiptItemModel)
#include "tst_receiptitemmodel.moc"
