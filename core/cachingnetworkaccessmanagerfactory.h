#pragma once

#include <QQmlNetworkAccessManagerFactory>

// Gives every network access manager of the QML engine a disk cache of 20 MiB in the folder
// "cache" under the working directory.
class CachingNetworkAccessManagerFactory : public QQmlNetworkAccessManagerFactory {
public:
    static constexpr qint64 maximumCacheSize = 20 * 1024 * 1024;

    QNetworkAccessManager *create(QObject *parent) override;
};
