/*
 * Keeps a log of swapped frames behind one mutex, so recording, copying and clearing may happen on
 * different threads.
 */
#include "framerecorder.h"

void FrameRecorder::frameSwapped(qint64 syncedMarker, qint64 swappedNs) {
    {
        QMutexLocker lock(&m_mutex);
        m_frames.append({syncedMarker, swappedNs});
    }
    // Emitted after the lock is released, so a directly connected slot can call frames() without
    // deadlock.
    emit swapped();
}

QList<FrameRecorder::Frame> FrameRecorder::frames() const {
    QMutexLocker lock(&m_mutex);
    return m_frames;
}

void FrameRecorder::clear() {
    QMutexLocker lock(&m_mutex);
    m_frames.clear();
}
