#pragma once

#include <QList>
#include <QMutex>
#include <QObject>

#include <atomic>

class QQuickWindow;

// Records, on the render thread, when each frame was swapped and which marker the GUI thread
// had set when that frame was synchronised.
class FrameRecorder : public QObject {
    Q_OBJECT
public:
    struct Frame {
        qint64 marker;
        qint64 swappedNs;
    };

    explicit FrameRecorder(QQuickWindow *window);

    // GUI thread: the scene now holds the state named by marker.
    void setMarker(qint64 marker) { m_marker.store(marker); }
    QList<Frame> frames() const;
    void clear();

signals:
    // Emitted on the render thread after each swap; connect queued.
    void swapped();

private:
    std::atomic<qint64> m_marker{0};
    qint64 m_synced = 0; // render thread only
    mutable QMutex m_mutex;
    QList<Frame> m_frames;
};
