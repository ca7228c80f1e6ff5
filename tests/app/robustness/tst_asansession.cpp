// The program built with AddressSanitizer: after a session with orders, payments, bonuses,
// a logo, promo pictures and disconnections, closing its window ends it with exit code 0 and
// without a report of the sanitizer (leaks included).
#include "rawwsclient.h"
#include "terminalmessages.h"
#include "windowcloser.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

constexpr quint16 terminalPort = 30058;
const QString qrText = QStringLiteral(
    "https://qr.example.com/AB10003P3RH0LJ2A9ROO038L6NT5RU1M?type=02&sum=101700&cur=RUB");

QByteArray promoImages() {
    QFile seed(QStringLiteral(KX3_SEEDS_DIR "/promo-image.json"));
    return seed.open(QIODevice::ReadOnly) ? seed.readAll() : QByteArray();
}

} // namespace

class TestAsanSession : public QObject {
    Q_OBJECT

private slots:
    void sessionEndsCleanly();

private:
    // Sends one message and gives the program time to apply it.
    void send(RawWsClient &client, const QByteArray &message);
};

void TestAsanSession::send(RawWsClient &client, const QByteArray &message) {
    QVERIFY(client.sendBinary(message));
    QTest::qWait(150);
}

void TestAsanSession::sessionEndsCleanly() {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Mesa's driver is loaded up front, so that it is not unloaded before the leak check and
    // its allocations stay attributed; the sanitizer then need not be first in the list.
    environment.insert("LD_PRELOAD", KX3_MESA_DRIVER);
    environment.insert("ASAN_OPTIONS", "detect_leaks=1:exitcode=86:verify_asan_link_order=0");
    environment.insert("LSAN_OPTIONS", "suppressions=" KX3_LSAN_SUPPRESSIONS);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KX3_ASAN_PROGRAM_PATH), {});
    QVERIFY(program.waitForStarted());

    RawWsClient first;
    QDeadlineTimer started(120000);
    while (!first.open(terminalPort)) {
        QVERIFY2(!started.hasExpired() && program.state() == QProcess::Running,
                 "the program does not listen");
        QTest::qWait(200);
    }
    send(first, TerminalMessages::logo(QStringLiteral("qrc:/missing-logo.png")));
    send(first, promoImages());
    send(first, TerminalMessages::order(30, 101700));
    send(first, TerminalMessages::payment(101700));
    send(first, TerminalMessages::bonus(1500, false));
    send(first, TerminalMessages::payment(101700, qrText));
    send(first, TerminalMessages::bonus(2500, true));
    send(first, TerminalMessages::paymentFinished());
    send(first, TerminalMessages::order(3, 30000));
    QTest::qWait(500);
    first.abort();

    RawWsClient second;
    QVERIFY(second.open(terminalPort));
    send(second, TerminalMessages::order(12, 45000));
    send(second, TerminalMessages::payment(45000, qrText));
    QTest::qWait(500);
    QCOMPARE(second.closeGracefully(), 1000);
    QTest::qWait(500);

    QVERIFY(closeWindowsOf(program.processId()) > 0);
    QVERIFY(program.waitForFinished(60000));
    const QByteArray errors = program.readAllStandardError();
    if (errors.contains("Sanitizer"))
        qWarning("%s", errors.constData());
    QVERIFY2(!errors.contains("Sanitizer"), "the sanitizer reported errors");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestAsanSession)
#include "tst_asansession.moc"
