/*
 * Runs another program and offers its standard output as lines, with helpers that read its peak
 * memory and test a loopback port. Output gathers in m_buffer, and waitForLine takes lines from
 * there before it waits for more.
 */
#include "child.h"

#include "monotonic.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>

Child::Child(const QString &program, const QStringList &arguments) {
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Taken before start(), so that the measured time includes creating the process.
    m_startedNs = monotonicNs();
    m_process.start(program, arguments);
}

Child::~Child() {
    kill();
}

QByteArray Child::waitForLine(const QByteArray &prefix, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        qsizetype end = -1;
        // An unfinished line stays in the buffer for the next round or call.
        while ((end = m_buffer.indexOf('\n')) >= 0) {
            const QByteArray line = m_buffer.left(end);
            m_buffer.remove(0, end + 1);
            if (line.startsWith(prefix))
                return line;
        }
        const qint64 left = timeoutMs - timer.elapsed();
        if (left <= 0 || !m_process.waitForReadyRead(int(left)))
            return {};
        m_buffer.append(m_process.readAllStandardOutput());
    }
}

void Child::kill() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    // Waiting for the end means that the program's port is free again before another one starts.
    m_process.waitForFinished(10000);
}

Memory memoryOf(qint64 pid) {
    Memory memory;
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return memory;
    for (const QByteArray &line : status.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        // "VmHWM:   20480 kB" gives 20480; without such a line the peak stays -1.
        if (fields[0] == "VmHWM:")
            memory.peakKiB = fields[1].toLongLong();
    }
    return memory;
}

bool portAccepts(quint16 port) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    const bool accepted = socket.waitForConnected(1000);
    socket.abort();
    return accepted;
}
