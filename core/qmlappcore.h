#pragma once

#include "appcore.h"

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The core object as the QML singleton AppCore. The engine gets the instance that start-up
// built from create and never constructs one of its own.
class QmlAppCore : public AppCore {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppCore)
    QML_SINGLETON
public:
    explicit QmlAppCore(QObject *parent);

    static QmlAppCore *create(QQmlEngine *, QJSEngine *);
    // The core object that create hands to the engine.
    static void setInstance(QmlAppCore *core);
};
