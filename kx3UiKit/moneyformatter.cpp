/*
 * Formats an amount in minor units with integer arithmetic alone, so that no amount is rounded on
 * its way to text.
 */
#include "moneyformatter.h"

MoneyFormatter::MoneyFormatter(QObject *parent)
    : QObject(parent) {}

QString MoneyFormatter::formatMoney(qint64 value) const {
    const bool negative = value < 0;
    // Unsigned, so that the most negative value has its magnitude too.
    const quint64 magnitude =
        negative ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    const quint64 cents = magnitude % 100;

    QString units = QString::number(magnitude / 100);
    // Separators go in from the right, so pos stays right for the next: 1234567 gets one at 4,
    // then at 1.
    for (qsizetype pos = units.size() - 3; pos > 0; pos -= 3)
        units.insert(pos, QLatin1Char(' '));

    QString text;
    if (negative)
        text += QLatin1Char('-');
    text += units;
    text += QLatin1Char(',');
    text += QLatin1Char(char('0' + cents / 10));
    text += QLatin1Char(char('0' + cents % 10));
    return text;
}
