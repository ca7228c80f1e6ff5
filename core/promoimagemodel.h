#pragma once

#include "promoimage.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QJsonArray>
#include <QList>
#include <QThreadPool>

// The pictures of the terminal's last list that may be shown on this screen. Updates are
// parsed and filtered on a worker thread of the model's own and applied on the GUI thread,
// in the order of the calls, with a model reset.
class PromoImageModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit PromoImageModel(QObject *parent = nullptr);

    QList<PromoImage> items() const;
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

public slots:
    // Replaces the pictures with the valid ones of array; the future finishes once applied.
    QFuture<void> update(const QJsonArray &array);

private:
    static QList<PromoImage> parsePictures(const QJsonArray &array);
    void applyPictures(QList<PromoImage> &parsed);

    QList<PromoImage> pictures;
    QThreadPool pool;
};
