/*
 * Turns JSON messages into changes of AppEnv and the signals that announce them. A message goes
 * first through the order reader; when that yields nothing, it is parsed as an envelope whose path
 * picks the branch and whose content carries the data. Receipt lines and promo pictures go to
 * their models, which return a future; the other branches take effect before handle returns.
 * Payment state lives in env->order, filled by handlePayment and zeroed by resetPayment.
 */
#include "terminalmessagehandler.h"

#include "appenv.h"
#include "ordermessagereader.h"
#include "qzxing.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QtCore/qfuture.h>

#include <cmath>
#include <limits>

namespace {

// The void form has had a name of its own since Qt 6.6, hence the two branches.
QFuture<void> finishedFuture() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    return QtFuture::makeReadyVoidFuture();
#else
    return QtFuture::makeReadyFuture();
#endif
}

// Truncates toward zero to a 32-bit integer; values beyond the range saturate, NaN gives 0.
int truncateToInt32(double value) {
    // NaN compares false with both bounds below, so it has to be caught before the cast.
    if (std::isnan(value))
        return 0;
    // The bounds are checked first because converting an out-of-range double to int is undefined
    // behaviour.
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

const QString qrCodeTablePrefix = QStringLiteral("data:image/png;base64,");

} // namespace

TerminalMessageHandler::TerminalMessageHandler(AppEnv *env)
    : env(env) {
    pathTable.insert(QStringLiteral("order"), OrderMessage);
    pathTable.insert(QStringLiteral("promo_image"), PromoImageMessage);
    pathTable.insert(QStringLiteral("app_logo"), AppLogoMessage);
    pathTable.insert(QStringLiteral("payment"), PaymentMessage);
    pathTable.insert(QStringLiteral("bonus"), BonusMessage);
}

QFuture<void> TerminalMessageHandler::handle(const QByteArray &message) {
    // Orders, the large messages, are read straight into their lines; whatever the reader
    // leaves aside takes the general way below.
    if (const std::optional<ParsedOrder> order = readOrderMessage(message))
        return applyOrder(env->receiptItemModel.update(order->items), order->order, order->guest);

    // Malformed JSON yields an empty object here, thus an empty path, and the message is ignored
    // without an error.
    const QJsonObject envelope = QJsonDocument::fromJson(message).object();
    const QString path = envelope.value(QStringLiteral("path")).toString();
    const QJsonObject content = envelope.value(QStringLiteral("content")).toObject();

    // An unknown path gives 0 from the table, which no case uses since MessageType starts at 1.
    switch (pathTable.value(path)) {
    case OrderMessage:
        // Only the two small objects wait for the lines: the parsed receipt array is then
        // released by the model's worker once it has read it, not on the GUI thread.
        return applyOrder(
            env->receiptItemModel.update(content.value(QStringLiteral("receipt_items")).toArray()),
            content.value(QStringLiteral("order")).toObject(),
            content.value(QStringLiteral("guest")).toObject());
    case PromoImageMessage:
        return env->promoImageModel.update(content.value(QStringLiteral("promo_images")).toArray());
    case AppLogoMessage:
        env->logo = content.value(QStringLiteral("logo")).toString();
        emit env->logoChanged();
        break;
    case PaymentMessage:
        handlePayment(content);
        break;
    case BonusMessage: {
        const int count = content.value(QStringLiteral("count")).toInt();
        // A missing or non-boolean flag counts as false, so the count then goes to
        // expenseBonusCount.
        if (content.value(QStringLiteral("is_replenisment")).toBool())
            env->order.replenishmentBonus = count;
        else
            env->order.expenseBonusCount = count;
        emit env->orderChanged();
        break;
    }
    }
    return finishedFuture();
}

QFuture<void> TerminalMessageHandler::applyOrder(QFuture<void> linesApplied,
                                                 const QJsonObject &order,
                                                 const QJsonObject &guest) {
    // The lambda captures this local pointer rather than the handler, and copies both objects,
    // since the caller's may be gone when it runs.
    AppEnv *env = this->env;
    // The model's future finishes on the GUI thread, so this runs straight after the receipt
    // lines are applied.
    return linesApplied.then(env, [env, order, guest] {
        env->order.update(order);
        emit env->orderChanged();
        env->client.update(guest);
        emit env->clientChanged();
    });
}

void TerminalMessageHandler::reset() {
    env->promoImagesToShow.clear();
    emit env->promoImagesToShowChanged();
    env->receiptItemModel.clear();
    env->promoImageModel.clear();
    resetPayment();
    emit env->closePaymentDialogs();
}

void TerminalMessageHandler::handlePayment(const QJsonObject &content) {
    // A finished payment ends here: the other fields of the message are not read.
    if (content.value(QStringLiteral("is_finished")).toBool()) {
        emit env->closePaymentDialogs();
        resetPayment();
        return;
    }

    // toInt gives 0 for a missing amount and for one with a fractional part.
    env->order.receiptPaymentAmount = content.value(QStringLiteral("amount")).toInt();
    emit env->orderChanged();

    const QString receiptUuid = content.value(QStringLiteral("receipt_uuid")).toString();
    updateReceiptDiscount(env->receiptItemModel.itemsOfReceipt(receiptUuid));

    const QString qrText = content.value(QStringLiteral("qrcode_table")).toString();
    if (!qrText.isEmpty())
        showQrPayment(qrText);
    else
        emit env->showPaymentDialog();
}

// Each line's product is truncated before it is added: with sum at 10, a product of 7.5 and a
// discountReceipt of 4 give 7 + 4 + 10 = 21. The addition is done in double, so a large total
// saturates instead of overflowing int. No items give 0.
void TerminalMessageHandler::updateReceiptDiscount(const QList<ReceiptItem> &items) {
    int sum = 0;
    for (const ReceiptItem &item : items) {
        const int lineDiscount = truncateToInt32(item.discountAmount * item.quantity);
        sum = truncateToInt32(double(lineDiscount) + item.discountReceipt + double(sum));
    }
    env->order.receiptPaymentDiscount = sum;
    emit env->orderChanged();
}

void TerminalMessageHandler::showQrPayment(const QString &text) {
    const QImage image = QZXing::encodeData(text, QZXing::EncoderFormat_QR_CODE, QSize(240, 240),
                                            QZXing::EncodeErrorCorrectionLevel_L, false, false);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");

    env->order.qrCodeTable = qrCodeTablePrefix + QString::fromLatin1(png.toBase64());
    // The image is in place before the dialog is asked for, so the dialog can find it when it
    // opens.
    emit env->orderChanged();
    emit env->showQRPaymentDialog();
}

void TerminalMessageHandler::resetPayment() {
    env->order.receiptPaymentDiscount = 0;
    env->order.receiptPaymentAmount = 0;
    env->order.qrCodeTable.clear();
    emit env->orderChanged();
}
