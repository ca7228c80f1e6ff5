/*
 * Fills a new SQLite file with generated rows whose values follow from the row number, so the same
 * row count gives the same data. The table is created first, then the rows go through one prepared
 * insert inside a single transaction. The flag ok carries the first failure through the remaining
 * steps and becomes the result.
 */
#include "tabledatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

bool writeTableDatabase(const QString &path, int rows) {
    const QString connection = QStringLiteral("writer-") + path;
    bool ok = false;
    {
        // The named connection is opened in an inner block so that db and query are destroyed
        // before the connection is removed below.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            // There is no IF NOT EXISTS, so a file that already holds bench_rows makes this fail
            // and no rows are added.
            ok = query.exec(QStringLiteral(
                     "CREATE TABLE bench_rows (id INTEGER PRIMARY KEY, created TEXT, level TEXT, "
                     "source TEXT, message TEXT, amount INTEGER, terminal TEXT, uuid TEXT, "
                     "payload TEXT, note TEXT)")) &&
                 db.transaction() &&
                 query.prepare(QStringLiteral(
                     "INSERT INTO bench_rows VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            const QStringList levels{QStringLiteral("info"), QStringLiteral("warning"),
                                     QStringLiteral("error")};
            for (int row = 0; ok && row < rows; ++row) {
                query.addBindValue(row + 1);
                // Row 61 gives 2026-12-06 10:01:01; the day stays within 1 to 28.
                query.addBindValue(QStringLiteral("2026-12-%1 10:%2:%3")
                                       .arg(1 + row % 28, 2, 10, QLatin1Char('0'))
                                       .arg(row / 60 % 60, 2, 10, QLatin1Char('0'))
                                       .arg(row % 60, 2, 10, QLatin1Char('0')));
                query.addBindValue(levels[row % 3]);
                query.addBindValue(QStringLiteral("kkt-%1").arg(row % 7));
                query.addBindValue(QStringLiteral("Receipt %1 printed").arg(row));
                query.addBindValue(row * 37 % 100000);
                query.addBindValue(QStringLiteral("Terminal %1").arg(row % 12));
                query.addBindValue(QStringLiteral("%1-4b2d-9c1e-%2")
                                       .arg(row, 8, 16, QLatin1Char('0'))
                                       .arg(row % 997));
                query.addBindValue(QStringLiteral("{\"row\": %1, \"ok\": %2}")
                                       .arg(row)
                                       .arg(row % 2 ? "true" : "false"));
                query.addBindValue(QString());
                ok = query.exec();
            }
            // After a failed insert nothing is committed, and SQLite drops the open transaction
            // when the connection closes.
            ok = ok && db.commit();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}
