// Bursts of orders as fast as the client can send them: the screen ends on the last one,
// the orders are applied in the order they were sent, and memory returns near its level
// before the bursts, without growing from one burst to the next.
#include "probeprocess.h"
#include "rawwsclient.h"
#include "terminalmessages.h"

#include <QTest>

namespace {

constexpr quint16 terminalPort = 30058;
constexpr int burstSize = 2000;
constexpr int bursts = 3;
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
    QVERIFY(client.sendBinary(TerminalMessages::order(linesOf(0), 1)));
    QVERIFY(m_program.waitForFrame(1));
    m_program.settle(1000);
    QVERIFY(m_program.trim());
    const qint64 before = m_program.residentKiB();

    // glibc keeps the pages that a burst freed, so memory is read after handing them back.
    QList<qint64> untrimmed;
    QList<qint64> after;
    qint64 last = 0;
    for (int burst = 1; burst <= bursts; ++burst) {
        last = sendBurst(client, burst * 1000000);
        QVERIFY2(last > 0, "the burst did not end on its last order, in the order sent");
        const QJsonObject state = m_program.state();
        const int lines = linesOf(burstSize - 1);
        QCOMPARE(state.value("rows").toInt(), lines);
        QCOMPARE(state.value("first").toString(), TerminalMessages::lineName(last, 0));
        QCOMPARE(state.value("last").toString(), TerminalMessages::lineName(last, lines - 1));
        QCOMPARE(state.value("totalAmount").toDouble(), double(last));
        QCOMPARE(state.value("guest").toString(), TerminalMessages::guestName(last));
        m_program.settle(1000);
        untrimmed.append(m_program.residentKiB());
        QVERIFY(m_program.trim());
        after.append(m_program.residentKiB());
    }
    const auto levels = [](const QList<qint64> &list) {
        QStringList texts;
        for (const qint64 level : list)
            texts.append(QString::number(level));
        return texts.join(" / ");
    };
    qInfo("resident set: %lld KiB before, %s KiB after each burst (untrimmed %s), peak %lld KiB",
          before, qPrintable(levels(after)), qPrintable(levels(untrimmed)),
          m_program.peakResidentKiB());

    // Near the level before: within 10 % or 16 MiB, whichever is larger ...
    for (const qint64 level : std::as_const(after)) {
        QVERIFY2(level <= before + qMax<qint64>(16 * 1024, before / 10),
                 qPrintable(QStringLiteral("%1 KiB before, %2 KiB after").arg(before).arg(level)));
    }
    // ... and not growing with the number of messages handled.
    QVERIFY2(after.last() - after.first() <= 8 * 1024, "memory grows from burst to burst");
    QCOMPARE(client.closeGracefully(), 1000);
}

void TestBurst::cleanupTestCase() {
    QVERIFY(m_program.isRunning());
}

QTEST_GUILESS_MAIN(TestBurst)
#include "tst_burst.moc"
