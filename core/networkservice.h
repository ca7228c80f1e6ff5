#pragma once

#include "iservice.h"
#include "terminalmessagehandler.h"

#include <QByteArray>
#include <QVariantList>
#include <QWebSocketServer>

class AppEnv;

// The plain WebSocket server the cashier's terminal connects to. Every binary message goes to
// the message handler; nothing is ever sent back.
class NetworkService : public IService {
    Q_OBJECT
    Q_PROPERTY(QVariantList avaliableIps READ getAvaliableIps NOTIFY avaliableIpsChanged FINAL)
public:
    // Bounds each incoming frame and message, far above any terminal message.
    static constexpr qint64 maximumIncomingSize = 16 * 1024 * 1024;

    explicit NetworkService(AppEnv *env, QObject *parent = nullptr);

    QVariantList getAvaliableIps() const { return avaliableIps; }

signals:
    void avaliableIpsChanged();
    void terminalConnected();
    void terminalDisconnected();

public slots:
    void run() override;
    void stop() override;
    void startDemo();

private slots:
    void newConnection();
    void binaryMessageRecived(const QByteArray &message);
    void onTerminalDisconnected();

private:
    QVariantList avaliableIps; // maps with "address"
    AppEnv *env;
    int port = 30058;
    QWebSocketServer server;
    TerminalMessageHandler handler;
};
