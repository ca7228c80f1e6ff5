/*
 * Filters the model's pictures by the current time and publishes the result through AppEnv. run
 * and stop govern only the timer: the connection to the model is made in the constructor, so a new
 * list is published also while the timer is stopped.
 */
#include "promoimageservice.h"

#include "appenv.h"
#include "promoschedule.h"

#include <QDateTime>

PromoImageService::PromoImageService(AppEnv *env, QObject *parent)
    : IService(parent)
    , env(env) {
    connect(&timer, &MinuteTimer::timeout, this, &PromoImageService::update);
    connect(&env->promoImageModel, &QAbstractItemModel::modelReset, this,
            &PromoImageService::update);
}

void PromoImageService::run() {
    timer.start();
}

void PromoImageService::stop() {
    timer.stop();
}

void PromoImageService::update() {
    const QList<PromoImage> pictures = env->promoImageModel.items();
    // Taken once, so that all pictures are judged at the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    env->promoImagesToShow = selectPromoImagesToShow(pictures, now).toVariantList();
    emit env->promoImagesToShowChanged();
}
