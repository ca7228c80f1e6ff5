/*
 * Starts a program, follows the phase lines it prints until its window is shown, and then reads
 * its peak memory. The figures are added at the very end, so a failed start leaves none behind.
 * The child is killed on return, which frees the port for the next start.
 */
#include "startup.h"

#include "child.h"
#include "monotonic.h"

#include <QElapsedTimer>
#include <QMap>
#include <QThread>

namespace {

constexpr quint16 terminalPort = 30058;
// Time the window is given to finish its first animations before its memory is read.
constexpr int settleMs = 1500;

} // namespace

bool startOnce(const QString &program, bool listens, StartupRun &run, bool record) {
    Child child(program);
    QMap<QByteArray, qint64> phases;
    while (!phases.contains("shown")) {
        const QList<QByteArray> fields = child.waitForLine("", 30000).split(' ');
        // A phase line is a name and a time. A wait that timed out gives a single empty field and
        // so ends here too.
        if (fields.size() != 2) {
            run.error = QStringLiteral("%1 showed no window").arg(program);
            return false;
        }
        phases.insert(fields[0], fields[1].toLongLong());
    }
    qint64 readyAt = phases.value("shown");
    // If the port already accepts, the time of the first frame stands; otherwise the later moment
    // when it does accept counts.
    if (listens && !portAccepts(terminalPort)) {
        QElapsedTimer timer;
        timer.start();
        while (!portAccepts(terminalPort)) {
            if (timer.elapsed() > 10000) {
                run.error = QStringLiteral("%1 does not listen").arg(program);
                return false;
            }
            QThread::msleep(1);
        }
        readyAt = monotonicNs();
    }
    QThread::msleep(settleMs);
    const Memory memory = memoryOf(child.pid());
    // The peak is -1 when the process has gone and its status cannot be read.
    if (!child.isRunning() || memory.peakKiB < 0) {
        run.error = QStringLiteral("%1 ended during start-up").arg(program);
        return false;
    }
    if (record) {
        run.startupMs.append(double(readyAt - child.startedNs()) / 1e6);
        run.peakMiB.append(double(memory.peakKiB) / 1024.0);
        if (phases.contains("application") && phases.contains("window")) {
            run.toApplicationMs.append(double(phases["application"] - child.startedNs()) / 1e6);
            run.toWindowMs.append(double(phases["window"] - child.startedNs()) / 1e6);
        }
    }
    return true;
}
