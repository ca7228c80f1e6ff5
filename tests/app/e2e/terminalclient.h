#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketProtocol>

// A WebSocket client in the role of the cashier's terminal. It counts whatever the order
// screen sends back, which must stay nothing.
class TerminalClient : public QObject {
    Q_OBJECT
public:
    static QUrl defaultUrl() { return QUrl(QStringLiteral("ws://127.0.0.1:30058")); }

    explicit TerminalClient(QObject *parent = nullptr);

    // Opens the connection and waits for the handshake; false on failure or timeout.
    bool open(const QUrl &url = defaultUrl(), int timeoutMs = 5000);
    void sendBinary(const QByteArray &message);
    void sendText(const QString &message);
    // Sends everything queued and waits for it to leave the socket.
    bool flush(int timeoutMs = 5000);
    // Closes normally and waits until the connection is gone.
    bool close(int timeoutMs = 5000);
    // Waits until the server ends the connection; false on timeout.
    bool waitForDisconnected(int timeoutMs = 5000);

    bool isConnected() const;
    QWebSocketProtocol::CloseCode closeCode() const { return m_socket.closeCode(); }
    // Frames and messages received from the order screen.
    int receivedCount() const { return m_received; }
    QWebSocket &socket() { return m_socket; }

private:
    QWebSocket m_socket;
    int m_received = 0;
};
