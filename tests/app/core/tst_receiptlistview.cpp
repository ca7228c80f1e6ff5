// The receipt list on a window, fed by the real model: orders and disconnections that come
// while the list is still building its rows leave no warning behind.
#include "receiptitemmodel.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(kx3UiKitPlugin)
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
Q_IMPORT_QML_PLUGIN(kx3EffectsPlugin)
#endif

void qml_register_types_kx3App();

namespace {

QJsonArray lines(int count, int marker) {
    QJsonArray array;
    for (int i = 0; i < count; ++i) {
        array.append(QJsonObject{
            {"uuid", QStringLiteral("l-%1-%2").arg(marker).arg(i)},
            {"menu_name", QStringLiteral("Позиция %1-%2").arg(marker).arg(i)},
            {"recipe_name", i % 3 == 0 ? QStringLiteral("большой") : QString()},
            {"quantity", 1 + i % 3},
            {"menu_price", 10000 + i},
            {"discount_amount", i % 2 * 100},
            {"total", 10000 + i},
            {"receipt_item_recipe_changes",
             i % 4 == 0 ? QJsonArray{QJsonObject{{"nomenclature", "Сироп"}, {"quantity", 1}}}
                        : QJsonArray()}});
    }
    return array;
}

// Builds asynchronous rows only when told, so that a change can land while one is pending.
class HeldIncubation : public QQmlIncubationController {
public:
    void release() { incubateFor(1000); }
};

} // namespace

class TestReceiptListView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        volatile auto registerAppTypes = &qml_register_types_kx3App;
        Q_UNUSED(registerAppTypes);
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport kx3App\n"
                          "Window { width: 428; height: 656; visible: true\n"
                          "  ReceiptItemsWidget { objectName: \"widget\"; anchors.fill: parent } }",
                          QUrl(QStringLiteral("qrc:/tst_receiptlistview/Test.qml")));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QQuickItem *widget = m_window->findChild<QQuickItem *>(QStringLiteral("widget"));
        QVERIFY(widget);
        widget->setProperty("receiptItemsModel", QVariant::fromValue<QObject *>(&m_model));
        m_list = widget->findChild<QQuickItem *>(QStringLiteral("itemsView"));
        QVERIFY(m_list);
    }

    void cleanupTestCase() { m_window.reset(); }

    void init() {
        m_engine.setIncubationController(m_window->incubationController());
        m_model.clear();
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    }

    // The row below the list's edge that an asynchronous build would still be making when
    // the receipt changes.
    void changeWhileARowBelowWouldBeBuilt_data() {
        QTest::addColumn<int>("nextCount");
        QTest::newRow("disconnection") << 0;
        QTest::newRow("shorter order") << 12;
        QTest::newRow("longer order") << 50;
    }
    void changeWhileARowBelowWouldBeBuilt() {
        QFETCH(int, nextCount);
        HeldIncubation held;
        m_engine.setIncubationController(&held);
        m_model.update(lines(40, 1));
        QTRY_COMPARE(m_list->property("count").toInt(), 40);
        QTest::qWait(50);
        // The guest flicks the list: rows come into view, and the list would build the rows
        // beyond its edge a moment later.
        m_list->setProperty("contentY", 700);
        QTest::qWait(300);
        if (nextCount == 0)
            m_model.clear();
        else
            m_model.update(lines(nextCount, 2));
        QTRY_COMPARE(m_list->property("count").toInt(), nextCount);
        held.release();
        QTest::qWait(50);
        m_engine.setIncubationController(m_window->incubationController());

        QCOMPARE(held.incubatingObjectCount(), 0);
        // Only lines of the new receipt are on the list.
        if (nextCount > 0) {
            const auto rows = m_list->property("contentItem").value<QQuickItem *>()->childItems();
            QStringList titles;
            for (const QQuickItem *row : rows) {
                const QString title = row->property("menuName").toString();
                if (!title.isEmpty() && row->isVisible())
                    titles << title;
            }
            QVERIFY(!titles.isEmpty());
            QVERIFY2(!titles.join(' ').contains(QStringLiteral("Позиция 1-")),
                     qPrintable(titles.join(", ")));
        }
    }

    // Long receipts fill the list beyond its height, where it builds rows a few at a time
    // between frames; a new order or a disconnection lands at any moment of that.
    void changesWhileRowsAreBuilt() {
        QRandomGenerator random(25);
        for (int order = 0; order < 100; ++order) {
            const int count = 10 + int(random.bounded(60));
            m_model.update(lines(count, order));
            QTRY_COMPARE(m_list->property("count").toInt(), count);
            m_list->setProperty("contentY", int(random.bounded(count * 40)));
            QTest::qWait(int(random.bounded(40)));
            if (random.bounded(2) == 0) {
                m_model.clear();
                QCOMPARE(m_list->property("count").toInt(), 0);
                QTest::qWait(int(random.bounded(20)));
            }
        }
        m_model.clear();
        QTest::qWait(100);
        m_list->setProperty("contentY", 0);
    }

private:
    QQmlEngine m_engine;
    ReceiptItemModel m_model;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_list = nullptr;
};

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    TestReceiptListView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_receiptlistview.moc"
