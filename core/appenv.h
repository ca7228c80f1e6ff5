/*
 * Gathers what the screen shows in one object that services write to and QML bindings read. The
 * bindings go through the getters and read again when the matching signal arrives. The order, the
 * guest and the receipt model are held by value, so their addresses stay the same for as long as
 * this object lives.
 */
#pragma once

#include "client.h"
#include "order.h"
#include "promoimagemodel.h"
#include "receiptitemmodel.h"

#include <QObject>
#include <QString>
#include <QVariantList>

// The state the views bind to. Its writers change the members directly and emit the
// matching change signal after every write.
class AppEnv : public QObject {
    Q_OBJECT
    Q_PROPERTY(ReceiptItemModel *receiptItemModel READ getReceiptItemModel CONSTANT FINAL)
    Q_PROPERTY(Order *order READ getOrder NOTIFY orderChanged)
    Q_PROPERTY(Client *client READ getClient NOTIFY clientChanged)
    Q_PROPERTY(bool useFullScreen READ getUseFullScreen NOTIFY useFullScreenChanged FINAL)
    Q_PROPERTY(QVariantList promoImagesToShow READ getPromoImagesToShow NOTIFY
                   promoImagesToShowChanged FINAL)
    Q_PROPERTY(QString logo READ getLogo NOTIFY logoChanged FINAL)
    Q_PROPERTY(QString shortVersionString READ getShortVersionString NOTIFY
                   shortVersionStringChanged FINAL)
    Q_PROPERTY(
        QString longVersionString READ getLongVersionString NOTIFY longVersionStringChanged FINAL)
public:
    explicit AppEnv(QObject *parent = nullptr);

    // The pointers returned here and by the next two getters lead to members of this object:
    // callers must not delete them or keep them longer than it lives.
    ReceiptItemModel *getReceiptItemModel() { return &receiptItemModel; }
    Order *getOrder() { return &order; }
    Client *getClient() { return &client; }
    bool getUseFullScreen() const { return useFullScreen; }
    QVariantList getPromoImagesToShow() const { return promoImagesToShow; }
    QString getLogo() const { return logo; }
    QString getShortVersionString() const { return shortVersionString; }
    QString getLongVersionString() const { return longVersionString; }

    bool useFullScreen = false;
    QVariantList promoImagesToShow; // maps with "url" and "timeout"
    QString logo;                   // image URL
    // Both version strings are filled in the constructor, before a binding can exist, so that
    // first write needs no signal.
    QString shortVersionString;
    QString longVersionString;
    Order order;
    Client client;
    ReceiptItemModel receiptItemModel;
    // Has no property, unlike receiptItemModel, so views cannot bind to it through this object.
    PromoImageModel promoImageModel;

signals:
    void orderChanged();
    void clientChanged();
    void useFullScreenChanged();
    void promoImagesToShowChanged();
    void logoChanged();
    void shortVersionStringChanged();
    void longVersionStringChanged();
    // The three dialog signals carry no data and leave no state here, so a view that connects
    // later misses an earlier request.
    void showPaymentDialog();
    void showQRPaymentDialog();
    void closePaymentDialogs();
};
