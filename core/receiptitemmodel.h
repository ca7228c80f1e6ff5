#pragma once

#include "receiptitem.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QJsonArray>
#include <QList>
#include <QThreadPool>

// The receipt lines on screen. Updates are parsed on a worker thread of the model's own and
// applied on the GUI thread in the order of the calls, changing rows in place.
class ReceiptItemModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        UuidRole = Qt::UserRole + 1,
        MenuNameRole,
        QuantityRole,
        MenuPriceRole,
        DiscountAmountRole,
        DiscountReceiptRole,
        ReceiptItemRecipeChangesRole,
        TotalRole,
        RecipeNameRole = Qt::UserRole + 10,
    };

    explicit ReceiptItemModel(QObject *parent = nullptr);

    // Replaces the lines with those of array; the future finishes once they are applied.
    QFuture<void> update(const QJsonArray &array);
    // Replaces the lines with lines already read, after the updates still in flight.
    QFuture<void> update(const QList<ReceiptItem> &lines);
    void clear();
    QList<ReceiptItem> itemsOfReceipt(const QString &receiptUuid) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    static QList<ReceiptItem> parseReceiptItems(const QJsonArray &array);
    void applyItems(QList<ReceiptItem> &parsed);

    QList<ReceiptItem> items;
    int pendingUpdates = 0; // updates called and not yet applied
    QThreadPool pool;
};
