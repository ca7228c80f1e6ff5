#include "framerecorder.h"

#include "monotonic.h"

#include <QQuickWindow>

FrameRecorder::FrameRecorder(QQuickWindow *window)
    : QObject(window) {
    // The GUI thread is blocked while the scene is synchronised, so the marker read here is the
    // state that the frame being rendered shows.
    connect(
        window, &QQuickWindow::beforeSynchronizing, this, [this] { m_synced = m_marker.load(); },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            const qint64 now = monotonicNs();
            {
                QMutexLocker lock(&m_mutex);
                m_frames.append({m_synced, now});
            }
            emit swapped();
        },
        Qt::DirectConnection);
}

QList<FrameRecorder::Frame> FrameRecorder::frames() const {
    QMutexLocker lock(&m_mutex);
    return m_frames;
}

void FrameRecorder::clear() {
    QMutexLocker lock(&m_mutex);
    m_frames.clear();
}
