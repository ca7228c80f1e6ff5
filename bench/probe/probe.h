#pragma once

#include <QObject>

class FrameHook;
class QAbstractItemModel;
class QQuickWindow;
class QSocketNotifier;

// Observes the order screen from inside its process through its public signals and
// properties only, and answers commands read from standard input:
//   state        -> "state {json}": receipt rows, totals, guest and payment state
//   trim         -> hands the allocator's free pages back to the system, then "trimmed",
//                   so that the resident set shows what the program holds
//   close        -> closes the window, as its close button would
// Events written to standard output: "application <ns>" (the application object exists),
// "window <ns>" (the window is being shown), "shown <ns>" (its first frame),
// "frame <amount> <ns>", "applied <amount> <rows> <ns>", "connected", "disconnected", "reset".
class Probe : public QObject {
    Q_OBJECT
public:
    explicit Probe(QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void orderApplied();
    void terminalConnected();
    void terminalDisconnected();

private:
    void attach(QQuickWindow *window);
    void readCommands();
    void runCommand(const QByteArray &command);
    QByteArray state() const;

    QQuickWindow *m_window = nullptr;
    FrameHook *m_hook = nullptr;
    QObject *m_env = nullptr;
    QAbstractItemModel *m_receipt = nullptr;
    QSocketNotifier *m_stdin = nullptr;
    QByteArray m_input;
};
