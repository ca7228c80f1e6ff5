#include "networkservice.h"

#include "demoorder.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QVariantMap>
#include <QWebSocket>

NetworkService::NetworkService(AppEnv *env, QObject *parent)
    : IService(parent)
    , env(env)
    , server(QStringLiteral("VELANTRIX ORDER SCREN"), QWebSocketServer::NonSecureMode)
    , handler(env) {
    connect(&server, &QWebSocketServer::newConnection, this, &NetworkService::newConnection);
}

void NetworkService::run() {
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress &address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            avaliableIps.append(QVariantMap{{QStringLiteral("address"), address.toString()}});
    }

    if (!server.listen(QHostAddress::Any, quint16(port))) {
        qWarning("Terminal server cannot listen on port %d: %s", port,
                 qPrintable(server.errorString()));
    }
}

void NetworkService::stop() {
    server.close();
}

void NetworkService::startDemo() {
    handler.handle(makeDemoOrderMessage());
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
