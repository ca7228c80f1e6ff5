/*
 * Checks a fresh AppEnv, mostly by property name through Qt's meta-object system, and the slots
 * that IService declares. initTestCase() runs before the test functions and sets the version data
 * that versionStrings() expects back. Tests that need an AppEnv build their own, so no state
 * passes between them; the property table is checked on the static meta object without an
 * instance.
 */
#include "appenv.h"
#include "iservice.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QTest>

class TestAppEnv : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void versionStrings();
    void startValues();
    void propertiesAreReadOnly_data();
    void propertiesAreReadOnly();
    void objectPropertiesGiveTheMembers();
    void serviceInterface();
};

// The long version string joins both values, "1.2.0" and "66", to "1.2.0-66-stable", while the
// short one is the application version alone. The version code is a dynamic property of the
// application object, so a misspelt name would not fail here but in versionStrings().
void TestAppEnv::initTestCase() {
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.0"));
    qApp->setProperty("VERSION_CODE", QStringLiteral("66"));
}

void TestAppEnv::versionStrings() {
    AppEnv env;
    QCOMPARE(env.property("longVersionString").toString(), QStringLiteral("1.2.0-66-stable"));
    QCOMPARE(env.property("shortVersionString").toString(), QStringLiteral("1.2.0"));
}

void TestAppEnv::startValues() {
    AppEnv env;
    QCOMPARE(env.property("useFullScreen").toBool(), false);
    QVERIFY(env.property("promoImagesToShow").toList().isEmpty());
    QVERIFY(env.property("logo").toString().isEmpty());
    QCOMPARE(env.receiptItemModel.rowCount(), 0);
    QVERIFY(env.promoImageModel.items().isEmpty());
    QCOMPARE(env.order.totalAmount, 0.0);
    QVERIFY(env.client.uuid.isEmpty());
}

// One row for each checked property. An empty notify name means that the property has no notify
// signal, which fits the constant model pointer: the model reports its changes through its own
// signals.
void TestAppEnv::propertiesAreReadOnly_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("notify");
    QTest::addColumn<bool>("constant");

    QTest::newRow("receiptItemModel") << QByteArray("receiptItemModel") << QByteArray() << true;
    QTest::newRow("order") << QByteArray("order") << QByteArray("orderChanged") << false;
    QTest::newRow("client") << QByteArray("client") << QByteArray("clientChanged") << false;
    QTest::newRow("useFullScreen")
        << QByteArray("useFullScreen") << QByteArray("useFullScreenChanged") << false;
    QTest::newRow("promoImagesToShow")
        << QByteArray("promoImagesToShow") << QByteArray("promoImagesToShowChanged") << false;
    QTest::newRow("logo") << QByteArray("logo") << QByteArray("logoChanged") << false;
    QTest::newRow("shortVersionString")
        << QByteArray("shortVersionString") << QByteArray("shortVersionStringChanged") << false;
    QTest::newRow("longVersionString")
        << QByteArray("longVersionString") << QByteArray("longVersionStringChanged") << false;
}

void TestAppEnv::propertiesAreReadOnly() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, notify);
    QFETCH(bool, constant);
    // An unknown name gives index -1 and with it an invalid property, so a renamed or removed
    // property fails at isValid() below.
    const QMetaObject &meta = AppEnv::staticMetaObject;
    const QMetaProperty property = meta.property(meta.indexOfProperty(name));

    QVERIFY(property.isValid());
    QVERIFY(!property.isWritable());
    QCOMPARE(property.isConstant(), constant);
    // Without a notify signal the returned method is invalid and its name empty, which matches the
    // empty column.
    QCOMPARE(property.notifySignal().name(), notify);
}

void TestAppEnv::objectPropertiesGiveTheMembers() {
    AppEnv env;
    // These compare addresses: the properties must hand out the members themselves, so that a
    // reader sees the same objects that C++ code changes.
    QCOMPARE(env.property("order").value<Order *>(), &env.order);
    QCOMPARE(env.property("client").value<Client *>(), &env.client);
    QCOMPARE(env.property("receiptItemModel").value<ReceiptItemModel *>(), &env.receiptItemModel);
}

void TestAppEnv::serviceInterface() {
    const QMetaObject &meta = IService::staticMetaObject;
    // methodOffset() skips inherited methods, so 2 counts what IService itself declares. The
    // methods are looked up by position: swapping run and stop breaks the test, and so does adding
    // a signal, since moc lists signals before slots.
    QCOMPARE(meta.methodCount() - meta.methodOffset(), 2);
    QCOMPARE(meta.method(meta.methodOffset()).name(), QByteArray("run"));
    QCOMPARE(meta.method(meta.methodOffset() + 1).name(), QByteArray("stop"));
    QCOMPARE(meta.method(meta.methodOffset()).methodType(), QMetaMethod::Slot);
}

// This main creates a QCoreApplication, which qApp in initTestCase() needs, and works without a
// display.
QTEST_GUILESS_MAIN(TestAppEnv)
#include "tst_appenv.moc"
