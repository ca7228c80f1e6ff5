/*
 * Runs the order screen as a separate process and checks from outside, through its port, its exit
 * status and its standard error, how it treats clients and a bad start. The first class starts the
 * program before each test and stops it afterwards, so no connection or message carries over. The
 * second class starts its own program inside each test, because the import path or the occupied
 * port has to be in place first. main runs the two classes one after the other, as their programs
 * use the same fixed port.
 */
#include "orderscreenprocess.h"
#include "terminalclient.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

QByteArray message(const QString &path, const QJsonObject &content) {
    // QJsonObject keeps its keys sorted, so "order" with empty content becomes
    // {"content":{},"path":"order"}.
    return QJsonDocument(
               QJsonObject{{QStringLiteral("path"), path}, {QStringLiteral("content"), content}})
        .toJson(QJsonDocument::Compact);
}

QByteArray logoMessage() {
    return message(QStringLiteral("app_logo"),
                   {{QStringLiteral("logo"), QStringLiteral("https://example.com/logo.png")}});
}

// 16777216 bytes, the largest message that must be accepted; one byte more must cost the sender
// its connection.
constexpr qint64 maximumIncomingSize = 16 * 1024 * 1024;

} // namespace

// The real program against real WebSocket clients on ws://127.0.0.1:30058.
class TestE2eTerminal : public QObject {
    Q_OBJECT

private slots:
    // Called before each data row too, so both oversize rows get a fresh program. It does not wait
    // for the port; the tests do that before they open a client.
    void init() { QVERIFY(m_program.start()); }
    void cleanup() { m_program.stop(); }

    void startsWithItsWindowAndListens() {
        QVERIFY2(m_program.waitForTerminalPort(), m_program.standardError().constData());
        // A program whose window failed to load exits; this one keeps running.
        QTest::qWait(500);
        QVERIFY2(m_program.isRunning(), m_program.standardError().constData());
        // A program that finds the port taken keeps running, and the port would answer all the
        // same, so the absence of this message has to be checked as well.
        QVERIFY2(!m_program.standardError().contains("cannot listen"),
                 m_program.standardError().constData());
    }

    void takesBinaryAndTextFramesWithoutReply() {
        QVERIFY(m_program.waitForTerminalPort());
        TerminalClient client;
        QVERIFY(client.open());

        // An order without content, a logo in both frame types, text that is no JSON and empty
        // messages: none of them may bring a reply or end the connection.
        client.sendBinary(message(QStringLiteral("order"), {}));
        client.sendBinary(logoMessage());
        client.sendText(QString::fromUtf8(logoMessage()));
        client.sendBinary("not json at all");
        client.sendBinary(QByteArray());
        client.sendText(QString());
        // The ping goes last. Frames of one connection are read in order, so its pong shows that
        // the program has got past the messages before it.
        client.socket().ping();
        QVERIFY(client.flush());

        // The pong is the protocol's own answer; the order screen itself sends nothing.
        QTRY_COMPARE(client.receivedCount(), 1);
        // Leaves time for a late reply, which would raise the count above 1.
        QTest::qWait(300);
        QCOMPARE(client.receivedCount(), 1);
        QVERIFY(client.isConnected());
        QVERIFY(m_program.isRunning());
    }

    void keepsTheOtherConnectionWhenOneCloses() {
        QVERIFY(m_program.waitForTerminalPort());
        TerminalClient first;
        TerminalClient second;
        QVERIFY(first.open());
        QVERIFY(second.open());

        QVERIFY(first.close());
        QTest::qWait(300);
        QVERIFY(second.isConnected());

        second.sendBinary(logoMessage());
        QVERIFY(second.flush());
        QTest::qWait(200);
        QVERIFY(second.isConnected());
        // Neither the end of the first connection nor the logo may send anything to this client.
        QCOMPARE(second.receivedCount(), 0);

        // After one connection has closed, the program must still accept new ones.
        TerminalClient third;
        QVERIFY(third.open());
        QVERIFY(m_program.isRunning());
    }

    void closesOnlyTheConnectionOfAnOversizeMessage_data() {
        QTest::addColumn<qint64>("frameSize");
        // Many small frames that add up to too much, and one frame that is too big itself.
        QTest::newRow("message") << qint64(64 * 1024);
        // The message is 16777217 bytes in both rows. In frames of 64 KiB it takes 256 full frames
        // and one of a single byte, so only the last one crosses the limit; here the whole message
        // is one frame.
        QTest::newRow("frame") << maximumIncomingSize + 1;
    }
    void closesOnlyTheConnectionOfAnOversizeMessage() {
        QFETCH(qint64, frameSize);
        QVERIFY(m_program.waitForTerminalPort());
        TerminalClient bystander;
        TerminalClient flooder;
        QVERIFY(bystander.open());
        QVERIFY(flooder.open());

        // Has to be set before sending, since the message is split into frames when it is sent.
        flooder.socket().setOutgoingFrameSize(quint64(frameSize));
        flooder.sendBinary(QByteArray(maximumIncomingSize + 1, 'x'));
        QVERIFY(flooder.waitForDisconnected(20000));
        QCOMPARE(flooder.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);

        // Checked before and after a further message: the connection must have survived the flood
        // and must still be usable.
        QVERIFY(bystander.isConnected());
        bystander.sendBinary(logoMessage());
        QVERIFY(bystander.flush());
        QTest::qWait(200);
        QVERIFY(bystander.isConnected());
        QVERIFY(m_program.isRunning());
    }

    void acceptsAMessageOfTheMaximumSize() {
        QVERIFY(m_program.waitForTerminalPort());
        TerminalClient client;
        QVERIFY(client.open());
        // The limit is inclusive: this is one byte less than in the oversize test, and the
        // connection must stay. Only the length matters, so spaces will do.
        client.sendBinary(QByteArray(maximumIncomingSize, ' '));
        QVERIFY(client.flush(20000));
        QTest::qWait(500);
        QVERIFY(client.isConnected());
    }

private:
    OrderScreenProcess m_program;
};

// Start-up under conditions set before the program starts.
class TestE2eStartUp : public QObject {
    Q_OBJECT

private slots:
    void exitsWhenTheWindowFailsToLoad() {
        // A broken Controls style module ahead of Qt's own makes the main window unloadable.
        QTemporaryDir imports;
        QVERIFY(QDir(imports.path()).mkpath(QStringLiteral("QtQuick/Controls/Basic")));
        QFile qmldir(imports.filePath(QStringLiteral("QtQuick/Controls/Basic/qmldir")));
        QVERIFY(qmldir.open(QIODevice::WriteOnly));
        // The module is found here first, but the plugin it names does not exist, so the import
        // fails.
        qmldir.write("module QtQuick.Controls.Basic\nplugin kx3_missing_style_plugin\n");
        // Closing writes the buffered text to disk before the program reads it.
        qmldir.close();

        // Declared after the directory and so destroyed before it: the directory exists as long as
        // the program can run.
        OrderScreenProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QML_IMPORT_PATH"), imports.path());
        program.process().setProcessEnvironment(environment);
        QVERIFY(program.start());
        QVERIFY(program.process().waitForFinished(20000));
        // Together with the exit code this tells an orderly exit with an error from a crash.
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QVERIFY(program.process().exitCode() != 0);
        QVERIFY2(program.standardError().contains("failed to load component"),
                 program.standardError().constData());
    }

    void runsAndReportsWhenThePortIsTaken() {
        QTcpServer squatter;
        // Held until the test ends, so the program cannot get the port later either.
        QVERIFY(squatter.listen(QHostAddress::Any, OrderScreenProcess::terminalPort));

        OrderScreenProcess program;
        QVERIFY(program.start());
        QVERIFY2(program.waitForStandardError("cannot listen on port 30058"),
                 program.standardError().constData());
        // Time for the program to exit or to report a second time, both of which the checks below
        // would catch.
        QTest::qWait(500);
        QVERIFY2(program.isRunning(), program.standardError().constData());
        const QList<QByteArray> lines = program.standardError().split('\n');
        const auto listenLines =
            std::count_if(lines.cbegin(), lines.cend(), [](const QByteArray &line) {
                return line.contains("cannot listen on port 30058");
            });
        QCOMPARE(listenLines, 1);
    }
};

// Written by hand because two classes share one executable. The results are combined with OR, so
// the status is nonzero if either class fails, but it is no total: 1 and 2 failures give 3, 1 and
// 1 give 1. The blocks destroy the first test object before the second is created.
int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        TestE2eTerminal test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        TestE2eStartUp test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "tst_e2e_terminal.moc"
