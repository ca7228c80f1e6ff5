/*
 * Stores the names and the version through static setters, but the version code as a dynamic
 * property, which AppEnv reads back under the same key.
 */
#include "appidentity.h"

#include <QCoreApplication>
#include <QVariant>

void setApplicationIdentity(QCoreApplication &app) {
    QCoreApplication::setOrganizationName(QStringLiteral("VELANTRIX"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("velantrix.ru"));
    QCoreApplication::setApplicationName(QStringLiteral("VELANTRIX ORDER SCREEN"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.0"));
    app.setProperty("VERSION_CODE", QStringLiteral("66"));
}
