/*
 * Scans the command line once per run and announces the flag through AppEnv's signal; other
 * arguments are passed over.
 */
#include "envservice.h"

#include "appenv.h"

#include <QCoreApplication>
#include <QStringList>

EnvService::EnvService(AppEnv *env, QObject *parent)
    : IService(parent)
    , env(env) {}

void EnvService::run() {
    const QStringList arguments = QCoreApplication::arguments();
    // Argument 0 is normally the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--use-fullscreen")) {
            env->useFullScreen = true;
            emit env->useFullScreenChanged();
        }
    }
}

void EnvService::stop() {}
