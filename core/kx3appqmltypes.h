#pragma once

#include "appcore.h"
#include "appenv.h"
#include "client.h"
#include "iservice.h"
#include "networkservice.h"
#include "order.h"
#include "promoimagemodel.h"
#include "receiptitemmodel.h"

#include <QtQml/qqml.h>

// The core classes the views reach through AppCore's properties: known to QML by their
// members, but not creatable by name.

struct AppCoreQmlType {
    Q_GADGET
    QML_FOREIGN(AppCore)
    QML_ANONYMOUS
};

struct AppEnvQmlType {
    Q_GADGET
    QML_FOREIGN(AppEnv)
    QML_ANONYMOUS
};

struct ClientQmlType {
    Q_GADGET
    QML_FOREIGN(Client)
    QML_ANONYMOUS
};

struct IServiceQmlType {
    Q_GADGET
    QML_FOREIGN(IService)
    QML_ANONYMOUS
};

struct NetworkServiceQmlType {
    Q_GADGET
    QML_FOREIGN(NetworkService)
    QML_ANONYMOUS
};

struct OrderQmlType {
    Q_GADGET
    QML_FOREIGN(Order)
    QML_ANONYMOUS
};

struct PromoImageModelQmlType {
    Q_GADGET
    QML_FOREIGN(PromoImageModel)
    QML_ANONYMOUS
};

struct ReceiptItemModelQmlType {
    Q_GADGET
    QML_FOREIGN(ReceiptItemModel)
    QML_ANONYMOUS
};
