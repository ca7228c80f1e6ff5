/*
 * Turns a model's signals into a flat list of strings, so that a test can compare a whole sequence
 * of changes with one QStringList. The constructor makes the connections and entries fills from
 * then on; row signals go through add(), the others append their own text. Inserts, removals and
 * resets are logged both before and after they happen, which shows whether the model pairs the two
 * halves.
 */
#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QStringList>

// Records the structural and data signals of a model as short texts, in emission order.
class ModelSignalLog : public QObject {
public:
    // The log is the context of each connection, so destroying it disconnects it from a model that
    // lives on. The parent index is dropped, so entries do not tell changes under different
    // parents apart.
    explicit ModelSignalLog(QAbstractItemModel *model) {
        connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this](const QModelIndex &, int first, int last) {
                    add("aboutToInsert", first, last);
                });
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) { add("inserted", first, last); });
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex &, int first, int last) {
                    add("aboutToRemove", first, last);
                });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) { add("removed", first, last); });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight,
                       const QList<int> &roles) {
                    // The roles are reduced to their number. Rows 1 to 2 of column 0 with one role
                    // read "dataChanged 1,0-2,0 roles 1"; "roles 0" means that the model named
                    // none, which in Qt stands for a possible change of all roles.
                    entries << QStringLiteral("dataChanged %1,%2-%3,%4 roles %5")
                                   .arg(topLeft.row())
                                   .arg(topLeft.column())
                                   .arg(bottomRight.row())
                                   .arg(bottomRight.column())
                                   .arg(roles.size());
                });
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
                [this] { entries << QStringLiteral("aboutToReset"); });
        connect(model, &QAbstractItemModel::modelReset, this,
                [this] { entries << QStringLiteral("reset"); });
        connect(model, &QAbstractItemModel::layoutChanged, this,
                [this] { entries << QStringLiteral("layoutChanged"); });
    }

    QStringList entries;

private:
    // Rows count from zero and last is inclusive, so "inserted 0-2" stands for three rows.
    void add(const char *what, int first, int last) {
        entries << QStringLiteral("%1 %2-%3").arg(QLatin1String(what)).arg(first).arg(last);
    }
};
