#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// The real order-screen program (appkx3App) as a child process. It inherits the test's
// environment (QT_QPA_PLATFORM and, under xvfb-run, DISPLAY), so a test running under Xvfb
// can grab the program's window from the screen. The working directory is a fresh temporary
// folder, so the program's disk cache stays out of the tree.
class OrderScreenProcess {
public:
    static constexpr quint16 terminalPort = 30058;

    OrderScreenProcess();
    ~OrderScreenProcess();

    // Starts the program; false when it could not be started.
    bool start(const QStringList &arguments = {});
    // Waits until the terminal port accepts TCP connections; false on timeout or exit.
    bool waitForTerminalPort(int timeoutMs = 10000);
    // Waits until the program's standard error holds text; false on timeout.
    bool waitForStandardError(const QByteArray &text, int timeoutMs = 10000);
    // Ends the program (terminate, then kill) and waits for it.
    void stop();

    bool isRunning() const;
    // Everything the program wrote to standard error so far.
    QByteArray standardError();
    QProcess &process() { return m_process; }

private:
    QTemporaryDir m_workingDirectory;
    QProcess m_process;
    QByteArray m_standardError;
};
