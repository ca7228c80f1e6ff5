/*
 * Wraps a QWebSocket so that a test can wait for what the socket does asynchronously. The waits
 * run the event loop, which the socket needs to connect, send and receive. The send methods merely
 * queue a message, so flush() belongs after them.
 */
#include "terminalclient.h"

#include <QDeadlineTimer>
#include <QTest>

TerminalClient::TerminalClient(QObject *parent)
    : QObject(parent) {
    connect(&m_socket, &QWebSocket::textMessageReceived, this, [this] { ++m_received; });
    connect(&m_socket, &QWebSocket::binaryMessageReceived, this, [this] { ++m_received; });
    connect(&m_socket, &QWebSocket::pong, this, [this] { ++m_received; });
}

bool TerminalClient::open(const QUrl &url, int timeoutMs) {
    m_socket.open(url);
    // Looks at the connected state alone, so a refused connection also takes the whole timeout to
    // report false.
    return QTest::qWaitFor([this] { return isConnected(); }, timeoutMs);
}

void TerminalClient::sendBinary(const QByteArray &message) {
    m_socket.sendBinaryMessage(message);
}

void TerminalClient::sendText(const QString &message) {
    m_socket.sendTextMessage(message);
}

bool TerminalClient::flush(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (m_socket.bytesToWrite() > 0 && !deadline.hasExpired()) {
        m_socket.flush();
        QTest::qWait(10);
    }
    // An empty queue means the data went to the operating system, not that the program has handled
    // it.
    return m_socket.bytesToWrite() == 0;
}

bool TerminalClient::close(int timeoutMs) {
    m_socket.close();
    return waitForDisconnected(timeoutMs);
}

bool TerminalClient::waitForDisconnected(int timeoutMs) {
    return QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::UnconnectedState; },
                           timeoutMs);
}

bool TerminalClient::isConnected() const {
    return m_socket.state() == QAbstractSocket::ConnectedState;
}
