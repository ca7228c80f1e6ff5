#pragma once

#include <QByteArray>
#include <QColor>
#include <QTcpServer>
#include <QUrl>

// A logo of the size the receipt panel shows, in one colour, as PNG.
QByteArray logoPng(const QColor &colour);

// A tiny HTTP server on 127.0.0.1 that answers every request with one PNG picture; the first
// requests can be left unanswered, as by a server that stalls.
class LogoServer : public QObject {
    Q_OBJECT
public:
    explicit LogoServer(const QByteArray &png, QObject *parent = nullptr);

    bool listen();
    QUrl url(const QString &path) const;
    int requestCount() const { return m_requests; }
    // Reads the next count requests and never answers them, keeping their connections open.
    void stallRequests(int count) { m_stalls = count; }

private:
    void answer(QTcpSocket *socket);

    QTcpServer m_server;
    QByteArray m_png;
    int m_requests = 0;
    int m_stalls = 0;
};
