/*
 * Owns the shared state together with the services that work on it, and exposes the state and the
 * network service to QML.
 */
#pragma once

#include "appenv.h"
#include "envservice.h"
#include "networkservice.h"
#include "promoimageservice.h"

#include <QObject>

// Root of the core object tree. Building it starts the services.
class AppCore : public QObject {
    Q_OBJECT
    Q_PROPERTY(NetworkService *networkService READ getNetworkService CONSTANT FINAL)
    Q_PROPERTY(AppEnv *appEnv READ getAppEnv CONSTANT FINAL)
public:
    explicit AppCore(QObject *parent = nullptr);

    NetworkService *getNetworkService() { return &networkService; }
    AppEnv *getAppEnv() { return &appEnv; }

private:
    // Must stay declared before the services, which hold its address: members are destroyed in
    // reverse order, so the state outlives them.
    AppEnv appEnv;
    EnvService envService;
    NetworkService networkService;
    PromoImageService promoImageService;
};
