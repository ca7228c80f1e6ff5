#pragma once

#include <QByteArray>
#include <QString>

// Terminal messages as the cashier's terminal sends them, for benchmarks and tests.
namespace TerminalMessages {

// The receipt of every generated order.
inline const QString receiptUuid = QStringLiteral("bench-receipt-1");

// An order with the given number of lines; marker is the amount to pay, and it also names
// the guest ("Гость <marker>") and the lines ("Позиция <marker>-<n>").
QByteArray order(int lines, qint64 marker);
QByteArray payment(int amount, const QString &qrText = {});
QByteArray paymentFinished();
QByteArray bonus(int count, bool replenishment);
QByteArray logo(const QString &url);

QString guestName(qint64 marker);
QString lineName(qint64 marker, int line);

} // namespace TerminalMessages
