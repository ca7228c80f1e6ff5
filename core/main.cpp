#include "appidentity.h"
#include "cachingnetworkaccessmanagerfactory.h"
#include "qmlappcore.h"
#include "qzxing.h"
#include "qzxingimageprovider.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdlib>
#include <memory>

Q_IMPORT_QML_PLUGIN(kx3UiKitPlugin)
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
Q_IMPORT_QML_PLUGIN(kx3EffectsPlugin)
#endif

void qml_register_types_kx3App();

int main(int argc, char *argv[]) {
    // Keeps the module's type registration in the statically linked program.
    volatile auto registerAppTypes = &qml_register_types_kx3App;
    Q_UNUSED(registerAppTypes);

    // The scene graph packs small pictures into one texture atlas, by default of the window's
    // size rounded up to powers of two (8 MiB for 1280 x 776); the screen's few small pictures
    // fit one of 512 x 512.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") &&
        !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }

    // Declared in the order of creation, so that they end in the reverse order.
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    setApplicationIdentity(*app);

    auto core = std::make_unique<QmlAppCore>(nullptr);
    QmlAppCore::setInstance(core.get());

    auto networkFactory = std::make_unique<CachingNetworkAccessManagerFactory>();
    auto engine = std::make_unique<QQmlApplicationEngine>();
    QZXing::registerQMLTypes();
    engine->addImageProvider(QStringLiteral("QZXing"), new QZXingImageProvider);
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine->setNetworkAccessManagerFactory(networkFactory.get());
    // Qt 6.4 has no loadFromModule: the module's files lie under the resource prefix /qt/qml.
    engine->load(QUrl(QStringLiteral("qrc:/qt/qml/kx3App/Main.qml")));
    // The engine has printed its diagnostics; without a window there is nothing to run.
    if (engine->rootObjects().isEmpty())
        return EXIT_FAILURE;

    return app->exec();
}
