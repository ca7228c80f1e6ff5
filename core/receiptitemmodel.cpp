/*
 * Holds the receipt lines and replaces them whole on each update. Both update overloads return
 * before anything has changed and end in applyItems, which runs from the event loop of the model's
 * thread. pendingUpdates counts the updates called but not yet applied; it tells the overload for
 * ready lines whether it may go past the worker.
 */
#include "receiptitemmodel.h"

#include "orderedapplication.h"

#include <QPromise>
#include <QtGlobal>

#include <memory>

ReceiptItemModel::ReceiptItemModel(QObject *parent)
    : QAbstractListModel(parent) {
    // One thread keeps the parsed lists in the order of the calls.
    pool.setMaxThreadCount(1);
}

QFuture<void> ReceiptItemModel::update(const QJsonArray &array) {
    // Raised before the parse is started, so that an update with ready lines can see this one
    // ahead of it.
    ++pendingUpdates;
    return parseThenApplyInOrder(
        &pool, this, [array] { return parseReceiptItems(array); },
        [this](QList<ReceiptItem> &parsed) { applyItems(parsed); });
}

QFuture<void> ReceiptItemModel::update(const QList<ReceiptItem> &lines) {
    ++pendingUpdates;
    // The count already includes this call: alone it is 1, behind one unfinished parse it is 2.
    // Applied directly, the newer lines could arrive first and then be overwritten by the older
    // ones.
    if (pendingUpdates > 1) {
        // Behind the updates still being parsed: through the worker, in their order.
        return parseThenApplyInOrder(
            &pool, this, [lines] { return lines; },
            [this](QList<ReceiptItem> &parsed) { applyItems(parsed); });
    }
    // Nothing before it: applied on the next turn of the event loop, without the worker.
    auto applied = std::make_shared<QPromise<void>>();
    applied->start();
    QMetaObject::invokeMethod(
        this,
        [this, copy = QList<ReceiptItem>(lines), applied]() mutable {
            applyItems(copy);
            // Finished only after the swap, so whoever waits on the future finds the new lines in
            // the model.
            applied->finish();
        },
        Qt::QueuedConnection);
    return applied->future();
}

void ReceiptItemModel::clear() {
    beginResetModel();
    items.clear();
    endResetModel();
}

// Keeps the order of the model; an unknown uuid gives an empty list.
QList<ReceiptItem> ReceiptItemModel::itemsOfReceipt(const QString &receiptUuid) const {
    QList<ReceiptItem> result;
    for (const ReceiptItem &item : items) {
        if (item.receiptUuid == receiptUuid)
            result.append(item);
    }
    return result;
}

int ReceiptItemModel::rowCount(const QModelIndex &parent) const {
    // A list has no children below its rows.
    return parent.isValid() ? 0 : int(items.size());
}

QVariant ReceiptItemModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= items.size())
        return {};
    const ReceiptItem &item = items.at(index.row());
    switch (role) {
    case UuidRole:
        return item.uuid;
    case MenuNameRole:
        return item.menuName;
    case QuantityRole:
        return item.quantity;
    case MenuPriceRole:
        return item.menuPrice;
    case DiscountAmountRole:
        return item.discountAmount;
    case DiscountReceiptRole:
        return item.discountReceipt;
    case ReceiptItemRecipeChangesRole:
        return QVariant::fromValue(item.receiptItemRecipeChanges);
    case TotalRole:
        // The share is signed, so it is added: a total of 1000 with a share of -50 shows 950.
        return item.total + item.discountReceipt;
    case RecipeNameRole:
        return item.recipeName;
    default:
        return {};
    }
}

// A role has to be listed both here and in data, as QML finds it by this name and reads it through
// that switch.
QHash<int, QByteArray> ReceiptItemModel::roleNames() const {
    return {
        {UuidRole, "uuid"},
        {MenuNameRole, "menuName"},
        {QuantityRole, "quantity"},
        {MenuPriceRole, "menuPrice"},
        {DiscountAmountRole, "discountAmount"},
        {DiscountReceiptRole, "discountReceipt"},
        {ReceiptItemRecipeChangesRole, "receiptItemRecipeChanges"},
        {TotalRole, "total"},
        {RecipeNameRole, "recipeName"},
    };
}

// Drops nothing: an element that is no object becomes a line of defaults, so the row count equals
// the array's size.
QList<ReceiptItem> ReceiptItemModel::parseReceiptItems(const QJsonArray &array) {
    QList<ReceiptItem> result;
    result.reserve(array.size());
    for (const QJsonValue &value : array) {
        ReceiptItem item;
        item.fromJson(value.toObject());
        result.append(std::move(item));
    }
    return result;
}

// Matches old and new lines by row number, not by uuid: the rows both lists share stay and are
// refreshed, and only the tail is added or removed, so a view can keep its delegates.
void ReceiptItemModel::applyItems(QList<ReceiptItem> &parsed) {
    const int oldCount = int(items.size());
    const int newCount = int(parsed.size());
    if (newCount < oldCount) {
        // From 5 lines to 3, rows 3 to 4 are removed and rows 0 to 2 are refreshed below.
        beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
        // The swap has to lie between begin and end, where views expect the row count to change;
        // parsed holds the old lines from here on.
        items.swap(parsed);
        endRemoveRows();
    } else if (newCount > oldCount) {
        beginInsertRows(QModelIndex(), oldCount, newCount - 1);
        items.swap(parsed);
        endInsertRows();
    } else {
        items.swap(parsed);
    }
    const int common = qMin(oldCount, newCount);
    // Without shared rows the last index would be row -1, and there is nothing to refresh.
    if (common > 0)
        emit dataChanged(index(0, 0), index(common - 1, 0));
    // The lines replaced are released on the worker, not between the GUI thread's frames.
    pool.start([replaced = std::move(parsed)] {});
    // Lowered once the new lines are in place, so the next update with ready lines may again skip
    // the worker.
    --pendingUpdates;
}
