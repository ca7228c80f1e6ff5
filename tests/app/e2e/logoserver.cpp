/*
 * Serves one fixed picture over HTTP on the loopback interface, answering each request once its
 * head has arrived, unless stalls are still to be used up.
 */
#include "logoserver.h"

#include <QBuffer>
#include <QImage>
#include <QTcpSocket>

QByteArray logoPng(const QColor &colour) {
    QImage logo(168, 88, QImage::Format_RGB32);
    logo.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    return bytes;
}

LogoServer::LogoServer(const QByteArray &png, QObject *parent)
    : QObject(parent)
    , m_png(png) {
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        }
    });
}

// Passes no port, so the system picks a free one; url() gives a usable address after this has
// succeeded.
bool LogoServer::listen() {
    return m_server.listen(QHostAddress::LocalHost);
}

QUrl LogoServer::url(const QString &path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

void LogoServer::answer(QTcpSocket *socket) {
    // Answers once the request's head is complete; the body of a GET is empty.
    if (!socket->peek(64 * 1024).contains("\r\n\r\n"))
        return;
    // Empties the socket so that a later readyRead does not find the same head and count it twice.
    socket->readAll();
    ++m_requests;
    // A stalled request is counted too, but gets neither reply nor close, so the client is left
    // waiting.
    if (m_stalls > 0) {
        --m_stalls;
        return;
    }
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                  QByteArray::number(m_png.size()) + "\r\nConnection: close\r\n\r\n" + m_png);
    socket->disconnectFromHost();
}
