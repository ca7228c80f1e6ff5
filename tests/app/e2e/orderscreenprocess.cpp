/*
 * Runs the order screen as a child process and lets a test wait for it by polling, either for its
 * TCP port or for text on its standard error. Both waits also end early once the process is gone.
 * Standard error gathers in m_standardError, which start() empties and standardError() extends, so
 * text that was read once can still be found later.
 */
#include "orderscreenprocess.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>

OrderScreenProcess::OrderScreenProcess() {
    m_process.setProgram(QStringLiteral(KX3_APP_PATH));
    m_process.setWorkingDirectory(m_workingDirectory.path());
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setStandardOutputFile(QProcess::nullDevice());
}

OrderScreenProcess::~OrderScreenProcess() {
    stop();
}

bool OrderScreenProcess::start(const QStringList &arguments) {
    m_standardError.clear();
    m_process.setArguments(arguments);
    m_process.start();
    return m_process.waitForStarted();
}

bool OrderScreenProcess::waitForTerminalPort(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && isRunning()) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, terminalPort);
        if (probe.waitForConnected(200)) {
            probe.abort();
            return true;
        }
        // Waiting through QTest keeps Qt's events running, and with them the process state that
        // isRunning() looks at.
        QTest::qWait(50);
    }
    return false;
}

bool OrderScreenProcess::waitForStandardError(const QByteArray &text, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!standardError().contains(text)) {
        // One last read here still finds text that arrived just before the exit or the deadline.
        if (deadline.hasExpired() || !isRunning())
            return standardError().contains(text);
        m_process.waitForReadyRead(50);
    }
    return true;
}

void OrderScreenProcess::stop() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool OrderScreenProcess::isRunning() const {
    return m_process.state() == QProcess::Running;
}

QByteArray OrderScreenProcess::standardError() {
    m_standardError += m_process.readAllStandardError();
    return m_standardError;
}
