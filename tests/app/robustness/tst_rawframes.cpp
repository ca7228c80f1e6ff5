// Bad input on the terminal port, from a client of our own that builds frames by hand: after
// each kind, the program still runs, every connection that ended reset the screen exactly
// once, and a new connection still shows the next order.
#include "probeprocess.h"
#include "rawwsclient.h"
#include "terminalmessages.h"

#include <QTest>

#include <memory>
#include <vector>

namespace {

constexpr quint16 terminalPort = 30058;
constexpr qint64 sizeLimit = 16 * 1024 * 1024;
constexpr int closeProtocolError = 1002;
constexpr int closeInvalidPayload = 1007;
constexpr int closeTooBig = 1009;
constexpr int closeNormal = 1000;
// A code of our own for a case where the client leaves without a close handshake.
constexpr int anyCloseCode = 0;

// What a case did: how many connections it opened and how the server ended the first one.
struct Session {
    int connections = 1;
    int closeCode = RawWsClient::TimedOut;
};
using Abuse = Session (*)(qint64 amount);

// The client's part after the bad input: wait for the server to close, else leave.
Session finish(RawWsClient &client) {
    Session session;
    session.closeCode = client.waitForClose(3000);
    if (session.closeCode == RawWsClient::TimedOut)
        session.closeCode = client.closeGracefully();
    client.drop();
    return session;
}

void openOrFail(RawWsClient &client) {
    if (!client.open(terminalPort))
        qFatal("the program accepts no connection");
}

Session unmaskedFrame(qint64 amount) {
    RawWsClient client;
    openOrFail(client);
    client.sendFrame(RawWsClient::Fin | RawWsClient::Binary, TerminalMessages::order(3, amount),
                     false);
    return finish(client);
}

template <std::uint8_t opcode> Session reservedOpcode(qint64) {
    RawWsClient client;
    openOrFail(client);
    client.sendFrame(RawWsClient::Fin | opcode, "abc");
    return finish(client);
}

Session reservedBit(qint64 amount) {
    RawWsClient client;
    openOrFail(client);
    client.sendFrame(RawWsClient::Fin | 0x40 | RawWsClient::Binary,
                     TerminalMessages::order(3, amount));
    return finish(client);
}

Session badUtf8Text(qint64) {
    RawWsClient client;
    openOrFail(client);
    client.sendFrame(RawWsClient::Fin | RawWsClient::Text,
                     QByteArray("{\"path\":\"\xC3\x28\xFF\"}"));
    return finish(client);
}

Session badUtf8TextFragmented(qint64) {
    RawWsClient client;
    openOrFail(client);
    client.sendFrame(RawWsClient::Text, QByteArray("caf\xC3"));
    client.sendFrame(RawWsClient::Fin | RawWsClient::Continuation, QByteArray("\x28"));
    return finish(client);
}

// A well-formed fragmented binary message, with a ping between its fragments: it is one
// message, and it shows.
Session fragmentedOrder(qint64 amount) {
    RawWsClient client;
    openOrFail(client);
    const QByteArray message = TerminalMessages::order(5, amount);
    const qsizetype third = message.size() / 3;
    client.sendFrame(RawWsClient::Binary, message.left(third));
    client.sendFrame(RawWsClient::Fin | RawWsClient::Ping, "ping");
    client.sendFrame(RawWsClient::Continuation, message.mid(third, third));
    client.sendFrame(RawWsClient::Fin | RawWsClient::Continuation, message.mid(2 * third));
    QTest::qWait(200);
    return finish(client);
}

Session continuationWithoutStart(qint64 amount) {
    RawWsClient client;
    openOrFail(client);
    client.sendFrame(RawWsClient::Fin | RawWsClient::Continuation,
                     TerminalMessages::order(3, amount));
    return finish(client);
}

Session newMessageInsideFragmented(qint64 amount) {
    RawWsClient client;
    openOrFail(client);
    const QByteArray message = TerminalMessages::order(3, amount);
    client.sendFrame(RawWsClient::Binary, message.left(10));
    client.sendFrame(RawWsClient::Fin | RawWsClient::Binary, message);
    return finish(client);
}

Session fragmentedControlFrame(qint64) {
    RawWsClient client;
    openOrFail(client);
    client.sendFrame(RawWsClient::Ping, "ping");
    return finish(client);
}

Session frameOverLimit(qint64) {
    RawWsClient client;
    openOrFail(client);
    client.sendFrame(RawWsClient::Fin | RawWsClient::Binary, QByteArray(sizeLimit + 1, ' '));
    return finish(client);
}

Session messageOverLimit(qint64) {
    RawWsClient client;
    openOrFail(client);
    // Six frames of 4 MiB, each within the frame limit, 24 MiB together.
    const QByteArray part(4 * 1024 * 1024, ' ');
    bool open = client.sendFrame(RawWsClient::Binary, part);
    for (int i = 0; open && i < 4; ++i)
        open = client.sendFrame(RawWsClient::Continuation, part);
    client.sendFrame(RawWsClient::Fin | RawWsClient::Continuation, part);
    return finish(client);
}

// A peer that leaves with the code of an oversize message resets the screen like any other.
Session clientClosesWithTooBig(qint64 amount) {
    RawWsClient client;
    openOrFail(client);
    client.sendBinary(TerminalMessages::order(2, amount));
    QTest::qWait(200);
    Session session;
    session.closeCode = client.closeGracefully(closeTooBig);
    return session;
}

template <bool reset> Session droppedInsideFrame(qint64 amount) {
    RawWsClient client;
    openOrFail(client);
    const QByteArray frame = RawWsClient::frame(RawWsClient::Fin | RawWsClient::Binary,
                                                TerminalMessages::order(20, amount));
    client.sendRaw(frame.left(frame.size() / 2));
    QTest::qWait(100);
    if (reset)
        client.abort();
    else
        client.drop();
    return {1, anyCloseCode};
}

Session droppedInsideHeader(qint64) {
    RawWsClient client;
    openOrFail(client);
    client.sendRaw(QByteArray("\x82\xFF\x00\x00", 4));
    QTest::qWait(100);
    client.drop();
    return {1, anyCloseCode};
}

// 200 clients connect together, then leave: half with a close frame, the rest by dropping the
// connection or resetting it.
Session manyClients(qint64) {
    constexpr int count = 200;
    std::vector<std::unique_ptr<RawWsClient>> clients;
    for (int i = 0; i < count; ++i) {
        clients.push_back(std::make_unique<RawWsClient>());
        openOrFail(*clients.back());
    }
    for (int i = 0; i < count; ++i) {
        RawWsClient &client = *clients[size_t(i)];
        if (i % 2 == 0)
            client.sendFrame(RawWsClient::Fin | RawWsClient::Close, QByteArray("\x03\xE8", 2));
        else if (i % 4 == 1)
            client.drop();
        else
            client.abort();
    }
    clients.clear();
    return {count, anyCloseCode};
}

} // namespace

Q_DECLARE_METATYPE(Abuse)

class TestRawFrames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void badInput_data();
    void badInput();
    void cleanupTestCase();

private:
    // Connects, sends an order and waits until a frame on screen shows it.
    void showOrder(qint64 amount, int lines);

    ProbeProcess m_program;
    qint64 m_nextAmount = 500000;
};

void TestRawFrames::initTestCase() {
    QVERIFY(m_program.start());
    showOrder(m_nextAmount++, 4);
}

void TestRawFrames::badInput_data() {
    QTest::addColumn<Abuse>("abuse");
    // The close code the server must answer with (closeNormal: it answers the client's
    // close); anyCloseCode where the client leaves without a close handshake.
    QTest::addColumn<int>("closeCode");
    // Whether the order sent in the bad session is shown.
    QTest::addColumn<bool>("shown");

    // Qt's server takes unmasked client frames as they are (RFC 6455 wants the connection
    // failed); the program must still stay sound.
    QTest::newRow("unmasked client frame") << &unmaskedFrame << closeNormal << true;
    QTest::newRow("reserved opcode 0x3") << &reservedOpcode<0x3> << closeProtocolError << false;
    QTest::newRow("reserved opcode 0x7") << &reservedOpcode<0x7> << closeProtocolError << false;
    QTest::newRow("reserved opcode 0xB") << &reservedOpcode<0xB> << closeProtocolError << false;
    QTest::newRow("reserved opcode 0xF") << &reservedOpcode<0xF> << closeProtocolError << false;
    QTest::newRow("reserved bit without extension") << &reservedBit << closeProtocolError << false;
    QTest::newRow("bad UTF-8 in a text frame") << &badUtf8Text << closeInvalidPayload << false;
    QTest::newRow("bad UTF-8 across text fragments")
        << &badUtf8TextFragmented << closeInvalidPayload << false;
    QTest::newRow("fragmented order with a ping inside") << &fragmentedOrder << closeNormal << true;
    QTest::newRow("continuation without a start")
        << &continuationWithoutStart << closeProtocolError << false;
    QTest::newRow("new message inside a fragmented one")
        << &newMessageInsideFragmented << closeProtocolError << false;
    QTest::newRow("fragmented control frame")
        << &fragmentedControlFrame << closeProtocolError << false;
    QTest::newRow("frame over the size limit") << &frameOverLimit << closeTooBig << false;
    QTest::newRow("fragmented message over the size limit")
        << &messageOverLimit << closeTooBig << false;
    QTest::newRow("dropped inside a frame") << &droppedInsideFrame<false> << anyCloseCode << false;
    QTest::newRow("reset inside a frame") << &droppedInsideFrame<true> << anyCloseCode << false;
    QTest::newRow("dropped inside a frame header") << &droppedInsideHeader << anyCloseCode << false;
    QTest::newRow("client closes with the too-much-data code")
        << &clientClosesWithTooBig << closeTooBig << true;
    QTest::newRow("200 clients connect and drop") << &manyClients << anyCloseCode << false;
}

void TestRawFrames::badInput() {
    QFETCH(Abuse, abuse);
    QFETCH(int, closeCode);
    QFETCH(bool, shown);

    QVERIFY(m_program.waitUntil(
        [&] { return m_program.disconnections() == m_program.connections(); }, 10000));
    const int connectionsBefore = m_program.connections();
    const int disconnectionsBefore = m_program.disconnections();
    const int resetsBefore = m_program.resets();
    const qint64 amount = m_nextAmount++;

    const Session session = abuse(amount);
    if (closeCode != anyCloseCode)
        QCOMPARE(session.closeCode, closeCode);

    QVERIFY(m_program.waitUntil(
        [&] { return m_program.disconnections() == disconnectionsBefore + session.connections; },
        20000));
    m_program.settle(300);
    QVERIFY(m_program.isRunning());
    QCOMPARE(m_program.connections(), connectionsBefore + session.connections);
    QCOMPARE(m_program.disconnections(), disconnectionsBefore + session.connections);
    QCOMPARE(m_program.resets(), resetsBefore + session.connections);
    QCOMPARE(m_program.appliedAmounts().contains(amount), shown);
    if (shown)
        QVERIFY(m_program.waitForFrame(amount));

    showOrder(m_nextAmount++, 7);
}

void TestRawFrames::cleanupTestCase() {
    QVERIFY(m_program.isRunning());
}

void TestRawFrames::showOrder(qint64 amount, int lines) {
    const int disconnectionsBefore = m_program.disconnections();
    RawWsClient client;
    QVERIFY(client.open(terminalPort));
    QVERIFY(client.sendBinary(TerminalMessages::order(lines, amount)));
    QVERIFY2(m_program.waitForFrame(amount), "no frame shows the order");
    const QJsonObject state = m_program.state();
    QCOMPARE(state.value("rows").toInt(), lines);
    QCOMPARE(state.value("totalAmount").toDouble(), double(amount));
    QCOMPARE(state.value("guest").toString(), TerminalMessages::guestName(amount));
    QCOMPARE(state.value("last").toString(), TerminalMessages::lineName(amount, lines - 1));
    QCOMPARE(client.closeGracefully(), closeNormal);
    QVERIFY2(client.receivedPayloads().isEmpty(), "the program sent data to the terminal");
    QVERIFY(m_program.waitUntil(
        [&] { return m_program.disconnections() == disconnectionsBefore + 1; }, 10000));
}

QTEST_GUILESS_MAIN(TestRawFrames)
#include "tst_rawframes.moc"
