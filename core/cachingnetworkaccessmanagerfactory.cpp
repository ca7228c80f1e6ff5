/*
 * Builds a new manager with its own cache object on each call and changes no member, as the QML
 * engine may call it from several threads.
 */
#include "cachingnetworkaccessmanagerfactory.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>

QNetworkAccessManager *CachingNetworkAccessManagerFactory::create(QObject *parent) {
    auto *manager = new QNetworkAccessManager(parent);
    manager->setTransferTimeout(transferTimeout);
    auto *cache = new QNetworkDiskCache;
    cache->setCacheDirectory(QStringLiteral("cache"));
    cache->setMaximumCacheSize(maximumCacheSize);
    // The manager takes ownership of the cache, which therefore needs no parent.
    manager->setCache(cache);
    return manager;
}
