#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Money text of an amount in minor units: "-1 234,56". Takes 64-bit amounts; an int converts.
class MoneyFormatter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit MoneyFormatter(QObject *parent = nullptr);

public slots:
    QString formatMoney(qint64 value) const;
};
