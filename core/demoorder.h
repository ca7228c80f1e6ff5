#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The built-in sample order: an ordinary "order" message in the terminal's wire format.
QByteArray makeDemoOrderMessage();

// One line of the sample receipt; its total is quantity times price, its receipt discount -10 %.
QJsonObject makeDemoReceiptItem(const QString &uuid, const QString &menuName,
                                const QString &recipeName, double quantity, double menuPrice,
                                const QJsonArray &recipeChanges);
