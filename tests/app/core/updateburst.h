#pragma once

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QThread>

// Helpers for the tests of models whose update() parses on a worker thread and applies on
// the GUI thread.

inline bool waitApplied(const QFuture<void> &future) {
    return QTest::qWaitFor([&] { return future.isFinished(); }, 10000);
}

// The rows a continuation finds right after its update has applied.
struct RowsSeen {
    int count = 0;
    QString firstUuid; // empty without rows
};

// The rows of a burst test: across all CPUs and pinned to one (see SingleCpu).
inline void addBurstRows() {
    QTest::addColumn<bool>("singleCpu");
    QTest::newRow("all CPUs") << false;
    // Parses then often finish before their continuation is attached.
    QTest::newRow("one CPU") << true;
}

// Sends 300 updates to model back to back, every tenth with largeSize rows, and checks that
// each one applies in the order sent, with its own rows. rows(size, prefix) builds an array
// that gives size rows, the first with uuid "<prefix>-0"; seen() reads the model's rows.
template <typename Model, typename Rows, typename Seen>
void checkBurstAppliesInArrivalOrder(Model &model, int largeSize, Rows rows, Seen seen) {
    const int updates = 300;
    QList<int> sizes;
    QList<int> appliedOrder;
    QList<int> rowsSeen;
    QStringList firstUuidsSeen;
    QFuture<void> last;

    for (int i = 0; i < updates; ++i) {
        // Large parses alternate with empty and tiny ones that finish at once.
        const int size = i % 10 == 0 ? largeSize : (i % 3 == 0 ? 0 : i % 5 + 1);
        sizes << size;
        last = model.update(rows(size, QStringLiteral("u%1").arg(i)))
                   .then(QtFuture::Launch::Sync, [&, i] {
                       appliedOrder << i;
                       const RowsSeen now = seen();
                       rowsSeen << now.count;
                       firstUuidsSeen << now.firstUuid;
                   });
        if (i % 7 == 0)
            QThread::msleep(2); // lets some parses finish before the next call
    }
    QVERIFY(waitApplied(last));

    QList<int> expectedOrder;
    QStringList expectedFirstUuids;
    for (int i = 0; i < updates; ++i) {
        expectedOrder << i;
        expectedFirstUuids << (sizes.at(i) > 0 ? QStringLiteral("u%1-0").arg(i) : QString());
    }
    QCOMPARE(appliedOrder, expectedOrder);
    QCOMPARE(rowsSeen, sizes);
    QCOMPARE(firstUuidsSeen, expectedFirstUuids);
    QCOMPARE(model.rowCount(), sizes.last());
}
