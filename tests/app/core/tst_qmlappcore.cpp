/*
 * Checks how QML sees the C++ core through the AppCore singleton of the kx3App module. One core is
 * built before the first test and registered as the instance; the tests then load small QML
 * snippets in new engines and compare the objects they reach with those of that core. Further
 * tests cover ownership, the demo, the type names closed to QML and the module's file list. The
 * core is shared and keeps its state from one test to the next, so the order of the tests matters.
 */
#include "appidentity.h"
#include "qmlappcore.h"

#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <type_traits>

void qml_register_types_kx3App();

// QML gets the core object only from the singleton factory.
static_assert(!std::is_default_constructible_v<QmlAppCore>);

namespace {

// Each call gives an engine with no cached types or singletons, so nothing carries over from an
// earlier test except the core.
std::unique_ptr<QQmlEngine> makeEngine() {
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    return engine;
}

// Compiles and instantiates a snippet, replacing the contents of errors on every call. The result
// is null on failure. The engine must outlive the returned object, which the tests ensure by
// declaring the engine first.
std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &qml, QString *errors) {
    QQmlComponent component(&engine);
    // The URL is only the base for relative names and error messages; the source comes from the
    // byte array.
    component.setData(qml, QUrl(QStringLiteral("qrc:/tst_qmlappcore/Test.qml")));
    *errors = component.errorString();
    if (component.isError())
        return nullptr;
    // An object created without a parent belongs to the caller, hence the unique_ptr.
    std::unique_ptr<QObject> object(component.create());
    *errors += component.errorString();
    return object;
}

// The bindings are evaluated while the object is created. Afterwards the C++ side reads the
// properties and compares pointers, so a copy or a second instance would be noticed.
const QByteArray readsTheCore = R"(
import QtQml
import kx3App
QtObject {
    property QtObject core: AppCore
    property QtObject env: AppCore.appEnv
    property QtObject network: AppCore.networkService
    property QtObject order: AppCore.appEnv.order
    property QtObject client: AppCore.appEnv.client
    property QtObject receipt: AppCore.appEnv.receiptItemModel
    property real totalAmount: AppCore.appEnv.order.totalAmount
    property string longVersion: AppCore.appEnv.longVersionString
    property string shortVersion: AppCore.appEnv.shortVersionString
    property int rows: AppCore.appEnv.receiptItemModel.rowCount()
}
)";

} // namespace

class TestQmlAppCore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Taking the address through a volatile variable makes a reference that the compiler may
        // not drop, so the linker has to bring in the module's type registration.
        volatile auto registerAppTypes = &qml_register_types_kx3App;
        Q_UNUSED(registerAppTypes);
        setApplicationIdentity(*QCoreApplication::instance());
        m_core = std::make_unique<QmlAppCore>(nullptr);
        // Must come before the first engine asks for AppCore. Only a raw pointer is passed;
        // ownership stays with m_core.
        QmlAppCore::setInstance(m_core.get());
        // A second core would fail to listen on the port that the first one holds.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("cannot listen")));
    }
    // Destroys the core while the application object still exists.
    void cleanupTestCase() { m_core.reset(); }

    void singletonIsTheCoreStartUpBuilt() {
        auto engine = makeEngine();
        QString errors;
        const auto view = create(*engine, readsTheCore, &errors);
        QVERIFY2(view, qPrintable(errors));
        AppEnv *env = m_core->getAppEnv();
        QCOMPARE(view->property("core").value<QObject *>(), m_core.get());
        QCOMPARE(view->property("env").value<QObject *>(), env);
        QCOMPARE(view->property("network").value<QObject *>(), m_core->getNetworkService());
        QCOMPARE(view->property("order").value<QObject *>(), &env->order);
        QCOMPARE(view->property("client").value<QObject *>(), &env->client);
        QCOMPARE(view->property("receipt").value<QObject *>(), &env->receiptItemModel);
        // Zero total and zero rows hold only for an untouched core. This test therefore has to run
        // before viewsCanPlayTheDemo, which fills the receipt of the same core.
        QCOMPARE(view->property("totalAmount").toDouble(), 0.0);
        QCOMPARE(view->property("longVersion").toString(), QStringLiteral("1.2.0-66-stable"));
        QCOMPARE(view->property("shortVersion").toString(), QStringLiteral("1.2.0"));
        QCOMPARE(view->property("rows").toInt(), 0);
    }

    // Both engines are alive at once, so the second must accept a core that is already in use by
    // the first.
    void everyEngineGetsTheSameCore() {
        auto first = makeEngine();
        auto second = makeEngine();
        QString errors;
        const auto a = create(*first, readsTheCore, &errors);
        QVERIFY2(a, qPrintable(errors));
        const auto b = create(*second, readsTheCore, &errors);
        QVERIFY2(b, qPrintable(errors));
        QCOMPARE(a->property("core").value<QObject *>(), m_core.get());
        QCOMPARE(b->property("core").value<QObject *>(), m_core.get());
    }

    void engineNeverDeletesTheCore() {
        // QPointer turns null when its object is destroyed, which makes a deletion visible at the
        // end of the test.
        QPointer<QObject> core = m_core.get();
        {
            auto engine = makeEngine();
            QString errors;
            auto view = create(*engine, readsTheCore, &errors);
            QVERIFY2(view, qPrintable(errors));
            QCOMPARE(QQmlEngine::objectOwnership(m_core.get()), QQmlEngine::CppOwnership);
            // With the view gone, nothing in QML refers to the core any more, so the collection
            // has every chance to delete it. The engine itself goes at the end of the block.
            view.reset();
            engine->collectGarbage();
        }
        // Deletions requested through deleteLater() wait for an event loop, and none is running
        // here. Without this call a pending one would go unseen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(core);
    }

    void viewsCanPlayTheDemo() {
        auto engine = makeEngine();
        QString errors;
        // The handler stores the row count at the moment the client changes, so rows shows what a
        // view would read on that signal. The demo starts only once the object is complete.
        const auto view = create(*engine, R"(
import QtQml
import kx3App
QtObject {
    property int rows: 0
    property Connections updates: Connections {
        target: AppCore.appEnv
        function onClientChanged() { rows = AppCore.appEnv.receiptItemModel.rowCount() }
    }
    Component.onCompleted: AppCore.networkService.startDemo()
}
)",
                                 &errors);
        QVERIFY2(view, qPrintable(errors));
        // Runs the event loop and retries until four rows are seen or the time limit is reached.
        QTRY_COMPARE(view->property("rows").toInt(), 4);
    }

    void coreTypesCannotBeCreatedByName_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("error");
        // AppCore is a known name but a singleton, so its error differs from that of the other
        // types, whose names QML must not know at all.
        QTest::newRow("singleton AppCore") << "AppCore"
                                           << "Element is not creatable";
        for (const char *type : {"AppEnv", "Client", "IService", "NetworkService", "Order",
                                 "PromoImageModel", "ReceiptItemModel", "QmlAppCore", "EnvService",
                                 "PromoImageService", "MinuteTimer", "TerminalMessageHandler"}) {
            QTest::newRow(type) << QString::fromLatin1(type)
                                << QString::fromLatin1(type) + QStringLiteral(" is not a type");
        }
    }
    void coreTypesCannotBeCreatedByName() {
        QFETCH(QString, type);
        QFETCH(QString, error);
        auto engine = makeEngine();
        QString errors;
        const auto object =
            create(*engine, "import QtQml\nimport kx3App\n" + type.toLatin1() + " {}\n", &errors);
        QVERIFY(!object);
        // Looks for a part of the text, since the full message also carries the URL and position.
        QVERIFY2(errors.contains(error), qPrintable(errors));
    }

    void moduleListsExactlyItsTenFiles() {
        // QFile wants the ":/" form of a resource path, whereas the engine's import paths use
        // "qrc:/".
        QFile qmldir(QStringLiteral(":/qt/qml/kx3App/qmldir"));
        QVERIFY(qmldir.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines =
            QString::fromUtf8(qmldir.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Compared line by line and in order: three header lines, then ten entries. Adding, moving
        // or renaming a QML file of the module means changing this list too.
        const QStringList expected{
            "module kx3App",
            "typeinfo appkx3App.qmltypes",
            "prefer :/qt/qml/kx3App/",
            "Main 1.0 Main.qml",
            "ItemViewDelegate 1.0 KXUI/Entities/ItemViewDelegate.qml",
            "PaymentDialog 1.0 KXUI/Entities/PaymentDialog.qml",
            "PromoImages 1.0 KXUI/Entities/PromoImages.qml",
            "QRPaymentDialog 1.0 KXUI/Entities/QRPaymentDialog.qml",
            "ClientInfoView 1.0 KXUI/Features/ClientInfoView.qml",
            "singleton Utils 1.0 KXUI/Shared/Utils.qml",
            "KXWaitingDialog 1.0 KXUI/UIKit/KXWaitingDialog.qml",
            "OrderPriceWidget 1.0 KXUI/Widgets/OrderPriceWidget.qml",
            "ReceiptItemsWidget 1.0 KXUI/Widgets/ReceiptItemsWidget.qml",
        };
        QCOMPARE(lines, expected);
    }

private:
    // The sole owner of the core that every engine shares.
    std::unique_ptr<QmlAppCore> m_core;
};

int main(int argc, char *argv[]) {
    // Declared before the test object and so destroyed after it.
    QGuiApplication app(argc, argv);
    TestQmlAppCore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qmlappcore.moc"
