/*
 * Hosts the QML tests. Qt Quick Test calls the slots of Setup by name: once when the application
 * object exists, then for a new engine before it loads a test, and at the end for cleanup, so
 * identity, core object and types are ready before any QML needs them.
 */
#include "appidentity.h"
#include "qmlappcore.h"
#include "qzxing.h"
#include "qzxingimageprovider.h"
#include "testhttpserver.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(kx3UiKitPlugin)
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
Q_IMPORT_QML_PLUGIN(kx3EffectsPlugin)
#endif

void qml_register_types_kx3App();

// Builds the program's own core object, so that AppCore in the tests is the real singleton.
class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        // The function is not called here. The volatile keeps the reference from being optimised
        // away, so the linker has to include the module's type registration.
        volatile auto registerAppTypes = &qml_register_types_kx3App;
        Q_UNUSED(registerAppTypes);
        setApplicationIdentity(*QCoreApplication::instance());
        m_core = new QmlAppCore(nullptr);
        QmlAppCore::setInstance(m_core);
        QZXing::registerQMLTypes();
        qmlRegisterType<TestHttpServer>("kx3.test", 1, 0, "TestHttpServer");
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        // The engine takes ownership of the provider, so each engine needs its own.
        engine->addImageProvider(QStringLiteral("QZXing"), new QZXingImageProvider);
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    }
    void cleanupTestCase() {
        delete m_core;
        m_core = nullptr;
    }

private:
    QmlAppCore *m_core = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(kx3, Setup)

#include "main.moc"
