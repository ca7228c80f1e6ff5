// A burst of orders as fast as the client can send them: the screen ends on the last one,
// the orders are applied in the order they were sent, and memory returns near its level
// before the burst.
#include "probeprocess.h"
#include "rawwsclient.h"
#include "terminalmessages.h"

#include <QTest>

namespace {

constexpr quint16 terminalPort = 30058;
constexpr int burstSize = 2000;
// Receipts of 1 to 40 lines, so that the row count changes in both directions.
int linesOf(int index) {
    return 1 + (index * 7) % 40;
}

} // namespace

class TestBurst : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void burstEndsOnTheLastOrder();
    void cleanupTestCase();

private:
    // Sends the burst and waits until a frame shows its last order; gives that order's amount.
    qint64 sendBurst(RawWsClient &client, qint64 firstAmount);

    ProbeProcess m_program;
};

void TestBurst::initTestCase() {
    QVERIFY(m_program.start());
}

qint64 TestBurst::sendBurst(RawWsClient &client, qint64 firstAmount) {
    const int appliedBefore = int(m_program.appliedAmounts().size());
    QByteArray frames;
    for (int i = 0; i < burstSize; ++i) {
        frames += RawWsClient::frame(RawWsClient::Fin | RawWsClient::Binary,
                                     TerminalMessages::order(linesOf(i), firstAmount + i));
    }
    if (!client.sendRaw(frames))
        return -1;
    const qint64 last = firstAmount + burstSize - 1;
    if (!m_program.waitForFrame(last, 120000))
        return -1;
    const QList<qint64> applied = m_program.appliedAmounts().mid(appliedBefore);
    if (applied.isEmpty() || applied.last() != last ||
        !std::is_sorted(applied.begin(), applied.end()))
        return -1;
    return last;
}

void TestBurst::burstEndsOnTheLastOrder() {
    RawWsClient client;
    QVERIFY(client.open(terminalPort));
    // A first burst brings the caches and pools to their working size.
    QVERIFY2(sendBurst(client, 1000000) > 0, "the warm-up burst did not end on its last order");
    m_program.settle(1000);
    const qint64 before = m_program.residentKiB();

    const qint64 last = sendBurst(client, 2000000);
    QVERIFY2(last > 0, "the burst did not end on its last order, in the order sent");
    const QJsonObject state = m_program.state();
    const int lines = linesOf(burstSize - 1);
    QCOMPARE(state.value("rows").toInt(), lines);
    QCOMPARE(state.value("first").toString(), TerminalMessages::lineName(last, 0));
    QCOMPARE(state.value("last").toString(), TerminalMessages::lineName(last, lines - 1));
    QCOMPARE(state.value("totalAmount").toDouble(), double(last));
    QCOMPARE(state.value("guest").toString(), TerminalMessages::guestName(last));

    m_program.settle(1000);
    const qint64 after = m_program.residentKiB();
    qInfo("resident set: %lld KiB before the burst, %lld KiB after", before, after);
    // Near the level before: within 10 % or 8 MiB, whichever is larger.
    QVERIFY2(after <= before + qMax<qint64>(8 * 1024, before / 10),
             qPrintable(QStringLiteral("%1 KiB before, %2 KiB after").arg(before).arg(after)));
    QCOMPARE(client.closeGracefully(), 1000);
}

void TestBurst::cleanupTestCase() {
    QVERIFY(m_program.isRunning());
}

QTEST_GUILESS_MAIN(TestBurst)
#include "tst_burst.moc"
