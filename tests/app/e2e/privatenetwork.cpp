/*
 * Builds a throwaway network namespace by running the ip tool, and moves the calling thread into
 * it for the length of a callback. The names and the subnet derive from the process id, which lets
 * create() tell leftovers of dead processes from namespaces still in use. runInside() and
 * setLinkDown() need a create() that succeeded. A failing step leaves its text in m_error.
 */
#include "privatenetwork.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>

namespace {

const QString namespacePrefix = QStringLiteral("kx3-netns-");

} // namespace

PrivateNetwork::PrivateNetwork() {
    const qint64 pid = QCoreApplication::applicationPid();
    m_namespace = namespacePrefix + QString::number(pid);
    // Linux allows 15 characters for an interface name. The remainder keeps these at 10 or fewer:
    // process id 4194304 gives kx3h194304.
    m_hostLink = QStringLiteral("kx3h%1").arg(pid % 1000000);
    m_peerLink = QStringLiteral("kx3p%1").arg(pid % 1000000);
    // 198.18.0.0/15 is set aside for tests of network equipment.
    m_subnet = int(pid % 256);
}

PrivateNetwork::~PrivateNetwork() {
    if (!m_created)
        return;
    // Removing the namespace removes the link with it.
    ip({QStringLiteral("link"), QStringLiteral("del"), m_hostLink});
    ip({QStringLiteral("netns"), QStringLiteral("del"), m_namespace});
}

bool PrivateNetwork::ip(const QStringList &arguments) {
    QProcess process;
    process.start(QStringLiteral("ip"), arguments);
    if (!process.waitForStarted(5000)) {
        m_error = QStringLiteral("cannot run ip (iproute2): %1").arg(process.errorString());
        return false;
    }
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        m_error = QStringLiteral("ip %1: %2")
                      .arg(arguments.join(QLatin1Char(' ')),
                           QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

// Namespaces of earlier runs that were killed before they could clean up.
void PrivateNetwork::removeStaleNamespaces() {
    QProcess process;
    process.start(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("list")});
    if (!process.waitForFinished(5000))
        return;
    // Group 0 is the bare name and group 1 the process id. The line "kx3-netns-4711 (id: 0)" gives
    // kx3-netns-4711 and 4711, without the suffix.
    const QRegularExpression name(QStringLiteral("^%1(\\d+)").arg(namespacePrefix));
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n');
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = name.match(line);
        // Signal 0 delivers nothing and just tests whether the process exists. create() has made
        // sure of root before this runs, so a failure is not a matter of permission.
        if (match.hasMatch() && ::kill(pid_t(match.captured(1).toLongLong()), 0) != 0)
            ip({QStringLiteral("netns"), QStringLiteral("del"), match.captured(0)});
    }
}

bool PrivateNetwork::create() {
    if (::geteuid() != 0) {
        m_error = QStringLiteral("network namespaces need root");
        return false;
    }
    removeStaleNamespaces();
    // A /30 holds four addresses, two of them usable: .1 for the host and .2 for the peer.
    const QString host = hostAddressText() + QStringLiteral("/30");
    const QString peer = QStringLiteral("198.18.%1.2/30").arg(m_subnet);
    if (!ip({QStringLiteral("netns"), QStringLiteral("add"), m_namespace}))
        return false;
    // Set before the link is built, so the destructor also removes the namespace when a later step
    // fails.
    m_created = true;
    // The peer's end is created straight inside the namespace, hence the -n on the commands that
    // configure it. The chain stops at the first failure, so m_error describes that step.
    return ip({QStringLiteral("link"), QStringLiteral("add"), m_hostLink, QStringLiteral("type"),
               QStringLiteral("veth"), QStringLiteral("peer"), QStringLiteral("name"), m_peerLink,
               QStringLiteral("netns"), m_namespace}) &&
           ip({QStringLiteral("addr"), QStringLiteral("add"), host, QStringLiteral("dev"),
               m_hostLink}) &&
           ip({QStringLiteral("link"), QStringLiteral("set"), m_hostLink, QStringLiteral("up")}) &&
           ip({QStringLiteral("-n"), m_namespace, QStringLiteral("addr"), QStringLiteral("add"),
               peer, QStringLiteral("dev"), m_peerLink}) &&
           ip({QStringLiteral("-n"), m_namespace, QStringLiteral("link"), QStringLiteral("set"),
               m_peerLink, QStringLiteral("up")});
}

std::uint32_t PrivateNetwork::hostAddress() const {
    return QHostAddress(hostAddressText()).toIPv4Address();
}

QString PrivateNetwork::hostAddressText() const {
    return QStringLiteral("198.18.%1.1").arg(m_subnet);
}

bool PrivateNetwork::runInside(const std::function<void()> &work) {
    // setns() moves just the calling thread, so the thread's own entry is the one to keep. It must
    // be opened before the switch, as it is the only way back.
    const int own = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    const QByteArray path = QFile::encodeName(QStringLiteral("/run/netns/") + m_namespace);
    const int target = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    bool entered = own >= 0 && target >= 0 && ::setns(target, CLONE_NEWNET) == 0;
    if (entered) {
        work();
        // Carrying on would create the thread's later sockets in the wrong network, so the test
        // aborts.
        if (::setns(own, CLONE_NEWNET) != 0)
            qFatal("cannot return to the test's own network namespace");
    } else {
        m_error = QStringLiteral("cannot enter the namespace %1").arg(m_namespace);
    }
    if (own >= 0)
        ::close(own);
    if (target >= 0)
        ::close(target);
    return entered;
}

bool PrivateNetwork::setLinkDown() {
    return ip({QStringLiteral("-n"), m_namespace, QStringLiteral("link"), QStringLiteral("set"),
               m_peerLink, QStringLiteral("down")});
}
