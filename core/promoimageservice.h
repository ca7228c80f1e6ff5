#pragma once

#include "iservice.h"
#include "minutetimer.h"

class AppEnv;

// Publishes the promotional pictures due now as AppEnv's promoImagesToShow, recomputed at
// every wall-clock minute and on every new picture list.
class PromoImageService : public IService {
    Q_OBJECT
public:
    explicit PromoImageService(AppEnv *env, QObject *parent = nullptr);

public slots:
    void run() override;
    void stop() override;

private slots:
    void update();

private:
    AppEnv *env;
    MinuteTimer timer;
};
