#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The rows of the device lists' two models, one after the other: first the rows of `local`, then
// those of `remote`. Each model is an item model (a ListModel included) or a list of objects; a
// row answers the roles of its own model by name and `remoteRow`, true for a row of `remote`.
// Kit-internal: the register and printer views show both models in one list.
class DeviceRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant local READ local WRITE setLocal NOTIFY localChanged)
    Q_PROPERTY(QVariant remote READ remote WRITE setRemote NOTIFY remoteChanged)
    Q_PROPERTY(int localCount READ localCount NOTIFY countsChanged)
    Q_PROPERTY(int remoteCount READ remoteCount NOTIFY countsChanged)

public:
    explicit DeviceRows(QObject *parent = nullptr);

    QVariant local() const { return m_sources[0].value; }
    void setLocal(const QVariant &value);
    QVariant remote() const { return m_sources[1].value; }
    void setRemote(const QVariant &value);
    int localCount() const { return m_sources[0].count(); }
    int remoteCount() const { return m_sources[1].count(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void localChanged();
    void remoteChanged();
    void countsChanged();

private:
    struct Source {
        QVariant value;
        QPointer<QAbstractItemModel> model;
        QVariantList rows;
        QHash<QByteArray, int> roleOf;
        QList<QMetaObject::Connection> connections;

        int count() const;
    };

    void setSource(int which, const QVariant &value);
    void connectModel(int which);
    void readRoles(int which);
    bool updateRoles();
    int offset(int which) const { return which == 0 ? 0 : m_sources[0].count(); }
    QList<int> ourRoles(int which, const QList<int> &roles) const;

    Source m_sources[2];
    QList<QByteArray> m_names;
};
