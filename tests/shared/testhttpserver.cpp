/*
 * Answers each HTTP request from tables held in memory, one request per connection. The
 * constructor wires the sockets to answer(), which looks the path up among the resources and
 * failures that the other methods register. A test must therefore add a resource before its path
 * is fetched, or the reply is 404.
 */
#include "testhttpserver.h"

#include <QBuffer>
#include <QImage>
#include <QTcpSocket>

TestHttpServer::TestHttpServer(QObject *parent)
    : QObject(parent) {
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        }
    });
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("the test HTTP server cannot listen");
}

QString TestHttpServer::url(const QString &path) const {
    // The path goes in last, so a "%20" in it is not taken for a place marker.
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

void TestHttpServer::addPicture(const QString &path, int width, int height, const QColor &colour) {
    // One bit a pixel with a colour table: even a poster of 10000 x 7000 is built in 9 MB,
    // and the JPEG writer still writes it in colour.
    QImage image(width, height, QImage::Format_Mono);
    image.setColorTable({colour.rgb(), colour.rgb()});
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", 90))
        qFatal("cannot encode the test picture");
    m_resources.insert(path, {"image/jpeg", bytes});
}

void TestHttpServer::addSvg(const QString &path, const QString &svg) {
    m_resources.insert(path, {"image/svg+xml", svg.toUtf8()});
}

void TestHttpServer::failNext(const QString &path, int count) {
    // Replaces any count still left for the path instead of adding to it.
    m_failures.insert(path, count);
}

void TestHttpServer::answer(QTcpSocket *socket) {
    // Peeking leaves a partial head in the socket, so the next readyRead sees it whole.
    if (!socket->peek(64 * 1024).contains("\r\n\r\n"))
        return;
    const QByteArray head = socket->readAll();
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    // "GET /a.jpg HTTP/1.1" gives "/a.jpg"; a query string stays part of the key.
    const QString path =
        requestLine.size() > 1 ? QString::fromLatin1(requestLine.at(1)) : QString();
    // Failed and unknown requests count too.
    ++m_requests[path];
    const auto resource = m_resources.constFind(path);
    // Checked before the lookup result, so even an unregistered path can fail with 503.
    if (m_failures.value(path) > 0) {
        --m_failures[path];
        socket->write("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n"
                      "Connection: close\r\n\r\n");
    } else if (resource == m_resources.cend()) {
        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    } else {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + resource->type +
                      "\r\nContent-Length: " + QByteArray::number(resource->body.size()) +
                      "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + resource->body);
    }
    // Closes only after the pending reply bytes are written.
    socket->disconnectFromHost();
}
