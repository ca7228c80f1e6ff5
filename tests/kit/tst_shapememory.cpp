#include "residentmemory.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// The kit's drawn shapes live in rows, cards and tips that come and go all day: creating and
// destroying one, each shown for a frame, must not leave memory behind.
class tst_ShapeMemory : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void createAndDestroy_data();
    void createAndDestroy();

private:
    bool renderFrame();
    bool cycle(QQmlComponent &component);
    qint64 settledResidentKiB();

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

void tst_ShapeMemory::initTestCase() {
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(400, 400);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_ShapeMemory::createAndDestroy_data() {
    QTest::addColumn<QByteArray>("qml");
    QTest::newRow("KXWaiter") << QByteArray("KXWaiter { width: 60; height: 60 }");
    QTest::newRow("RoundedRectangle") << QByteArray(
        "RoundedRectangle { width: 120; height: 120; color: 'red'; borderColor: 'blue'; "
        "borderWidth: 1; topRightRadius: 12; bottomRightRadius: 12; bottomLeftRadius: 12 }");
    QTest::newRow("KXToolTip") << QByteArray("Item { KXToolTip { text: 'Hint'; visible: true } }");
    QTest::newRow("notification card")
        << QByteArray("NotifyView { height: 200; model: ListModel { "
                      "ListElement { type: 'error'; text: 'Message'; date: '12:00' } } }");
    QTest::newRow("settings option row, loading") << QByteArray(
        "DeviceSettingsDelegate { width: 400; height: 60; title: 'Port'; fieldType: 'QString'; "
        "fieldOptions: ['COM1', 'COM2']; body: 'COM1'; isLoading: true }");
}

void tst_ShapeMemory::createAndDestroy() {
    QFETCH(QByteArray, qml);
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nimport kx3UiKit\n" + qml, QUrl());
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));

    // The first rounds fill caches (glyphs, pictures, shaders) that stay by design.
    for (int i = 0; i < 50; ++i)
        QVERIFY(cycle(component));
    const qint64 before = settledResidentKiB();
    constexpr int cycles = 1000;
    for (int i = 0; i < cycles; ++i)
        QVERIFY(cycle(component));
    const qint64 grown = settledResidentKiB() - before;

    qInfo("%s: %lld KiB over %d cycles, %.1f KiB a cycle", QTest::currentDataTag(), grown, cycles,
          double(grown) / cycles);
    QVERIFY2(before > 0, "no resident memory figure");
    QVERIFY2(grown < 10 * 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(grown)));
}

// Requests a frame and waits until it has been shown.
bool tst_ShapeMemory::renderFrame() {
    QSignalSpy swapped(m_window.get(), &QQuickWindow::frameSwapped);
    m_window->update();
    return swapped.wait(2000);
}

// One object from `component` in the window for a frame; the next frame goes without it.
bool tst_ShapeMemory::cycle(QQmlComponent &component) {
    std::unique_ptr<QObject> object(component.beginCreate(m_engine.rootContext()));
    auto *item = qobject_cast<QQuickItem *>(object.get());
    if (!item)
        return false;
    item->setParentItem(m_window->contentItem());
    component.completeCreate();
    return renderFrame();
}

qint64 tst_ShapeMemory::settledResidentKiB() {
    m_engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    renderFrame();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    return residentKiB();
}

QTEST_MAIN(tst_ShapeMemory)

#include "tst_shapememory.moc"
