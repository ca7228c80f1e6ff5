/*
 * Gives QML an instance built elsewhere, so setInstance must run before the engine first calls
 * create.
 */
#include "qmlappcore.h"

#include <QQmlEngine>

namespace {
QmlAppCore *s_instance = nullptr;
}

QmlAppCore::QmlAppCore(QObject *parent)
    : AppCore(parent) {}

QmlAppCore *QmlAppCore::create(QQmlEngine *, QJSEngine *) {
    // Without this the engine could delete the object itself.
    QQmlEngine::setObjectOwnership(s_instance, QQmlEngine::CppOwnership);
    return s_instance;
}

void QmlAppCore::setInstance(QmlAppCore *core) {
    s_instance = core;
}
