#pragma once

#include "iservice.h"
#include "terminalmessagehandler.h"

#include <QByteArray>
#include <QTcpServer>
#include <QVariantList>
#include <QWebSocketServer>

class AppEnv;
class QTcpSocket;

// The plain WebSocket server the cashier's terminal connects to. Every binary message goes to
// the message handler; nothing is ever sent back.
class NetworkService : public IService {
    Q_OBJECT
    Q_PROPERTY(QVariantList avaliableIps READ getAvaliableIps NOTIFY avaliableIpsChanged FINAL)
public:
    // Bounds each incoming frame and message, far above any terminal message.
    static constexpr qint64 maximumIncomingSize = 16 * 1024 * 1024;
    // A connection whose unsent data (the answers to a peer's pings) grows beyond this is
    // aborted: the peer does not read.
    static constexpr qint64 maximumUnsentSize = 1024 * 1024;
    // TCP keep-alive on every connection, so that a terminal that vanished without closing
    // ends its connection within about idle + interval * probes seconds.
    static constexpr int keepAliveIdleSeconds = 10;
    static constexpr int keepAliveIntervalSeconds = 5;
    static constexpr int keepAliveProbes = 3;

    explicit NetworkService(AppEnv *env, QObject *parent = nullptr);

    QVariantList getAvaliableIps() const { return avaliableIps; }

signals:
    void avaliableIpsChanged();
    void terminalConnected();
    void terminalDisconnected();

public slots:
    void run() override;
    void stop() override;
    void startDemo();

private slots:
    void newConnection();
    void binaryMessageRecived(const QByteArray &message);
    void onTerminalDisconnected();

private:
    void acceptTcpConnections();
    void abortIfNotReading(QTcpSocket *socket);

    QVariantList avaliableIps; // maps with "address"
    AppEnv *env;
    int port = 30058;
    // Accepts the TCP connections, so that their socket options can be set, and hands them
    // to the WebSocket server for the handshake.
    QTcpServer listener;
    QWebSocketServer server;
    TerminalMessageHandler handler;
};
