/*
 * Checks the QML type DeviceRows from C++, with two QStandardItemModels set as its local and
 * remote properties. For each test init builds a fresh DeviceRows holding local rows a, b, c
 * followed by remote rows x, y, and attaches Qt's model tester to it. The tests then change,
 * replace or delete a source and compare the joined rows, the counts and the emitted signals.
 * Roles are looked up by name, since both sources and the joined model may number them
 * differently.
 */
#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

// The rows of the device lists' two models as one model, as a host's C++ models feed it: the
// two models number their roles differently, and change, reset, re-sort and go away.
class tst_DeviceRows : public QObject {
    Q_OBJECT

private slots:
    void init();
    void rowsOfBothModelsByRoleName();
    void changesReachTheirRows_data();
    void changesReachTheirRows();
    void resetAndSortOfOneModel();
    void aModelThatGoes();

private:
    QVariant value(int row, const QByteArray &role) const;
    static QStandardItemModel *model(const QStringList &names, int firstRole, QObject *parent);

    // Declared first and so destroyed last: m_rows is an object of this engine and has to go
    // before it.
    QQmlEngine m_engine;
    std::unique_ptr<QAbstractItemModel> m_rows;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    // Both sources are children of m_rows and are deleted with it; these pointers are valid only
    // until then, or until a test deletes the model itself.
    QStandardItemModel *m_local = nullptr;
    QStandardItemModel *m_remote = nullptr;
};

// A model of one column whose rows have `name` and `uuid` (and `isOnline` in the second
// model), their role numbers starting at firstRole.
QStandardItemModel *tst_DeviceRows::model(const QStringList &names, int firstRole,
                                          QObject *parent) {
    auto *model = new QStandardItemModel(parent);
    // The first role number alone decides the kind of model. Qt::UserRole gives a local one;
    // Qt::UserRole + 40 gives a remote one with name at +40, uuid at +41 and isOnline at +42.
    const bool remote = firstRole != Qt::UserRole;
    QHash<int, QByteArray> roles{{firstRole, "name"}, {firstRole + 1, "uuid"}};
    if (remote)
        roles.insert(firstRole + 2, "isOnline");
    model->setItemRoleNames(roles);
    for (const QString &name : names) {
        auto *item = new QStandardItem;
        item->setData(name, firstRole);
        // The prefix keeps uuids apart between the models: a becomes l-a, x becomes r-x.
        item->setData(QString(name).prepend(remote ? "r-" : "l-"), firstRole + 1);
        if (remote)
            item->setData(true, firstRole + 2);
        model->appendRow(item);
    }
    return model;
}

void tst_DeviceRows::init() {
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&m_engine);
    component.setData("import kx3UiKit\nDeviceRows {}", QUrl());
    // A failed create leaves m_rows null, which the next line reports with the QML errors before
    // anything uses it.
    m_rows.reset(qobject_cast<QAbstractItemModel *>(component.create()));
    QVERIFY2(m_rows, qPrintable(component.errorString()));
    m_local = model({"a", "b", "c"}, Qt::UserRole, m_rows.get());
    m_remote = model({"x", "y"}, Qt::UserRole + 40, m_rows.get());
    m_rows->setProperty("local", QVariant::fromValue<QObject *>(m_local));
    m_rows->setProperty("remote", QVariant::fromValue<QObject *>(m_remote));
    // From here on the tester checks each signal of m_rows against its rows and fails the running
    // test on a mismatch, even where the test compares nothing itself.
    m_tester = std::make_unique<QAbstractItemModelTester>(
        m_rows.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

QVariant tst_DeviceRows::value(int row, const QByteArray &role) const {
    // A role name that m_rows doesn't know becomes -1.
    return m_rows->data(m_rows->index(row, 0), m_rows->roleNames().key(role, -1));
}

void tst_DeviceRows::rowsOfBothModelsByRoleName() {
    QCOMPARE(m_rows->rowCount(), 5);
    QCOMPARE(m_rows->property("localCount").toInt(), 3);
    QCOMPARE(m_rows->property("remoteCount").toInt(), 2);
    const QStringList uuids{"l-a", "l-b", "l-c", "r-x", "r-y"};
    for (int row = 0; row < 5; ++row) {
        QCOMPARE(value(row, "uuid").toString(), uuids[row]);
        // Local rows take 0 to 2, so the remote ones start at 3.
        QCOMPARE(value(row, "remoteRow").toBool(), row >= 3);
    }
    QCOMPARE(value(4, "isOnline").toBool(), true);
    // The joined model knows isOnline from the remote side, yet a local row must give an invalid
    // value for it, not false.
    QVERIFY(!value(0, "isOnline").isValid());
}

void tst_DeviceRows::changesReachTheirRows_data() {
    QTest::addColumn<bool>("remote");
    QTest::addColumn<int>("sourceRow");
    QTest::addColumn<int>("row");
    QTest::newRow("local") << false << 1 << 1;
    // Remote row 1 comes after three local rows: 3 + 1 = 4.
    QTest::newRow("remote") << true << 1 << 4;
}

void tst_DeviceRows::changesReachTheirRows() {
    QFETCH(bool, remote);
    QFETCH(int, sourceRow);
    QFETCH(int, row);
    QStandardItemModel *source = remote ? m_remote : m_local;
    const int nameRole = remote ? Qt::UserRole + 40 : Qt::UserRole;
    QSignalSpy changed(m_rows.get(), &QAbstractItemModel::dataChanged);
    source->item(sourceRow)->setData(QStringLiteral("renamed"), nameRole);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toModelIndex().row(), row);
    // The signal must carry the joined model's own number for name, not nameRole, which means
    // something only in the source.
    QCOMPARE(changed[0][2].value<QList<int>>(), QList<int>{m_rows->roleNames().key("name")});
    QCOMPARE(value(row, "name").toString(), QStringLiteral("renamed"));

    // Rows inserted into and removed from one model come in its place.
    source->insertRow(0, new QStandardItem);
    // The new row goes in front of its own model's rows, so the renamed row moves down by one:
    // from 1 to 2 for local, from 4 to 5 for remote.
    QCOMPARE(m_rows->rowCount(), 6);
    QCOMPARE(value(row + 1, "name").toString(), QStringLiteral("renamed"));
    // Takes out the new row and the source's original first row. The renamed row is then the first
    // of its model: joined row 0 for local, and 3 for remote, after the three local rows.
    source->removeRows(0, 2);
    QCOMPARE(m_rows->rowCount(), 4);
    QCOMPARE(value(remote ? 3 : 0, "name").toString(), QStringLiteral("renamed"));
    QCOMPARE(m_rows->property(remote ? "remoteCount" : "localCount").toInt(), remote ? 1 : 2);
}

void tst_DeviceRows::resetAndSortOfOneModel() {
    QSortFilterProxyModel sorted;
    sorted.setSourceModel(m_local);
    sorted.setSortRole(Qt::UserRole);
    m_rows->setProperty("local", QVariant::fromValue<QObject *>(&sorted));
    // The order becomes c, b, a within the local part alone; x stays at row 3.
    sorted.sort(0, Qt::DescendingOrder);
    QCOMPARE(value(0, "name").toString(), QStringLiteral("c"));
    QCOMPARE(value(3, "name").toString(), QStringLiteral("x"));
    // The spy starts after the swap and the sort, so it counts only the reset caused by clear().
    QSignalSpy reset(m_rows.get(), &QAbstractItemModel::modelReset);
    m_remote->clear();
    QCOMPARE(reset.size(), 1);
    QCOMPARE(m_rows->rowCount(), 3);
    QCOMPARE(m_rows->property("remoteCount").toInt(), 0);
}

void tst_DeviceRows::aModelThatGoes() {
    // Deleting a child also takes it off its parent's list, so m_rows won't delete it again.
    // m_local dangles until the next init and must not be used below.
    delete m_local;
    QCOMPARE(m_rows->rowCount(), 2);
    QCOMPARE(value(0, "uuid").toString(), QStringLiteral("r-x"));
    QCOMPARE(m_rows->property("localCount").toInt(), 0);
}

QTEST_MAIN(tst_DeviceRows)
#include "tst_devicerows.moc"
