/*
 * Keeps a filtered picture list that is read whole through items(). The rows carry no data; the
 * model's reset signal is what tells others of a new list. Parsing runs on the pool and works on
 * its own list, and pictures changes only in applyPictures and clear.
 */
#include "promoimagemodel.h"

#include "orderedapplication.h"

PromoImageModel::PromoImageModel(QObject *parent)
    : QAbstractListModel(parent) {
    // With two threads a short later list could overtake a long earlier one and then be
    // overwritten by it.
    pool.setMaxThreadCount(1);
}

QFuture<void> PromoImageModel::update(const QJsonArray &array) {
    return parseThenApplyInOrder(
        &pool, this, [array] { return parsePictures(array); },
        [this](QList<PromoImage> &parsed) { applyPictures(parsed); });
}

QList<PromoImage> PromoImageModel::items() const {
    return pictures;
}

void PromoImageModel::clear() {
    beginResetModel();
    pictures.clear();
    endResetModel();
}

int PromoImageModel::rowCount(const QModelIndex &parent) const {
    // A list has no children below its rows.
    return parent.isValid() ? 0 : int(pictures.size());
}

QVariant PromoImageModel::data(const QModelIndex &, int) const {
    return {};
}

QList<PromoImage> PromoImageModel::parsePictures(const QJsonArray &array) {
    QList<PromoImage> result;
    for (const QJsonValue &value : array) {
        PromoImage picture;
        picture.fromJson(value.toObject());
        // A deletion date counts as soon as it is valid, whether it is past or still to come.
        if (picture.isValid() && !picture.deletedAt.isValid())
            result.append(std::move(picture));
    }
    return result;
}

void PromoImageModel::applyPictures(QList<PromoImage> &parsed) {
    beginResetModel();
    pictures.swap(parsed);
    endResetModel();
    parsed.clear();
}
