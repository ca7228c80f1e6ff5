// A terminal that vanishes without closing its connection (power cut, cable pulled): it sits
// in a network namespace of the test's own, and its side of the link goes down. The order
// screen must notice by itself and show the waiting dialog again.
#include "orderscreenprocess.h"
#include "privatenetwork.h"
#include "rawwsclient.h"
#include "screengrab.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <unistd.h>

using namespace ScreenGrab;

namespace {

const QColor cardColour(0x1D, 0x1D, 0x1D);
const QColor windowColour(0x25, 0x25, 0x25);
const QColor dimmedWindowColour(0x0C, 0x0C, 0x0C);
const QColor white(0xFF, 0xFF, 0xFF);
const QPoint background(100, 100);
// Inside the QR-payment card, on its white code card; on the waiting card, left of its busy
// indicator.
const QPoint qrCodeEdge(561, 352);
// Lower left inside the waiting card (and inside the QR-payment card).
const QPoint cardCorner(470, 490);
// The program's keep-alive: probes after 10 idle seconds, then every 5 s, 3 of them.
constexpr int keepAliveIdleSeconds = 10;
constexpr int keepAliveIntervalSeconds = 5;
constexpr int keepAliveProbes = 3;

QByteArray message(const QString &path, const QJsonObject &content) {
    return QJsonDocument(
               QJsonObject{{QStringLiteral("path"), path}, {QStringLiteral("content"), content}})
        .toJson(QJsonDocument::Compact);
}

bool showsWaitingDialog(const QImage &grab) {
    return isNear(grab.pixel(cardCorner), cardColour) &&
           isNear(grab.pixel(qrCodeEdge), cardColour) &&
           isNear(grab.pixel(background), dimmedWindowColour, 3);
}

} // namespace

class TestE2eDeadPeer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_program.start());
        QVERIFY2(m_program.waitForTerminalPort(), m_program.standardError().constData());
    }
    void cleanupTestCase() { m_program.stop(); }

    void vanishedTerminalBringsBackTheWaitingDialog() {
        PrivateNetwork network;
        if (!network.create()) {
            // CI runs as root: there the test must run, never pass without having run.
            if (::geteuid() == 0)
                QFAIL(qPrintable(
                    QStringLiteral("cannot make a network namespace: %1").arg(network.error())));
            QSKIP(qPrintable(
                QStringLiteral("cannot make a network namespace here: %1").arg(network.error())));
        }
        QVERIFY(showsWaitingDialog(grabUntil(showsWaitingDialog)));

        RawWsClient terminal;
        terminal.setAddress(network.hostAddress());
        bool opened = false;
        QVERIFY2(
            network.runInside([&] { opened = terminal.open(OrderScreenProcess::terminalPort); }),
            qPrintable(network.error()));
        QVERIFY2(opened, "the terminal in the namespace cannot connect");

        // A payment by QR code is on screen when the terminal vanishes.
        QVERIFY(terminal.sendBinary(
            message(QStringLiteral("payment"), {{"amount", 58500},
                                                {"receipt_uuid", "r-1"},
                                                {"qrcode_table", "https://pay.example/qr"}})));
        const QImage paying =
            grabUntil([](const QImage &grab) { return isNear(grab.pixel(qrCodeEdge), white, 10); });
        QVERIFY(isNear(paying.pixel(qrCodeEdge), white, 10));

        QVERIFY2(network.setLinkDown(), qPrintable(network.error()));
        QElapsedTimer elapsed;
        elapsed.start();
        const QImage waiting = grabUntil(showsWaitingDialog, 40000);
        QVERIFY2(showsWaitingDialog(waiting), "the waiting dialog is not back within 40 s");
        qInfo("the waiting dialog was back %lld ms after the link went down", elapsed.elapsed());
        // Nothing but the unanswered probes ended the connection.
        QVERIFY(elapsed.elapsed() >=
                1000 * (keepAliveIdleSeconds + keepAliveIntervalSeconds * (keepAliveProbes - 1)));
        terminal.drop();

        // The next terminal is served as before.
        RawWsClient next;
        QVERIFY(next.open(OrderScreenProcess::terminalPort));
        const QImage connected = grabUntil(
            [](const QImage &grab) { return isNear(grab.pixel(background), windowColour, 2); });
        QVERIFY(isNear(connected.pixel(background), windowColour, 2));
        QCOMPARE(next.closeGracefully(), 1000);
    }

private:
    OrderScreenProcess m_program;
};

QTEST_MAIN(TestE2eDeadPeer)

#include "tst_e2e_deadpeer.moc"
