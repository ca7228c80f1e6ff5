#include "qmlappcore.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(kx3UiKitPlugin)

void qml_register_types_kx3App();

int main(int argc, char *argv[])
{
    // Keeps the module's type registration in the statically linked program.
    volatile auto registerAppTypes = &qml_register_types_kx3App;
    Q_UNUSED(registerAppTypes);

    auto *app = new QGuiApplication(argc, argv);
    auto *core = new QmlAppCore(nullptr);
    QmlAppCore::setInstance(core);
    auto *engine = new QQmlApplicationEngine;
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine->load(QUrl(QStringLiteral("qrc:/qt/qml/kx3App/Main.qml")));
    const int result = app->exec();
    delete engine;
    delete core;
    delete app;
    return result;
}
