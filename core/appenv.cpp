/*
 * Composes the version strings once, at construction, from the application object: version 1.2.0
 * with VERSION_CODE 66 gives "1.2.0-66-stable".
 */
#include "appenv.h"

#include <QCoreApplication>

AppEnv::AppEnv(QObject *parent)
    : QObject(parent) {
    const QString version = QCoreApplication::applicationVersion();
    const QString versionCode = qApp->property("VERSION_CODE").toString();
    longVersionString =
        QStringLiteral("%1-%2-%3").arg(version, versionCode, QStringLiteral("stable"));
    shortVersionString = version;
}
