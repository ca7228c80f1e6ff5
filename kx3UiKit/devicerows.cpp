/*
 * Joins two sources into one flat list by shifting the row numbers of source 1 past the rows of
 * source 0. setSource swaps a source within a model reset, and connectModel relays the signals of
 * an item model with shifted rows; a plain list has no signals and changes only by being set
 * again. Roles are matched by name: readRoles collects a source's names, updateRoles appends new
 * ones to the shared m_names, and the position there gives the role number, so a position once
 * given must not change.
 */
#include "devicerows.h"

#include <QJSValue>

DeviceRows::DeviceRows(QObject *parent)
    : QAbstractListModel(parent) {}

// The pointer turns null when the model is destroyed; the count then falls back to rows, which is
// empty for a source that was a model.
int DeviceRows::Source::count() const {
    if (model)
        return model->rowCount();
    return int(rows.size());
}

void DeviceRows::setLocal(const QVariant &value) {
    setSource(0, value);
    emit localChanged();
}

void DeviceRows::setRemote(const QVariant &value) {
    setSource(1, value);
    emit remoteChanged();
}

void DeviceRows::setSource(int which, const QVariant &value) {
    Source &source = m_sources[which];
    // The reset spans the whole swap, since count() changes as soon as the model pointer does.
    beginResetModel();
    // Without this the former model would go on announcing rows that are no longer shown.
    for (const QMetaObject::Connection &connection : std::as_const(source.connections))
        disconnect(connection);
    source.connections.clear();
    source.value = value;
    source.model = value.value<QAbstractItemModel *>();
    source.rows.clear();
    if (!source.model) {
        // An array from QML may come wrapped in a QJSValue and is unwrapped to a QVariantList; a
        // value that is neither model nor list leaves the source without rows.
        const QVariant plain =
            value.canConvert<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
        if (plain.typeId() == QMetaType::QVariantList)
            source.rows = plain.toList();
    }
    connectModel(which);
    // Names are settled before endResetModel because views ask for roleNames on a reset.
    readRoles(which);
    updateRoles();
    endResetModel();
    emit countsChanged();
}

void DeviceRows::connectModel(int which) {
    QAbstractItemModel *model = m_sources[which].model;
    if (!model)
        return;
    QList<QMetaObject::Connection> &connections = m_sources[which].connections;
    const auto topLevel = [](const QModelIndex &parent) { return !parent.isValid(); };
    // The begin call must come while the source still has its old rows. With 3 local rows, remote
    // rows 1 to 2 are announced as 4 to 5.
    connections << connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                           [=](const QModelIndex &parent, int first, int last) {
                               if (topLevel(parent))
                                   beginInsertRows({}, offset(which) + first, offset(which) + last);
                           });
    connections << connect(model, &QAbstractItemModel::rowsInserted, this,
                           [=](const QModelIndex &parent) {
                               if (!topLevel(parent))
                                   return;
                               endInsertRows();
                               // A list model has no roles before its first rows.
                               readRoles(which);
                               // Views take role names on a reset, not on an insert, so names that
                               // came with these rows need one. It follows endInsertRows because
                               // the two must not nest.
                               if (updateRoles()) {
                                   beginResetModel();
                                   endResetModel();
                               }
                               emit countsChanged();
                           });
    connections << connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                           [=](const QModelIndex &parent, int first, int last) {
                               if (topLevel(parent))
                                   beginRemoveRows({}, offset(which) + first, offset(which) + last);
                           });
    connections << connect(model, &QAbstractItemModel::rowsRemoved, this,
                           [=](const QModelIndex &parent) {
                               if (!topLevel(parent))
                                   return;
                               endRemoveRows();
                               emit countsChanged();
                           });
    connections << connect(
        model, &QAbstractItemModel::rowsAboutToBeMoved, this,
        [=](const QModelIndex &from, int first, int last, const QModelIndex &to, int row) {
            if (topLevel(from) && topLevel(to))
                beginMoveRows({}, offset(which) + first, offset(which) + last, {},
                              offset(which) + row);
        });
    connections << connect(model, &QAbstractItemModel::rowsMoved, this,
                           [=](const QModelIndex &from, int, int, const QModelIndex &to) {
                               if (topLevel(from) && topLevel(to))
                                   endMoveRows();
                           });
    connections << connect(
        model, &QAbstractItemModel::dataChanged, this,
        [=](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
            // Only column 0 is shown here, so changes that start further right don't matter.
            if (!topLevel(topLeft.parent()) || topLeft.column() > 0)
                return;
            emit dataChanged(index(offset(which) + topLeft.row()),
                             index(offset(which) + bottomRight.row()), ourRoles(which, roles));
        });
    // A reset or a new layout of one model: all rows anew.
    const auto beginReset = [this] { beginResetModel(); };
    const auto endReset = [=] {
        readRoles(which);
        updateRoles();
        endResetModel();
        emit countsChanged();
    };
    connections << connect(model, &QAbstractItemModel::modelAboutToBeReset, this, beginReset);
    connections << connect(model, &QAbstractItemModel::modelReset, this, endReset);
    // A new layout is passed on as a reset, which spares mapping persistent indexes from old rows
    // to new.
    connections << connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, beginReset);
    connections << connect(model, &QAbstractItemModel::layoutChanged, this, endReset);
    // The stored value still refers to the destroyed model, so the source is emptied altogether.
    connections << connect(model, &QObject::destroyed, this, [=] { setSource(which, {}); });
}

void DeviceRows::readRoles(int which) {
    Source &source = m_sources[which];
    source.roleOf.clear();
    if (source.model) {
        const QHash<int, QByteArray> names = source.model->roleNames();
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            source.roleOf.insert(it.value(), it.key());
        return;
    }
    // Rows may differ in their keys, so the names of all are gathered; -1 stands for no role
    // number, as data reads these rows by key.
    for (const QVariant &row : std::as_const(source.rows)) {
        const QVariantMap map = row.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            source.roleOf.insert(it.key().toUtf8(), -1);
    }
}

// Role names only grow, so that a view's roles keep their numbers; true when some came.
bool DeviceRows::updateRoles() {
    QList<QByteArray> added;
    for (const Source &source : m_sources)
        for (auto it = source.roleOf.cbegin(); it != source.roleOf.cend(); ++it)
            if (!m_names.contains(it.key()) && !added.contains(it.key()))
                added << it.key();
    // Hash order is arbitrary; sorting gives names that arrive together a fixed order.
    std::sort(added.begin(), added.end());
    m_names += added;
    return !added.isEmpty();
}

// Turns a model's role numbers into ours: one whose name is m_names[2] becomes Qt::UserRole + 3.
// Roles without a known name are dropped, and if none is left the empty list tells views that
// every role may have changed.
QList<int> DeviceRows::ourRoles(int which, const QList<int> &roles) const {
    QList<int> mapped;
    const Source &source = m_sources[which];
    for (int role : roles) {
        const QByteArray name = source.roleOf.key(role);
        const qsizetype at = name.isEmpty() ? -1 : m_names.indexOf(name);
        if (at >= 0)
            mapped << Qt::UserRole + 1 + int(at);
    }
    return mapped;
}

int DeviceRows::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_sources[0].count() + m_sources[1].count();
}

QVariant DeviceRows::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int which = index.row() < m_sources[0].count() ? 0 : 1;
    // Qt::UserRole itself is remoteRow, which is why the named roles start one higher.
    if (role == Qt::UserRole)
        return which == 1;
    const int at = role - Qt::UserRole - 1;
    if (at < 0 || at >= m_names.size())
        return {};
    const Source &source = m_sources[which];
    const int row = index.row() - offset(which);
    const QByteArray &name = m_names[at];
    if (!source.model)
        return source.rows.value(row).toMap().value(QString::fromUtf8(name));
    // The name may come from the other source alone; this row then has no value for it.
    const auto found = source.roleOf.constFind(name);
    if (found == source.roleOf.cend())
        return {};
    return source.model->data(source.model->index(row, 0), found.value());
}

QHash<int, QByteArray> DeviceRows::roleNames() const {
    QHash<int, QByteArray> names;
    for (qsizetype at = 0; at < m_names.size(); ++at)
        names.insert(Qt::UserRole + 1 + int(at), m_names[at]);
    names.insert(Qt::UserRole, "remoteRow");
    return names;
}
