#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// Totals of the order on screen and the state of the current payment.
// Money amounts are whole hundredths of the currency unit.
class Order : public QObject {
    Q_OBJECT
    Q_PROPERTY(double totalAmount MEMBER totalAmount NOTIFY changed)
    Q_PROPERTY(double discount MEMBER discount NOTIFY changed)
    Q_PROPERTY(double discountPercent MEMBER discountPercent NOTIFY changed)
    Q_PROPERTY(double replenishmentBonus MEMBER replenishmentBonus NOTIFY changed)
    Q_PROPERTY(QString qrCodeTable MEMBER qrCodeTable NOTIFY changed)
    Q_PROPERTY(int receiptPaymentAmount MEMBER receiptPaymentAmount NOTIFY changed)
    Q_PROPERTY(int receiptPaymentDiscount MEMBER receiptPaymentDiscount NOTIFY changed)
    Q_PROPERTY(int expenseBonusCount MEMBER expenseBonusCount NOTIFY changed)
public:
    explicit Order(QObject *parent = nullptr);

    // Fills the totals from the "order" object of an order message and emits changed.
    void update(const QJsonObject &object);

    double totalAmount = 0;
    double discount = 0;
    double discountPercent = 0; // a fraction: 0.1 is 10 %
    double replenishmentBonus = 0;
    QString qrCodeTable; // PNG data URL of the payment QR code, or empty
    int receiptPaymentAmount = 0;
    int receiptPaymentDiscount = 0;
    int expenseBonusCount = 0;

signals:
    void changed();
};
