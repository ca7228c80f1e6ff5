// A client that sends pings as fast as it can and never reads: the answers must not pile up
// in the program. Its connection is aborted, it ends like any other, memory stays near its
// level before, and the next terminal is served as before.
#include "probeprocess.h"
#include "rawwsclient.h"
#include "terminalmessages.h"

#include <QTest>

namespace {

constexpr quint16 terminalPort = 30058;
// Far more than the program may keep unsent for one connection.
constexpr qint64 floodLimit = 256 * 1024 * 1024;
constexpr qint64 batchSize = 1024 * 1024;

} // namespace

// An ordinary order is shown before and after the flood. The amounts 100, 200 and 300 differ
// because ProbeProcess remembers the frames it has seen, and a repeated amount would match an old
// one.
class TestPingFlood : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void floodOfUnreadPings();
    void cleanupTestCase();

private:
    void showOrder(qint64 amount);

    ProbeProcess m_program;
};

void TestPingFlood::initTestCase() {
    QVERIFY(m_program.start());
}

void TestPingFlood::showOrder(qint64 amount) {
    // Read before connecting. Waiting for one more at the end means that this connection is fully
    // over on return and cannot disturb the counts the caller takes next.
    const int disconnectionsBefore = m_program.disconnections();
    RawWsClient client;
    QVERIFY(client.open(terminalPort));
    QVERIFY(client.sendBinary(TerminalMessages::order(5, amount)));
    QVERIFY2(m_program.waitForFrame(amount), "no frame shows the order");
    QCOMPARE(m_program.state().value("totalAmount").toDouble(), double(amount));
    QCOMPARE(client.closeGracefully(), 1000);
    QVERIFY(m_program.waitUntil(
        [&] { return m_program.disconnections() == disconnectionsBefore + 1; }, 10000));
}

void TestPingFlood::floodOfUnreadPings() {
    showOrder(100);
    m_program.settle(1000);
    // Free pages are handed back before both the first and the last reading, so that the two can
    // be compared.
    QVERIFY(m_program.trim());
    const qint64 before = m_program.residentKiB();

    const int connectionsBefore = m_program.connections();
    const int disconnectionsBefore = m_program.disconnections();
    const int resetsBefore = m_program.resets();
    RawWsClient flooder;
    QVERIFY(flooder.open(terminalPort));
    QVERIFY(flooder.sendBinary(TerminalMessages::order(3, 200)));
    QVERIFY(m_program.waitForFrame(200));

    QByteArray batch;
    // 125 bytes is the largest payload the protocol allows in a ping, so each answer is as large
    // as possible.
    const QByteArray ping =
        RawWsClient::frame(RawWsClient::Fin | RawWsClient::Ping, QByteArray(125, 'p'));
    // Whole frames only, so a batch may exceed 1 MiB by part of a frame.
    while (batch.size() < batchSize)
        batch += ping;
    qint64 sent = 0;
    qint64 highest = 0;
    // Ends when sending fails, which is the expected outcome, or when the limit is reached. Memory
    // is read after each batch, because a peak during the flood could be gone by the end.
    while (sent < floodLimit && flooder.sendRaw(batch)) {
        sent += batch.size();
        m_program.settle(0);
        highest = qMax(highest, m_program.residentKiB());
    }
    flooder.drop();
    qInfo("sent %lld MiB of pings; resident set %lld KiB before, at most %lld KiB during",
          sent / (1024 * 1024), before, highest);
    // Reaching the limit means that the connection was never aborted.
    QVERIFY2(sent < floodLimit, "the program kept the connection of a client that never reads");

    QVERIFY(m_program.waitUntil(
        [&] { return m_program.disconnections() == disconnectionsBefore + 1; }, 10000));
    QCOMPARE(m_program.connections(), connectionsBefore + 1);
    // One disconnection must cause exactly one reset, which also clears the three rows of the
    // flooder's order.
    QCOMPARE(m_program.resets(), resetsBefore + 1);
    QCOMPARE(m_program.state().value("rows").toInt(), 0);

    m_program.settle(500);
    QVERIFY(m_program.trim());
    const qint64 after = m_program.residentKiB();
    qInfo("resident set %lld KiB after", after);
    // The readings are in KiB. From 100000 KiB before, up to 116384 is allowed during the flood,
    // but only 104096 after it.
    QVERIFY2(highest <= before + 16 * 1024,
             qPrintable(QStringLiteral("%1 KiB before, %2 KiB during").arg(before).arg(highest)));
    QVERIFY2(after <= before + 4 * 1024,
             qPrintable(QStringLiteral("%1 KiB before, %2 KiB after").arg(before).arg(after)));

    // A new connection must get its order shown and close normally after the abort.
    showOrder(300);
}

void TestPingFlood::cleanupTestCase() {
    // The program must outlive the test; the destructor of m_program then closes it.
    QVERIFY(m_program.isRunning());
}

QTEST_GUILESS_MAIN(TestPingFlood)
#include "tst_pingflood.moc"
