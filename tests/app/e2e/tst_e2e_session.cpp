// A long session as in a shop: thousands of orders of changing length, terminals that leave and
// come back in between, at the pace of a busy counter. The program prints nothing on its
// standard error.
#include "orderscreenprocess.h"
#include "rawwsclient.h"
#include "terminalmessages.h"

#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

class TestE2eSession : public QObject {
    Q_OBJECT

private slots:
    void fiveThousandOrdersLeaveNoMessage() {
        // Qt's own note about a missing runtime directory is no message of the program.
        QTemporaryDir runtimeDirectory;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDirectory.path());
        m_program.process().setProcessEnvironment(environment);
        QVERIFY(m_program.start());
        QVERIFY2(m_program.waitForTerminalPort(), m_program.standardError().constData());

        QRandomGenerator random(5000);
        RawWsClient terminal;
        QVERIFY(terminal.open(OrderScreenProcess::terminalPort));
        int untilDisconnection = 10 + int(random.bounded(90));
        for (int order = 1; order <= 5000; ++order) {
            const int lines = 1 + int(random.bounded(60));
            if (!terminal.sendBinary(TerminalMessages::order(lines, order))) {
                QFAIL(qPrintable(QStringLiteral("order %1 not sent (close %2), program %3: %4")
                                     .arg(order)
                                     .arg(terminal.waitForClose(100))
                                     .arg(m_program.isRunning() ? "running" : "ended")
                                     .arg(QString::fromLocal8Bit(m_program.standardError()))));
            }
            QThread::usleep(random.bounded(4000));
            if (--untilDisconnection == 0) {
                QCOMPARE(terminal.closeGracefully(), 1000);
                QVERIFY(terminal.open(OrderScreenProcess::terminalPort));
                untilDisconnection = 10 + int(random.bounded(90));
            }
        }
        QCOMPARE(terminal.closeGracefully(), 1000);
        QTest::qWait(1000);
        QVERIFY(m_program.isRunning());
        QVERIFY2(m_program.standardError().isEmpty(), m_program.standardError().constData());
    }

    void cleanupTestCase() { m_program.stop(); }

private:
    OrderScreenProcess m_program;
};

QTEST_GUILESS_MAIN(TestE2eSession)

#include "tst_e2e_session.moc"
