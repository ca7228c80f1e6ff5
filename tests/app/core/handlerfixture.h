/*
 * Feeds raw messages to a handler working on a real AppEnv and shows the outcome in two ways:
 * state() takes a snapshot of properties and rows, and log holds the names of the emitted signals.
 * apply() sends one message and runs the event loop until the handler's future has finished;
 * applyAll() chains such calls. The log grows from construction on, so a test that looks at a
 * single message clears it first.
 */
#pragma once

#include "appenv.h"
#include "promoimageservice.h"
#include "terminalmessagehandler.h"

#include <QFuture>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QStringList>
#include <QTest>
#include <QVariantMap>

#include <memory>

// The message handler on the state it writes, as the core object tree wires them, with a log
// of every signal of AppEnv, Order, Client and the two models in the order of emission.
class HandlerFixture {
public:
    HandlerFixture() {
        logSignal(&env, &AppEnv::orderChanged, "orderChanged");
        logSignal(&env, &AppEnv::clientChanged, "clientChanged");
        logSignal(&env, &AppEnv::useFullScreenChanged, "useFullScreenChanged");
        logSignal(&env, &AppEnv::promoImagesToShowChanged, "promoImagesToShowChanged");
        logSignal(&env, &AppEnv::logoChanged, "logoChanged");
        logSignal(&env, &AppEnv::shortVersionStringChanged, "shortVersionStringChanged");
        logSignal(&env, &AppEnv::longVersionStringChanged, "longVersionStringChanged");
        logSignal(&env, &AppEnv::showPaymentDialog, "showPaymentDialog");
        logSignal(&env, &AppEnv::showQRPaymentDialog, "showQRPaymentDialog");
        logSignal(&env, &AppEnv::closePaymentDialogs, "closePaymentDialogs");
        logSignal(&env.order, &Order::changed, "order.changed");
        logSignal(&env.client, &Client::changed, "client.changed");
        ReceiptItemModel *receipt = &env.receiptItemModel;
        logSignal(receipt, &ReceiptItemModel::rowsInserted, "receipt.rowsInserted");
        logSignal(receipt, &ReceiptItemModel::rowsRemoved, "receipt.rowsRemoved");
        logSignal(receipt, &ReceiptItemModel::dataChanged, "receipt.dataChanged");
        logSignal(receipt, &ReceiptItemModel::modelReset, "receipt.modelReset");
        logSignal(&env.promoImageModel, &PromoImageModel::modelReset, "promo.modelReset");
        // Built after the log's connections, so the log shows a model reset before the
        // recomputation it causes.
        promoImageService = std::make_unique<PromoImageService>(&env);
    }

    // Handles message and waits until it has taken effect.
    bool apply(const QByteArray &message) {
        // qWaitFor() processes events while it polls, so work posted to this thread can run. After
        // 5000 ms without a finished future the result is false.
        QFuture<void> future = handler.handle(message);
        return QTest::qWaitFor([&future] { return future.isFinished(); }, 5000);
    }

    // Each message has finished before the next one is sent, so messages do not overlap here. The
    // first failure ends the run and leaves the rest unsent; an empty list gives true.
    bool applyAll(const QByteArrayList &messages) {
        for (const QByteArray &message : messages) {
            if (!apply(message))
                return false;
        }
        return true;
    }

    // Everything the views can see, by name: "logo", "order.totalAmount", "client.uuid",
    // "rows" (the receipt's line identifiers), "promoRows".
    QVariantMap state() const {
        // The map holds copies of the values, so a snapshot taken before a message can be compared
        // with one taken after it.
        QVariantMap result;
        result.insert(QStringLiteral("logo"), env.logo);
        result.insert(QStringLiteral("useFullScreen"), env.useFullScreen);
        result.insert(QStringLiteral("promoImagesToShow"), env.promoImagesToShow);
        addProperties(result, QStringLiteral("order."), &env.order);
        addProperties(result, QStringLiteral("client."), &env.client);
        QStringList rows;
        const ReceiptItemModel &model = env.receiptItemModel;
        for (int row = 0; row < model.rowCount(); ++row)
            rows << model.data(model.index(row), ReceiptItemModel::UuidRole).toString();
        result.insert(QStringLiteral("rows"), rows);
        result.insert(QStringLiteral("promoRows"), env.promoImageModel.rowCount());
        return result;
    }

    // The content is pasted in as it is, so a test can send broken or unusual JSON. The path is
    // not escaped and must hold no quotes or backslashes. With "bonus" and "{}" the result is
    // {"path": "bonus", "content": {}}.
    static QByteArray message(const QString &path, const QByteArray &content) {
        return QByteArrayLiteral("{\"path\": \"") + path.toUtf8() +
               QByteArrayLiteral("\", \"content\": ") + content + '}';
    }

    // Declared first, so it is built before the service and the handler and destroyed after them;
    // both are given its address.
    AppEnv env;
    std::unique_ptr<PromoImageService> promoImageService;
    TerminalMessageHandler handler{&env};
    QStringList log;

private:
    // The lambda takes no arguments, so one template fits signals of any signature. With the
    // sender as context object, an emission from another thread is queued to the sender's thread
    // instead of touching the log from there.
    template <typename Sender, typename Signal>
    void logSignal(Sender *sender, Signal signal, const char *name) {
        QObject::connect(sender, signal, sender,
                         [this, name = QString::fromLatin1(name)] { log << name; });
    }

    // Starting at propertyOffset() leaves out inherited properties such as objectName. A property
    // added to the object's own class turns up in state() without a change here, and the prefix
    // keeps equal names of Order and Client apart.
    static void addProperties(QVariantMap &result, const QString &prefix, const QObject *object) {
        const QMetaObject *meta = object->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            result.insert(prefix + QLatin1String(property.name()), property.read(object));
        }
    }
};
