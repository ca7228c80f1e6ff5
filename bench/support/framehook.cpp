#include "framehook.h"

#include <QQuickWindow>

#include <unistd.h>

void printLine(const QByteArray &line) {
    const QByteArray out = line + '\n';
    qsizetype done = 0;
    while (done < out.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, out.constData() + done, size_t(out.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

FrameWatch::FrameWatch(QQuickWindow *window)
    : QObject(window) {
    // The GUI thread is blocked while the scene is synchronised, so the marker read here is
    // the state that the frame being rendered shows.
    connect(
        window, &QQuickWindow::beforeSynchronizing, this, [this] { m_synced = m_marker.load(); },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] { frameSwapped(m_synced, monotonicNs()); }, Qt::DirectConnection);
}

void FrameHook::frameSwapped(qint64 syncedMarker, qint64 swappedNs) {
    if (!m_shown) {
        m_shown = true;
        printLine("shown " + QByteArray::number(swappedNs));
    }
    if (syncedMarker != m_reported) {
        m_reported = syncedMarker;
        printLine("frame " + QByteArray::number(syncedMarker) + ' ' +
                  QByteArray::number(swappedNs));
    }
}
