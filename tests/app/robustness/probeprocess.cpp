/*
 * Drives the probe through its standard streams: commands go in as lines, and the lines it prints
 * are sorted into counters, lists and replies. Nothing is read in the background; events are taken
 * in only while waitUntil runs, so the getters show what was known at the last wait. state and
 * trim discard the old answer before they ask, or it would end the wait at once.
 */
#include "probeprocess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>

ProbeProcess::ProbeProcess() {
    // Standard output carries the events, so errors are passed on to the test's own standard
    // error.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

ProbeProcess::~ProbeProcess() {
    if (isRunning()) {
        // Asks for an orderly end first and kills the process only after 5 s.
        m_process.write("close\n");
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
}

bool ProbeProcess::start() {
    m_process.start(QStringLiteral(KX3_PROBE_PATH), {});
    return m_process.waitForStarted() &&
           waitUntil([this] { return m_replies.contains("shown"); }, 30000);
}

bool ProbeProcess::waitUntil(const std::function<bool()> &condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    readLines();
    while (!condition()) {
        // On timeout or when the process has ended, the condition itself still decides the result.
        if (deadline.hasExpired() || !isRunning())
            return condition();
        // Returns early when output arrives. At least 1 ms, as the deadline may pass just after
        // the check above.
        m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        readLines();
    }
    return true;
}

bool ProbeProcess::waitForFrame(qint64 amount, int timeoutMs) {
    // Amounts seen earlier stay in the list and match at once, so callers need a new amount for
    // each wait.
    return waitUntil([this, amount] { return m_framed.contains(amount); }, timeoutMs);
}

void ProbeProcess::settle(int ms) {
    // The condition never holds, so this reads until the time is up or the process ends; with 0 it
    // does not wait at all.
    waitUntil([] { return false; }, ms);
}

QJsonObject ProbeProcess::state() {
    m_state.clear();
    m_process.write("state\n");
    waitUntil([this] { return !m_state.isEmpty(); }, 5000);
    // Without an answer within 5 s this gives an empty object.
    return QJsonDocument::fromJson(m_state).object();
}

bool ProbeProcess::trim() {
    m_replies.removeAll("trimmed");
    m_process.write("trim\n");
    return waitUntil([this] { return m_replies.contains("trimmed"); }, 10000);
}

namespace {
qint64 statusField(qint64 pid, const QByteArray &field) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // From "VmRSS:   1234 kB" this takes 1234; a missing file or field gives -1.
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').constFirst().toLongLong();
    }
    return -1;
}
} // namespace

qint64 ProbeProcess::residentKiB() const {
    return statusField(pid(), "VmRSS:");
}

qint64 ProbeProcess::peakResidentKiB() const {
    return statusField(pid(), "VmHWM:");
}

void ProbeProcess::readLines() {
    m_buffer.append(m_process.readAllStandardOutput());
    qsizetype end = -1;
    // Only complete lines are handled: of "frame 10\nsta" the rest "sta" stays in the buffer until
    // more arrives.
    while ((end = m_buffer.indexOf('\n')) >= 0) {
        handleLine(m_buffer.left(end));
        m_buffer.remove(0, end + 1);
    }
}

void ProbeProcess::handleLine(const QByteArray &line) {
    const QByteArrayList fields = line.split(' ');
    const QByteArray &event = fields.constFirst();
    if (event == "connected") {
        ++m_connected;
    } else if (event == "disconnected") {
        ++m_disconnected;
    } else if (event == "reset") {
        ++m_resets;
    } else if (event == "applied" && fields.size() > 1) {
        m_applied.append(fields[1].toLongLong());
    } else if (event == "frame" && fields.size() > 1) {
        m_framed.append(fields[1].toLongLong());
    } else if (event == "state") {
        // Cut from the whole line after "state ", six characters, because the JSON may contain
        // spaces itself.
        m_state = line.mid(6);
    } else if (event == "shown") {
        m_replies.append(event);
    } else {
        m_replies.append(line);
    }
}
