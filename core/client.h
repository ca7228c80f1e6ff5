#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// The loyalty guest of the order on screen.
class Client : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString uuid MEMBER uuid NOTIFY changed)
    Q_PROPERTY(QString clientName MEMBER clientName NOTIFY changed)
    Q_PROPERTY(QString clientLastName MEMBER clientLastName NOTIFY changed)
    Q_PROPERTY(QString discountName MEMBER discountName NOTIFY changed)
    Q_PROPERTY(double discountPercent MEMBER discountPercent NOTIFY changed)
    Q_PROPERTY(double bonusCount MEMBER bonusCount NOTIFY changed)
public:
    explicit Client(QObject *parent = nullptr);

    // Fills every member from the "guest" object of an order message and emits changed.
    void update(const QJsonObject &object);

    QString uuid; // empty: no guest
    QString clientName;
    QString clientLastName;
    QString discountName;
    double discountPercent = 0; // hundredths of a percent: 1000 is 10 %
    double bonusCount = 0;

signals:
    void changed();
};
