#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// A small HTTP server on 127.0.0.1 for the pictures that tests fetch: serves
// generated JPEG pictures and SVG text by path, counts the requests of each path, and can
// fail the next requests of a path with "503 Service Unavailable".
class TestHttpServer : public QObject {
    Q_OBJECT
public:
    explicit TestHttpServer(QObject *parent = nullptr);

    // The address of path on this server.
    Q_INVOKABLE QString url(const QString &path) const;
    // A JPEG picture of one colour; JPEG decodes to 32 bits a pixel whatever it shows.
    Q_INVOKABLE void addPicture(const QString &path, int width, int height, const QColor &colour);
    Q_INVOKABLE void addSvg(const QString &path, const QString &svg);
    Q_INVOKABLE void failNext(const QString &path, int count);
    Q_INVOKABLE int requests(const QString &path) const { return m_requests.value(path); }
    Q_INVOKABLE void resetCounts() { m_requests.clear(); }

private:
    struct Resource {
        QByteArray type;
        QByteArray body;
    };
    void answer(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QString, Resource> m_resources;
    QHash<QString, int> m_requests;
    QHash<QString, int> m_failures;
};
