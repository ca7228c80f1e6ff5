#pragma once

#include <QQmlNetworkAccessManagerFactory>

// Gives every network access manager of the QML engine a disk cache of 20 MiB in the folder
// "cache" under the working directory, and a transfer timeout, so that a picture server that
// stalls fails the download instead of leaving it open for good.
class CachingNetworkAccessManagerFactory : public QQmlNetworkAccessManagerFactory {
public:
    static constexpr qint64 maximumCacheSize = 20 * 1024 * 1024;
    // Milliseconds without any data after which a transfer is aborted.
    static constexpr int transferTimeout = 15000;

    QNetworkAccessManager *create(QObject *parent) override;
};
