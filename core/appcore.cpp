/*
 * Gives the three services one shared AppEnv and runs them in turn, the command line being read
 * before the network service starts.
 */
#include "appcore.h"

AppCore::AppCore(QObject *parent)
    : QObject(parent)
    , envService(&appEnv)
    , networkService(&appEnv)
    , promoImageService(&appEnv) {
    IService *const services[] = {&envService, &networkService, &promoImageService};
    for (IService *service : services)
        service->run();
}
