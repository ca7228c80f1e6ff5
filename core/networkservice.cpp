#include "networkservice.h"

#include "demoorder.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QPointer>
#include <QTcpSocket>
#include <QVariantMap>
#include <QWebSocket>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace {

void enableKeepAlive(QTcpSocket *socket) {
    socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
#ifdef Q_OS_LINUX
    const int fd = int(socket->socketDescriptor());
    const int idle = NetworkService::keepAliveIdleSeconds;
    const int interval = NetworkService::keepAliveIntervalSeconds;
    const int probes = NetworkService::keepAliveProbes;
    // Keep-alive probes wait while sent data is unacknowledged (a pong to a last ping); the
    // user timeout ends such a connection after the same time.
    const unsigned int userTimeoutMs = unsigned(idle + interval * probes) * 1000u;
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
    ::setsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &userTimeoutMs, sizeof userTimeoutMs);
#endif
}

} // namespace

NetworkService::NetworkService(AppEnv *env, QObject *parent)
    : IService(parent)
    , env(env)
    , server(QStringLiteral("VELANTRIX ORDER SCREN"), QWebSocketServer::NonSecureMode)
    , handler(env) {
    connect(&listener, &QTcpServer::newConnection, this, &NetworkService::acceptTcpConnections);
    connect(&server, &QWebSocketServer::newConnection, this, &NetworkService::newConnection);
}

void NetworkService::run() {
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress &address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            avaliableIps.append(QVariantMap{{QStringLiteral("address"), address.toString()}});
    }

    if (!listener.listen(QHostAddress::Any, quint16(port))) {
        qWarning("Terminal server cannot listen on port %d: %s", port,
                 qPrintable(listener.errorString()));
    }
}

void NetworkService::stop() {
    listener.close();
}

void NetworkService::startDemo() {
    handler.handle(makeDemoOrderMessage());
}

void NetworkService::acceptTcpConnections() {
    while (QTcpSocket *socket = listener.nextPendingConnection()) {
        enableKeepAlive(socket);
        // The WebSocket answers what arrived in a handler queued on readyRead; the check is
        // queued behind it, so that it sees the answers just written.
        connect(
            socket, &QTcpSocket::readyRead, this,
            [this, socket = QPointer<QTcpSocket>(socket)] {
                QMetaObject::invokeMethod(
                    this, [this, socket] { abortIfNotReading(socket); }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        server.handleConnection(socket);
    }
}

void NetworkService::abortIfNotReading(QTcpSocket *socket) {
    // Its end is then announced like any other through the WebSocket's disconnected signal.
    if (socket && socket->bytesToWrite() > maximumUnsentSize)
        socket->abort();
}

void NetworkService::newConnection() {
    QWebSocket *socket = server.nextPendingConnection();
    if (!socket)
        return;
    // The service owns its connections, so none outlives the handler.
    socket->setParent(this);
    socket->setMaxAllowedIncomingFrameSize(maximumIncomingSize);
    socket->setMaxAllowedIncomingMessageSize(maximumIncomingSize);
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            &NetworkService::binaryMessageRecived);
    connect(socket, &QWebSocket::disconnected, this, &NetworkService::onTerminalDisconnected);
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    emit terminalConnected();
}

void NetworkService::binaryMessageRecived(const QByteArray &message) {
    handler.handle(message);
}

void NetworkService::onTerminalDisconnected() {
    handler.reset();
    emit terminalDisconnected();
}
