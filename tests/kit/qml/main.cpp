#include "testhttpserver.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(kx3UiKitPlugin)
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
Q_IMPORT_QML_PLUGIN(kx3EffectsPlugin)
#endif

// The kit's own runner: the kit alone, as a host application links it, without the order screen.
class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        qmlRegisterType<TestHttpServer>("kx3.test", 1, 0, "TestHttpServer");
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(kx3kit, Setup)

#include "main.moc"
