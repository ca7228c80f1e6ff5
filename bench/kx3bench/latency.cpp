/*
 * Starts a window program, connects to it as a terminal and times one order after another from the
 * send to the frame that shows it. The program prints its events on standard output, and a marker
 * in them ties each event to an order. Both sides read the monotonic clock, so times from the two
 * processes can be subtracted directly.
 */
#include "latency.h"

#include "child.h"
#include "monotonic.h"
#include "rawwsclient.h"
#include "terminalmessages.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

namespace {

constexpr quint16 terminalPort = 30058;
constexpr int frameTimeoutMs = 10000;

// A window may be on screen before its server listens, so refused attempts are repeated every 50
// ms for up to ten seconds.
bool connectWithRetry(RawWsClient &client) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        if (client.open(terminalPort))
            return true;
        QThread::msleep(50);
    }
    return false;
}

struct Shown {
    qint64 appliedAt = -1;
    qint64 shownAt = -1;
};

// When the order with this marker was applied (if the window reports it) and when the first
// frame showing it was swapped; shownAt stays -1 when no frame showed it in time.
Shown frameShowing(Child &child, qint64 marker) {
    Shown shown;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < frameTimeoutMs) {
        const QList<QByteArray> fields =
            child.waitForLine("", int(frameTimeoutMs - timer.elapsed())).split(' ');
        // The lines are "applied marker rows time" and "frame marker time". An empty wait splits
        // into a single field and is skipped here, as are events of other orders.
        if (fields.size() < 3 || fields[1].toLongLong() != marker)
            continue;
        if (fields[0] == "applied" && fields.size() == 4)
            shown.appliedAt = fields[3].toLongLong();
        if (fields[0] == "frame") {
            shown.shownAt = fields[2].toLongLong();
            break;
        }
    }
    return shown;
}

} // namespace

// Stops at the first failure with run.error set; samples gathered until then stay in the result,
// so callers check error first.
LatencyRun measureLatency(const LatencyTarget &target, const QList<int> &sizes, int warmup,
                          int count) {
    LatencyRun run;
    Child child(target.program);
    if (child.waitForLine("shown ", 30000).isEmpty()) {
        run.error = QStringLiteral("%1 showed no window").arg(target.program);
        return run;
    }
    RawWsClient client;
    if (!connectWithRetry(client)) {
        run.error = QStringLiteral("%1 accepted no connection").arg(target.program);
        return run;
    }
    qint64 sent = 0;
    for (const int lines : sizes) {
        QList<double> &samples = run.samples[lines];
        for (int i = 0; i < warmup + count; ++i) {
            // sent runs on across all sizes, so no two orders share an amount. The first order has
            // amount 100000 and message count 1.
            const qint64 amount = 100000 + sent;
            const QByteArray frame = RawWsClient::frame(RawWsClient::Fin | RawWsClient::Binary,
                                                        TerminalMessages::order(lines, amount));
            // The frame is built before the clock is read, which keeps its construction out of the
            // latency.
            const qint64 sentAt = monotonicNs();
            if (!client.sendRaw(frame)) {
                run.error = QStringLiteral("%1 closed the connection").arg(target.program);
                return run;
            }
            ++sent;
            const Shown shown = frameShowing(child, target.markerIsMessageCount ? sent : amount);
            if (shown.shownAt < 0) {
                run.error = QStringLiteral("%1 showed no frame for an order of %2 lines")
                                .arg(target.program)
                                .arg(lines);
                return run;
            }
            // The first warmup rounds of each size are sent and awaited like the others but not
            // recorded.
            if (i >= warmup) {
                samples.append(double(shown.shownAt - sentAt) / 1e6);
                if (shown.appliedAt >= 0)
                    run.toApplied[lines].append(double(shown.appliedAt - sentAt) / 1e6);
            }
            // Irregular gaps keep the sends from locking onto the render loop's rhythm.
            QThread::msleep(20 + QRandomGenerator::global()->bounded(17));
        }
    }
    client.closeGracefully();
    return run;
}
