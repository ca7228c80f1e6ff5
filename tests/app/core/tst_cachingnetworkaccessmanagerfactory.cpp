/*
 * Checks the network managers that the factory builds: where their disk cache lies, its limits,
 * who owns what, and whether a picture outlives its manager on disk. The cache lands in the
 * working directory, so each test enters a temporary one through WorkingDirectory. PictureServer
 * answers on the loopback address and counts requests, which tells a cached answer from a fetched
 * one. Client and server share one thread, and getAndWait() runs the event loop that both depend
 * on.
 */
#include "cachingnetworkaccessmanagerfactory.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Answers every request with the same cacheable picture and counts the requests.
class PictureServer : public QTcpServer {
public:
    PictureServer() {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // A request may arrive in pieces, so bytes gather until the blank line that
                    // ends the headers; a GET has no body after it. The buffer belongs to the
                    // server and not to the socket, so requests must come one after another.
                    request += socket->readAll();
                    if (!request.contains("\r\n\r\n"))
                        return;
                    request.clear();
                    ++requests;
                    const QByteArray body(1000, 'p');
                    // max-age keeps the answer fresh for an hour. Without it the cache could turn
                    // to the server again, and the count in the restart test would not stay at 1.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n"
                                  "Cache-Control: max-age=3600\r\nContent-Length: " +
                                  QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    // Pending bytes are still written before the connection closes, so the answer
                    // is not cut short. The disconnected signal then frees the socket.
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    int requests = 0;

private:
    QByteArray request;
};

// Runs a test body with another working directory and restores the old one.
class WorkingDirectory {
public:
    // The old path is saved in the initializer list, before the change. The working directory
    // belongs to the whole process, so two of these must be nested, not interleaved.
    explicit WorkingDirectory(const QString &path)
        : previous(QDir::currentPath()) {
        QDir::setCurrent(path);
    }
    // Declared after the QTemporaryDir, the object is destroyed before it, so the process has left
    // the directory when that is removed.
    ~WorkingDirectory() { QDir::setCurrent(previous); }

private:
    QString previous;
};

// The result of the wait is not passed on: after 10 seconds the reply comes back unfinished, and
// the caller's check of the size fails. The reply is a child of the manager, so a caller that
// deletes it must do so while the manager lives.
QNetworkReply *getAndWait(QNetworkAccessManager *manager, const QUrl &url) {
    QNetworkReply *reply = manager->get(QNetworkRequest(url));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    finished.wait(10000);
    return reply;
}

} // namespace

class TestCachingNetworkAccessManagerFactory : public QObject {
    Q_OBJECT
private slots:
    void diskCacheInWorkingDirectory();
    void everyCallBuildsItsOwnManagerAndCache();
    void pictureServedFromCacheAfterRestart();
};

void TestCachingNetworkAccessManagerFactory::diskCacheInWorkingDirectory() {
    // The second run uses another directory, which would expose a cache path remembered from the
    // first.
    for (int run = 0; run < 2; ++run) {
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        WorkingDirectory workingDirectory(directory.path());
        CachingNetworkAccessManagerFactory factory;
        QObject owner;

        QNetworkAccessManager *manager = factory.create(&owner);

        QCOMPARE(manager->parent(), &owner);
        auto *cache = qobject_cast<QNetworkDiskCache *>(manager->cache());
        QVERIFY(cache);
        QCOMPARE(cache->parent(), manager);
        // Both sides are made canonical because the temporary directory may be reached through a
        // symbolic link.
        QCOMPARE(QDir(cache->cacheDirectory()).canonicalPath(),
                 QDir(directory.filePath(QStringLiteral("cache"))).canonicalPath());
        // The limit is in bytes, 20 * 1024 * 1024, and the timeout below in milliseconds.
        QCOMPARE(cache->maximumCacheSize(), qint64(20971520));
        QCOMPARE(manager->transferTimeout(), 15000);
    }
}

void TestCachingNetworkAccessManagerFactory::everyCallBuildsItsOwnManagerAndCache() {
    QTemporaryDir directory;
    WorkingDirectory workingDirectory(directory.path());
    CachingNetworkAccessManagerFactory factory;
    QObject owner;

    QNetworkAccessManager *first = factory.create(&owner);
    QNetworkAccessManager *second = factory.create(&owner);

    QVERIFY(first != second);
    QVERIFY(first->cache() != second->cache());
    // QPointer turns null when its object dies, so this shows that deleting a manager takes its
    // cache along.
    QPointer<QAbstractNetworkCache> cache = first->cache();
    delete first;
    QVERIFY(cache.isNull());
}

void TestCachingNetworkAccessManagerFactory::pictureServedFromCacheAfterRestart() {
    QTemporaryDir directory;
    WorkingDirectory workingDirectory(directory.path());
    PictureServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/promo.png").arg(server.serverPort()));
    CachingNetworkAccessManagerFactory factory;

    {
        // The block ends the first manager before the second is built, so nothing but the files on
        // disk can carry the picture over. The reply is declared after its manager and therefore
        // deleted before it.
        std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
        std::unique_ptr<QNetworkReply> reply(getAndWait(manager.get(), url));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll().size(), 1000);
        QVERIFY(!reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool());
    }
    QVERIFY(QDir(directory.filePath(QStringLiteral("cache"))).exists());

    // A new manager, as after a restart, finds the picture on disk.
    std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
    std::unique_ptr<QNetworkReply> reply(getAndWait(manager.get(), url));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->readAll().size(), 1000);
    QVERIFY(reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool());
    // The count proves that the second request did not reach the server, whatever the reply's
    // attribute says.
    QCOMPARE(server.requests, 1);
}

QTEST_GUILESS_MAIN(TestCachingNetworkAccessManagerFactory)
#include "tst_cachingnetworkaccessmanagerfactory.moc"
