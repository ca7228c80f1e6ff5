/*
 * Runs the terminal server and real socket clients in one process and checks what messages and
 * connection ends do to the screen state in AppEnv. A client's binary message passes through the
 * service into the models, logo, order and guest of AppEnv, where the tests read it. Every test
 * gets a fresh environment and server, and a shared log keeps the dialog, connect and disconnect
 * signals in their order of arrival. run() has to come before a client connects, while the demo
 * order works without it. Clients and server share one thread, so waits must keep the event loop
 * running.
 */
#include "appenv.h"
#include "demoorder.h"
#include "networkservice.h"
#include "promoimageservice.h"
#include "terminalclient.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWebSocket>

#include <memory>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {

// The logo is pasted in without escaping, so it must not contain quotes or backslashes.
QByteArray logoMessage(const QByteArray &logo) {
    return R"({"path": "app_logo", "content": {"logo": ")" + logo + "\"}}";
}

// A logo message of exactly size bytes.
QByteArray logoMessageOfSize(qint64 size) {
    // The envelope around an empty logo takes 45 bytes, so a size of 1000 gives 955 bytes of
    // padding. The size must not be below 45.
    const qint64 padding = size - logoMessage(QByteArray()).size();
    return logoMessage(QByteArray(padding, 'x'));
}

// The descriptor of this process's socket whose peer is the given local port of a client.
int acceptedSocketOf(quint16 clientPort) {
    // Both ends of the connection live in this process. The client's own descriptor has the
    // server's port as its peer, so only the accepted end matches the client's port. Descriptors
    // from 4096 up are not searched.
    for (int fd = 0; fd < 4096; ++fd) {
        // The server listens on both protocols: its sockets may be IPv6 ones.
        sockaddr_storage peer{};
        // getpeername overwrites the length, so it is set anew for each descriptor. The call fails
        // for closed descriptors, plain files and sockets without a peer, and these are skipped.
        socklen_t length = sizeof peer;
        if (::getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &length) != 0)
            continue;
        // Both pointers view the same storage; ss_family decides which of them may be read. Ports
        // are in network byte order, hence ntohs.
        const auto *v4 = reinterpret_cast<const sockaddr_in *>(&peer);
        const auto *v6 = reinterpret_cast<const sockaddr_in6 *>(&peer);
        if ((peer.ss_family == AF_INET && ntohs(v4->sin_port) == clientPort) ||
            (peer.ss_family == AF_INET6 && ntohs(v6->sin6_port) == clientPort))
            return fd;
    }
    return -1;
}

// Returns -1 when the option cannot be read, which then shows as a mismatch against the positive
// setting expected.
int intOption(int fd, int level, int name) {
    int value = -1;
    socklen_t length = sizeof value;
    return ::getsockopt(fd, level, name, &value, &length) == 0 ? value : -1;
}

} // namespace

// The terminal server in the same process, on the real port, with real WebSocket clients.
class TestNetworkService : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so no state carries over.
    // The connections end with their senders in cleanup.
    void init() {
        m_env = std::make_unique<AppEnv>();
        m_promoService = std::make_unique<PromoImageService>(m_env.get());
        m_service = std::make_unique<NetworkService>(m_env.get());
        m_log.clear();
        connect(m_env.get(), &AppEnv::closePaymentDialogs, this,
                [this] { m_log << "closePaymentDialogs"; });
        connect(m_service.get(), &NetworkService::terminalConnected, this,
                [this] { m_log << "terminalConnected"; });
        connect(m_service.get(), &NetworkService::terminalDisconnected, this,
                [this] { m_log << "terminalDisconnected"; });
    }
    void cleanup() {
        // The services were given a pointer to the environment, so they go first and the
        // environment last.
        m_service.reset();
        m_promoService.reset();
        m_env.reset();
    }

    void listsTheIpv4AddressesOnce() {
        QSignalSpy changed(m_service.get(), &NetworkService::avaliableIpsChanged);
        // The list is empty until run() fills it.
        QCOMPARE(m_service->getAvaliableIps(), QVariantList());
        m_service->run();

        QVariantList expected;
        for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
            // The protocol is the only filter, so loopback belongs to the list, and the order is
            // that of allAddresses().
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                expected << QVariantMap{{"address", address.toString()}};
        }
        const QVariantList ips = m_service->property("avaliableIps").toList();
        QCOMPARE(ips, expected);
        QVERIFY(ips.contains(QVariantMap{{"address", "127.0.0.1"}}));
        for (const QVariant &ip : ips) {
            const QVariantMap map = ip.toMap();
            QCOMPARE(map.keys(), QStringList{"address"});
            QCOMPARE(QHostAddress(map.value("address").toString()).protocol(),
                     QAbstractSocket::IPv4Protocol);
        }
        QCOMPARE(m_service->property("avaliableIps").toList(), ips);
        // Filling the list in run() does not emit the change signal, so whoever reads it before
        // run() is not told of the new value.
        QCOMPARE(changed.count(), 0);
    }

    void appliesBinaryMessagesOnly() {
        m_service->run();
        TerminalClient client;
        QVERIFY(client.open());

        // The same two kinds of message follow below as binary, so only the frame type can make
        // the difference.
        client.sendText(QString::fromUtf8(makeDemoOrderMessage()));
        client.sendText(QString::fromUtf8(logoMessage("text")));
        QVERIFY(client.flush());
        // There is no event to wait for when nothing should happen, so the server gets a fixed
        // time to receive the flushed text.
        QTest::qWait(200);
        QCOMPARE(m_env->receiptItemModel.rowCount(), 0);
        QCOMPARE(m_env->logo, QString());

        client.sendBinary(makeDemoOrderMessage());
        client.sendBinary(logoMessage("binary"));
        QTRY_COMPARE(m_env->receiptItemModel.rowCount(), 4);
        QCOMPARE(m_env->logo, QStringLiteral("binary"));
        QCOMPARE(m_env->order.totalAmount, 101700.0);
        QTest::qWait(100);
        // The server applies messages but never answers them.
        QCOMPARE(client.receivedCount(), 0);
    }

    void eachConnectionEndResetsTheScreen() {
        m_service->run();
        TerminalClient first;
        TerminalClient second;
        QVERIFY(first.open());
        QVERIFY(second.open());
        // Both connects must be logged before a terminal leaves, because mid(2) below takes the
        // first two entries for them.
        QTRY_COMPARE(m_log, (QStringList{"terminalConnected", "terminalConnected"}));

        second.sendBinary(makeDemoOrderMessage());
        QTRY_COMPARE(m_env->receiptItemModel.rowCount(), 4);

        QVERIFY(first.close());
        QTRY_COMPARE(m_log.size(), 4);
        QCOMPARE(m_log.mid(2), (QStringList{"closePaymentDialogs", "terminalDisconnected"}));
        // The receipt lines go although the other terminal sent them and is still connected.
        // Totals and guest stay as they were.
        QCOMPARE(m_env->receiptItemModel.rowCount(), 0);
        QCOMPARE(m_env->order.totalAmount, 101700.0);
        QCOMPARE(m_env->client.clientName, QStringLiteral("Мария"));

        // The other terminal stays connected and keeps feeding the screen.
        QVERIFY(second.isConnected());
        second.sendBinary(logoMessage("still here"));
        QTRY_COMPARE(m_env->logo, QStringLiteral("still here"));
        QCOMPARE(first.receivedCount() + second.receivedCount(), 0);
    }

    void releasesEndedConnections() {
        m_service->run();
        TerminalClient client;
        QVERIFY(client.open());
        // Accepted sockets are descendants of the service, so this counts the connections it still
        // holds. The count is polled, as a socket may be deleted only after its connection has
        // ended.
        QTRY_COMPARE(m_service->findChildren<QWebSocket *>().size(), 1);
        QVERIFY(client.close());
        QTRY_COMPARE(m_service->findChildren<QWebSocket *>().size(), 0);
    }

    // A terminal that vanishes without closing is noticed by TCP keep-alive on the connection
    // the server accepted; the server itself still sends nothing.
    void acceptedConnectionsProbeTheirPeer() {
        m_service->run();
        TerminalClient client;
        QVERIFY(client.open());
        const int fd = acceptedSocketOf(client.socket().localPort());
        QVERIFY(fd >= 0);
        QCOMPARE(intOption(fd, SOL_SOCKET, SO_KEEPALIVE), 1);
        QCOMPARE(intOption(fd, IPPROTO_TCP, TCP_KEEPIDLE), NetworkService::keepAliveIdleSeconds);
        QCOMPARE(intOption(fd, IPPROTO_TCP, TCP_KEEPINTVL),
                 NetworkService::keepAliveIntervalSeconds);
        QCOMPARE(intOption(fd, IPPROTO_TCP, TCP_KEEPCNT), NetworkService::keepAliveProbes);
        // The idle time plus all unanswered probes. With 10 s idle and 3 probes 5 s apart it would
        // be 10 + 5 * 3 = 25 s, and TCP_USER_TIMEOUT takes milliseconds, so 25000. Keep-alive does
        // not cover data sent but not acknowledged; the user timeout gives that case the same
        // limit.
        const int deadline =
            NetworkService::keepAliveIdleSeconds +
            NetworkService::keepAliveIntervalSeconds * NetworkService::keepAliveProbes;
        QCOMPARE(intOption(fd, IPPROTO_TCP, TCP_USER_TIMEOUT), deadline * 1000);

        client.sendBinary(makeDemoOrderMessage());
        QTRY_COMPARE(m_env->receiptItemModel.rowCount(), 4);
        QTest::qWait(100);
        QCOMPARE(client.receivedCount(), 0);
    }

    // A peer that pings and never reads: the answers pile up unsent until the connection is
    // aborted, which ends like any other; the other terminal keeps working.
    void abortsAConnectionThatDoesNotRead() {
        m_service->run();
        TerminalClient bystander;
        QVERIFY(bystander.open());
        QTcpSocket flooder;
        // Reads at most a little, so the kernel's buffers fill and the server's answers stay.
        flooder.setReadBufferSize(1);
        // A plain socket with a handwritten handshake stands in for QWebSocket, which would read
        // the answers by itself. The reply to the handshake is not read either: the second
        // terminalConnected in the log shows that the server accepted it.
        flooder.connectToHost(QHostAddress::LocalHost, 30058);
        QVERIFY(flooder.waitForConnected(5000));
        flooder.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                      "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                      "Sec-WebSocket-Version: 13\r\n\r\n");
        QTRY_COMPARE(m_log.count(QStringLiteral("terminalConnected")), 2);

        // Masked pings with the largest payload a control frame may carry.
        QByteArray ping("\x89\xFD\x00\x00\x00\x00", 6);
        // Each frame has 6 + 125 = 131 bytes. Its mask is four zero bytes, which leaves the
        // payload unchanged, and the header needs its explicit length because a zero byte would
        // end a C string.
        ping += QByteArray(125, 'p');
        QByteArray batch;
        // The batch holds whole frames only, so it can be sent over and over: 2002 frames, 262262
        // bytes.
        while (batch.size() < 256 * 1024)
            batch += ping;
        qint64 sent = 0;
        // The limit of 256 MiB ends the loop when the server never aborts, and the check after it
        // then fails.
        while (flooder.state() == QAbstractSocket::ConnectedState && sent < 256 * 1024 * 1024) {
            // sent counts bytes handed to the socket, not bytes delivered. Holding back at 4 MiB
            // of unsent data keeps the two close together and limits memory.
            if (flooder.bytesToWrite() < 4 * 1024 * 1024) {
                flooder.write(batch);
                sent += batch.size();
            }
            // The server runs in this thread, so it reads the pings and queues its answers only
            // while the event loop turns.
            QTest::qWait(1);
        }
        qInfo("sent %lld KiB", sent / 1024);
        QVERIFY2(sent < 256 * 1024 * 1024, "the connection of a peer that never reads stays");
        QTRY_COMPARE(m_log, (QStringList{"terminalConnected", "terminalConnected",
                                         "closePaymentDialogs", "terminalDisconnected"}));
        // The remaining socket is the bystander's.
        QTRY_COMPARE(m_service->findChildren<QWebSocket *>().size(), 1);

        QVERIFY(bystander.isConnected());
        bystander.sendBinary(logoMessage("after"));
        QTRY_COMPARE(m_env->logo, QStringLiteral("after"));
    }

    void closesTheConnectionOfAnOversizeMessage_data() {
        QTest::addColumn<qint64>("frameSize");
        // Every frame is small here and only their sum passes the limit.
        QTest::newRow("message of many frames") << qint64(64 * 1024);
        // The frame size equals the message size used below, so the whole message goes out as one
        // frame that is too large by itself.
        QTest::newRow("one frame") << NetworkService::maximumIncomingSize + 1;
    }
    void closesTheConnectionOfAnOversizeMessage() {
        QFETCH(qint64, frameSize);
        m_service->run();
        TerminalClient bystander;
        TerminalClient flooder;
        QVERIFY(bystander.open());
        QVERIFY(flooder.open());
        bystander.sendBinary(makeDemoOrderMessage());
        bystander.sendBinary(logoMessage("before"));
        QTRY_COMPARE(m_env->logo, QStringLiteral("before"));
        QTRY_COMPARE(m_env->receiptItemModel.rowCount(), 4);

        // The frame size applies to messages sent afterwards, so it is set before sending.
        flooder.socket().setOutgoingFrameSize(quint64(frameSize));
        flooder.sendBinary(logoMessageOfSize(NetworkService::maximumIncomingSize + 1));
        QVERIFY(flooder.waitForDisconnected(20000));
        QCOMPARE(flooder.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
        // The client may notice the close before the server has dropped its socket; the log is
        // compared without retries only after this.
        QTRY_COMPARE(m_service->findChildren<QWebSocket *>().size(), 1);

        // The oversize message is not applied; its connection ends like any other, and the
        // other terminal stays connected.
        QCOMPARE(m_log, (QStringList{"terminalConnected", "terminalConnected",
                                     "closePaymentDialogs", "terminalDisconnected"}));
        // The four lines sent by the bystander are cleared by the end of the other connection,
        // while the logo stays.
        QCOMPARE(m_env->receiptItemModel.rowCount(), 0);
        QCOMPARE(m_env->logo, QStringLiteral("before"));
        QVERIFY(bystander.isConnected());
        bystander.sendBinary(logoMessage("after"));
        QTRY_COMPARE(m_env->logo, QStringLiteral("after"));
    }

    void acceptsAMessageOfTheMaximumSize() {
        m_service->run();
        TerminalClient client;
        QVERIFY(client.open());
        // The limit is inclusive: a message of exactly this size is applied, and one byte more
        // closes the connection.
        const QByteArray message = logoMessageOfSize(NetworkService::maximumIncomingSize);
        QCOMPARE(message.size(), NetworkService::maximumIncomingSize);
        client.sendBinary(message);
        QTRY_VERIFY_WITH_TIMEOUT(!m_env->logo.isEmpty(), 20000);
        // All but the 45 bytes of the envelope must arrive, so a cut-off logo would show.
        QCOMPARE(m_env->logo.size(), message.size() - logoMessage(QByteArray()).size());
        QVERIFY(client.isConnected());
    }

    void stopRefusesNewConnectionsOnly() {
        m_service->run();
        TerminalClient connected;
        QVERIFY(connected.open());
        // stop() ends listening but keeps the connections already accepted.
        m_service->stop();

        TerminalClient late;
        // The attempt is expected to fail, so it gets only one second.
        QVERIFY(!late.open(TerminalClient::defaultUrl(), 1000));
        connected.sendBinary(logoMessage("open"));
        QTRY_COMPARE(m_env->logo, QStringLiteral("open"));
    }

    void ignoresANewConnectionSignalWithoutConnection() {
        m_service->run();
        // The slot is called by name, with no client waiting. Caller and service share a thread,
        // so the call is direct and the log can be checked at once.
        QVERIFY(QMetaObject::invokeMethod(m_service.get(), "newConnection"));
        QCOMPARE(m_log, QStringList());
    }

    void startDemoNeedsNoTerminal() {
        // run() is not called here, so the demo cannot depend on the port being open.
        m_service->startDemo();
        QTRY_COMPARE(m_env->receiptItemModel.rowCount(), 4);
        QCOMPARE(m_env->client.uuid, QStringLiteral("demo-guest-uuid-1"));
    }

    void failedListenIsOneLineAndTheRestWorks() {
        QTcpServer squatter;
        // Holding the port first makes the listen in run() fail.
        QVERIFY(squatter.listen(QHostAddress::Any, 30058));
        // This has to be set before run(), and the test fails when the warning does not come. The
        // pattern requires a reason after the port number.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression("^Terminal server cannot listen on port 30058: .+"));
        m_service->run();
        QVERIFY(!m_service->getAvaliableIps().isEmpty());
        m_service->startDemo();
        QTRY_COMPARE(m_env->receiptItemModel.rowCount(), 4);
    }

private:
    std::unique_ptr<AppEnv> m_env;
    std::unique_ptr<PromoImageService> m_promoService;
    std::unique_ptr<NetworkService> m_service;
    // Filled by the lambdas of init() and emptied there, so indexes and counts start from zero in
    // each test.
    QStringList m_log;
};

QTEST_GUILESS_MAIN(TestNetworkService)

#include "tst_networkservice.moc"
