/*
 * Observes the order screen from inside its process, printing events to standard output and
 * answering commands from standard input. An application-wide event filter waits for the first
 * Quick window; attach() then hooks its frames and connects to the core's signals. Until the
 * window and the environment object are known, commands are answered with an error. Each applied
 * order hands its amount to the frame hook as the marker.
 */
#include "probe.h"

#include "framehook.h"
#include "qmlappcore.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QSocketNotifier>

#include <malloc.h>
#include <unistd.h>

namespace {

// Null for a null object or an unknown property, so lookups can be chained and checked once at the
// end.
QObject *objectProperty(const QObject *object, const char *name) {
    return object ? object->property(name).value<QObject *>() : nullptr;
}

int roleOf(const QAbstractItemModel *model, const QByteArray &name) {
    return model->roleNames().key(name, -1);
}

} // namespace

Probe::Probe(QObject *parent)
    : QObject(parent) {
    printLine("application " + QByteArray::number(monotonicNs()));
    qApp->installEventFilter(this);
    m_stdin = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_stdin, &QSocketNotifier::activated, this, &Probe::readCommands);
}

// The window is hooked when it is first shown, before its first frame.
bool Probe::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Show && !m_window) {
        if (auto *window = qobject_cast<QQuickWindow *>(watched)) {
            // One window is enough, and a filter on the application would otherwise go on seeing
            // every event.
            qApp->removeEventFilter(this);
            attach(window);
        }
    }
    return false;
}

void Probe::attach(QQuickWindow *window) {
    printLine("window " + QByteArray::number(monotonicNs()));
    m_window = window;
    m_hook = new FrameHook(window);
    QObject *core = QmlAppCore::create(nullptr, nullptr);
    // Found by name at run time: a renamed property compiles but ends in the error line below.
    m_env = objectProperty(core, "appEnv");
    m_receipt = qobject_cast<QAbstractItemModel *>(objectProperty(m_env, "receiptItemModel"));
    QObject *network = objectProperty(core, "networkService");
    if (!m_env || !m_receipt || !network) {
        printLine("error core objects not found");
        return;
    }
    // An order message ends with the guest's change signal, after the receipt and totals.
    connect(m_env, SIGNAL(clientChanged()), this, SLOT(orderApplied()));
    // The network object is known here just as a QObject, so signals are connected by their text
    // and a mismatch shows up at run time.
    connect(network, SIGNAL(terminalConnected()), this, SLOT(terminalConnected()));
    connect(network, SIGNAL(terminalDisconnected()), this, SLOT(terminalDisconnected()));
    connect(m_receipt, &QAbstractItemModel::modelReset, this, [] { printLine("reset"); });
}

void Probe::orderApplied() {
    const qint64 amount = objectProperty(m_env, "order")->property("totalAmount").toLongLong();
    // The marker is set before the line is printed. The benchmark gives each order its own amount,
    // which lets it match frames to orders.
    m_hook->setMarker(amount);
    printLine("applied " + QByteArray::number(amount) + ' ' +
              QByteArray::number(m_receipt->rowCount()) + ' ' + QByteArray::number(monotonicNs()));
}

void Probe::terminalConnected() {
    printLine("connected");
}

void Probe::terminalDisconnected() {
    printLine("disconnected");
}

void Probe::readCommands() {
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // At the end of input the descriptor stays readable, and an enabled notifier would fire
    // without pause.
    if (n <= 0) {
        m_stdin->setEnabled(false);
        return;
    }
    // Reads need not match lines: "sta" followed by "te\nclose\n" runs state and then close.
    m_input.append(buffer, n);
    qsizetype end = -1;
    while ((end = m_input.indexOf('\n')) >= 0) {
        const QByteArray command = m_input.left(end).trimmed();
        m_input.remove(0, end + 1);
        runCommand(command);
    }
}

void Probe::runCommand(const QByteArray &command) {
    if (!m_window || !m_env) {
        printLine("error not ready");
    } else if (command == "state") {
        printLine("state " + state());
    } else if (command == "trim") {
        // Returns free heap memory to the system, so that the resident size read afterwards
        // contains less of what the allocator merely keeps.
        malloc_trim(0);
        printLine("trimmed");
    } else if (command == "close") {
        m_window->close();
    } else {
        printLine("error unknown command " + command);
    }
}

QByteArray Probe::state() const {
    const QObject *order = objectProperty(m_env, "order");
    const QObject *client = objectProperty(m_env, "client");
    const int rows = m_receipt->rowCount();
    const int nameRole = roleOf(m_receipt, "menuName");
    // With no rows the last index would be -1, so both names are then empty.
    const auto name = [&](int row) {
        return rows > 0 ? m_receipt->index(row, 0).data(nameRole).toString() : QString();
    };
    const QJsonObject state{
        {"rows", rows},
        {"first", name(0)},
        {"last", name(rows - 1)},
        {"totalAmount", order->property("totalAmount").toDouble()},
        {"discount", order->property("discount").toDouble()},
        {"receiptPaymentAmount", order->property("receiptPaymentAmount").toDouble()},
        {"qrCodeTable", order->property("qrCodeTable").toString().left(64)},
        {"guest", client->property("clientName").toString()},
        {"guestUuid", client->property("uuid").toString()},
    };
    // The compact form contains no line breaks, which keeps the reply on one line.
    return QJsonDocument(state).toJson(QJsonDocument::Compact);
}
