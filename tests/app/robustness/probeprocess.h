#pragma once

#include <QByteArrayList>
#include <QJsonObject>
#include <QProcess>

#include <functional>

// The order screen started in its observing host (bench/probe), read line by line: the
// events it reports are counted, and its state is asked for on its standard input.
class ProbeProcess {
public:
    ProbeProcess();
    ~ProbeProcess();

    bool start();
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    qint64 pid() const { return m_process.processId(); }

    int connections() const { return m_connected; }
    int disconnections() const { return m_disconnected; }
    int resets() const { return m_resets; }
    // The amounts of the orders applied so far, in the order they were applied.
    const QList<qint64> &appliedAmounts() const { return m_applied; }

    // Reads events until condition holds or timeoutMs passes; gives the condition's value.
    bool waitUntil(const std::function<bool()> &condition, int timeoutMs);
    // Waits for the first frame swapped that shows the order with this amount to pay.
    bool waitForFrame(qint64 amount, int timeoutMs = 10000);
    // Reads events for a while, so that late ones are counted too.
    void settle(int ms);
    QJsonObject state();
    // Resident set size and its peak so far, in KiB.
    qint64 residentKiB() const;
    qint64 peakResidentKiB() const;
    // Lets the allocator return its free pages to the system.
    bool trim();

private:
    void readLines();
    void handleLine(const QByteArray &line);

    QProcess m_process;
    QByteArray m_buffer;
    QByteArrayList m_replies;
    QByteArray m_state;
    QList<qint64> m_applied;
    QList<qint64> m_framed;
    int m_connected = 0;
    int m_disconnected = 0;
    int m_resets = 0;
};
