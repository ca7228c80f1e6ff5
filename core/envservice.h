#pragma once

#include "iservice.h"

class AppEnv;

// Reads the command line into AppEnv: "--use-fullscreen" turns on the full-screen flag.
class EnvService : public IService {
    Q_OBJECT
public:
    explicit EnvService(AppEnv *env, QObject *parent = nullptr);

public slots:
    void run() override;
    void stop() override;

private:
    AppEnv *env;
};
