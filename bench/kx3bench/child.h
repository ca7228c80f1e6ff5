#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

// A program started by the benchmark, read line by line from its standard output.
class Child {
public:
    explicit Child(const QString &program, const QStringList &arguments = {});
    ~Child();

    // When start was asked for, on the monotonic clock.
    qint64 startedNs() const { return m_startedNs; }
    qint64 pid() const { return m_process.processId(); }
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    // The next output line that starts with prefix (earlier lines are dropped), or an empty
    // array after timeoutMs.
    QByteArray waitForLine(const QByteArray &prefix, int timeoutMs);
    void kill();

private:
    QProcess m_process;
    QByteArray m_buffer;
    qint64 m_startedNs = 0;
};

// Peak resident set size of a process, in KiB, from /proc.
struct Memory {
    qint64 peakKiB = -1;
};
Memory memoryOf(qint64 pid);

// Whether a TCP connection to the loopback port is accepted.
bool portAccepts(quint16 port);
