#pragma once

#include "framehook.h"

#include <QList>
#include <QMutex>

// Records every frame swapped, with the marker it was synchronised with.
class FrameRecorder : public FrameWatch {
    Q_OBJECT
public:
    struct Frame {
        qint64 marker;
        qint64 swappedNs;
    };

    using FrameWatch::FrameWatch;

    QList<Frame> frames() const;
    void clear();

signals:
    // Emitted on the render thread after each swap; connect queued.
    void swapped();

protected:
    void frameSwapped(qint64 syncedMarker, qint64 swappedNs) override;

private:
    mutable QMutex m_mutex;
    QList<Frame> m_frames;
};
