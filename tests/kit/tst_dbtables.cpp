/*
 * Gives the QML tests in dbtables/ a real SQLite database through the context property sqlFixture.
 * The fixture opens a file in a temporary directory, fills tables on request and hands out Qt SQL
 * models over them. Setup builds one fixture when the first QML engine appears and offers the same
 * one to each later engine, so tables and the text table counter outlive a single engine. Failures
 * reach QML as false, an empty string, -1 or an error entry, except that a database that won't
 * open ends the program.
 */
#include "residentmemory.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

// The hosts' side of the kit's database views, for the QML tests in dbtables/: an SQLite
// database created by the test, Qt SQL models over it, and the console's query runner.
class SqlFixture : public QObject {
    Q_OBJECT
public:
    explicit SqlFixture(QObject *parent = nullptr) : QObject(parent) {
        // The connection has a name and is therefore not Qt's default one: every query and model
        // below must be given m_db, or it would look for a default connection that isn't set up
        // here.
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        m_db.setDatabaseName(m_dir.filePath(QStringLiteral("test.sqlite")));
        if (!m_db.open())
            qFatal("Cannot open the test database: %s", qPrintable(m_db.lastError().text()));
    }

    // A table `name` with `rows` rows: id 1..rows, title "row <id>", payload and amount.
    Q_INVOKABLE bool createTable(const QString &name, int rows) {
        // SQL can't bind an identifier, so the table name is pasted into the text, while the row
        // values are bound. The DROP lets a test call this again with the same name and another
        // row count.
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(name))
            || !query.exec(QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, title TEXT, "
                                          "payload TEXT, amount REAL)").arg(name)))
            return false;
        // One transaction around all inserts spares SQLite a commit per row, which would make
        // large tables very slow to fill.
        m_db.transaction();
        query.prepare(QStringLiteral("INSERT INTO %1 (id, title, payload, amount) VALUES (?, ?, ?, ?)")
                          .arg(name));
        // Values bind by position, in the order of the column list. Row 3 becomes id 3, "row 3",
        // {"id": 3} and 0.75; dividing by 4.0 keeps the fractions exact in binary.
        for (int id = 1; id <= rows; ++id) {
            query.addBindValue(id);
            query.addBindValue(QStringLiteral("row %1").arg(id));
            query.addBindValue(QStringLiteral("{\"id\": %1}").arg(id));
            query.addBindValue(id / 4.0);
            if (!query.exec()) {
                m_db.rollback();
                return false;
            }
        }
        return m_db.commit();
    }

    // A new one-column table holding the given texts in order; returns its name, empty on failure.
    // Each call makes its own table: models still open on an earlier one keep it locked.
    Q_INVOKABLE QString createTextTable(const QStringList &values) {
        // The counter goes up before use and stays up after a failure, so the first table is
        // texts1 and no name is tried twice.
        const QString name = QStringLiteral("texts%1").arg(++m_textTables);
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("CREATE TABLE %1 (pos INTEGER PRIMARY KEY, value TEXT)").arg(name)))
            return QString();
        // pos is left out of the insert: as an INTEGER PRIMARY KEY, SQLite fills it with 1, 2, 3
        // and so on, which records the order of the list.
        query.prepare(QStringLiteral("INSERT INTO %1 (value) VALUES (?)").arg(name));
        for (const QString &value : values) {
            query.addBindValue(value);
            if (!query.exec())
                return QString();
        }
        return name;
    }

    Q_INVOKABLE QStringList tableNames() const { return m_db.tables(); }

    // The model has no parent, so the QML engine takes ownership of it when this call returns it.
    // A statement that fails still gives a model, with the reason in its lastError.
    Q_INVOKABLE QObject *queryModel(const QString &sql) {
        auto *model = new QSqlQueryModel;
        model->setQuery(sql, m_db);
        return model;
    }

    Q_INVOKABLE QObject *tableModel(const QString &table) {
        auto *model = new QSqlTableModel(nullptr, m_db);
        model->setTable(table);
        model->select();
        return model;
    }

    // SQLite can't tell the size of a result in advance, so Qt's SQL models load rows in batches
    // and rowCount covers just the loaded ones. This loop loads the rest; an object that isn't an
    // item model is ignored.
    Q_INVOKABLE void fetchAll(QObject *object) {
        if (auto *model = qobject_cast<QAbstractItemModel *>(object)) {
            while (model->canFetchMore(QModelIndex()))
                model->fetchMore(QModelIndex());
        }
    }

    Q_INVOKABLE int rowCount(QObject *object) const {
        auto *model = qobject_cast<QAbstractItemModel *>(object);
        // -1 sets a null or foreign object apart from a model with 0 rows.
        return model ? model->rowCount() : -1;
    }

    Q_INVOKABLE QStringList columnNames(QObject *object) const {
        QStringList names;
        if (auto *model = qobject_cast<QAbstractItemModel *>(object)) {
            for (int column = 0; column < model->columnCount(); ++column)
                names << model->headerData(column, Qt::Horizontal).toString();
        }
        return names;
    }

    // What a console host does with needExecuteQuery: run the text, report the outcome.
    Q_INVOKABLE QVariantMap run(const QString &sql) {
        auto *model = new QSqlQueryModel;
        model->setQuery(sql, m_db);
        QVariantMap outcome;
        // The model is kept only on success. A SELECT that finds no rows is a success too and
        // still reports its columns.
        if (model->lastError().isValid()) {
            outcome.insert(QStringLiteral("ok"), false);
            outcome.insert(QStringLiteral("error"), model->lastError().text());
            delete model;
            return outcome;
        }
        outcome.insert(QStringLiteral("ok"), true);
        outcome.insert(QStringLiteral("columns"), columnNames(model));
        outcome.insert(QStringLiteral("model"), QVariant::fromValue<QObject *>(model));
        return outcome;
    }

    Q_INVOKABLE int count(const QString &table) const {
        QSqlQuery query(m_db);
        // A missing table gives -1, an empty one 0.
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) || !query.next())
            return -1;
        return query.value(0).toInt();
    }

    // Resident memory of the process in KiB.
    Q_INVOKABLE double residentKb() const { return double(residentKiB()); }

private:
    // Declared before m_db because the constructor needs its path to name the database file; the
    // directory is also removed only after m_db is destroyed.
    QTemporaryDir m_dir;
    QSqlDatabase m_db;
    int m_textTables = 0;
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine) {
        // The fixture waits for this call because Setup itself is built in main before an
        // application object exists, and Qt's SQL drivers need one.
        if (!m_fixture)
            m_fixture = std::make_unique<SqlFixture>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("sqlFixture"), m_fixture.get());
    }

private:
    std::unique_ptr<SqlFixture> m_fixture;
};

int main(int argc, char **argv) {
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "kx3dbtables", QT_TESTCASE_SOURCEDIR "/dbtables", &setup);
}

#include "tst_dbtables.moc"
