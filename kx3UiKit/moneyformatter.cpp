#include "moneyformatter.h"

MoneyFormatter::MoneyFormatter(QObject *parent)
    : QObject(parent) {}

QString MoneyFormatter::formatMoney(int value) const {
    const bool negative = value < 0;
    const qint64 magnitude = negative ? -static_cast<qint64>(value) : static_cast<qint64>(value);
    const qint64 cents = magnitude % 100;

    QString units = QString::number(magnitude / 100);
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
