#pragma once

#include "appcore.h"

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class QmlAppCore : public AppCore
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AppCore)
    QML_SINGLETON
public:
    explicit QmlAppCore(QObject *parent);

    static QmlAppCore *create(QQmlEngine *, QJSEngine *);
    static void setInstance(QmlAppCore *core);
};
