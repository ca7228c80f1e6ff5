#pragma once

#include "receiptitem.h"

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

class AppEnv;

// Applies the terminal's messages to AppEnv and clears the screen when a terminal leaves.
class TerminalMessageHandler {
public:
    explicit TerminalMessageHandler(AppEnv *env);

    // Parses one message and applies it. The future finishes once the message has taken
    // effect: at once, except for "order" and "promo_image", whose lists are parsed on the
    // models' workers first.
    QFuture<void> handle(const QByteArray &message);
    // Empties the receipt and the promo pictures and ends the payment.
    void reset();

private:
    enum MessageType {
        OrderMessage = 1,
        PromoImageMessage,
        AppLogoMessage,
        PaymentMessage,
        BonusMessage,
    };

    // Sets the totals and the guest once the receipt lines have been applied.
    QFuture<void> applyOrder(QFuture<void> linesApplied, const QJsonObject &order,
                             const QJsonObject &guest);
    void handlePayment(const QJsonObject &content);
    void updateReceiptDiscount(const QList<ReceiptItem> &items);
    void showQrPayment(const QString &text);
    void resetPayment();

    AppEnv *env;
    QHash<QString, int> pathTable;
};
