// The latency floor: a bare Qt Quick window that receives binary WebSocket messages on the
// terminal port, with the order screen's limits, and only shows how many have arrived.
#include "framehook.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {
constexpr quint16 terminalPort = 30058;
constexpr qint64 sizeLimit = 16 * 1024 * 1024;
} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/bench/Floor.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    auto *hook = new FrameHook(window);

    QWebSocketServer server(QStringLiteral("floor"), QWebSocketServer::NonSecureMode);
    QObject::connect(&server, &QWebSocketServer::newConnection, &server, [&server, window, hook] {
        QWebSocket *socket = server.nextPendingConnection();
        if (!socket)
            return;
        socket->setMaxAllowedIncomingFrameSize(sizeLimit);
        socket->setMaxAllowedIncomingMessageSize(sizeLimit);
        QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QWebSocket::binaryMessageReceived, window, [window, hook] {
            const int received = window->property("received").toInt() + 1;
            window->setProperty("received", received);
            hook->setMarker(received);
        });
    });
    server.listen(QHostAddress::Any, terminalPort);
    return app.exec();
}
