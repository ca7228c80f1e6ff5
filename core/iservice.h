#pragma once

#include <QObject>

// Interface of the core's services.
class IService : public QObject {
    Q_OBJECT
public:
    explicit IService(QObject *parent = nullptr);

public slots:
    virtual void run() = 0;
    virtual void stop() = 0;
};
