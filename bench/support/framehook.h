#pragma once

#include "monotonic.h"

#include <QObject>

#include <atomic>

class QQuickWindow;

// Writes one line to standard output in a single write, safe from any thread.
void printLine(const QByteArray &line);

// Tells, on the render thread, of every frame swapped, with the marker that the GUI thread had
// set when that frame was synchronised (-1 before any).
class FrameWatch : public QObject {
    Q_OBJECT
public:
    explicit FrameWatch(QQuickWindow *window);

    // GUI thread: the scene now shows the content named by marker.
    void setMarker(qint64 marker) { m_marker.store(marker); }

protected:
    // Render thread.
    virtual void frameSwapped(qint64 syncedMarker, qint64 swappedNs) = 0;

private:
    std::atomic<qint64> m_marker{-1};
    qint64 m_synced = -1; // render thread only
};

// Watches a window's frames: reports the first frame swapped ("shown <ns>") and, for every
// marker set on the GUI thread, the first frame swapped that was synchronised after it
// ("frame <marker> <ns>").
class FrameHook : public FrameWatch {
    Q_OBJECT
public:
    using FrameWatch::FrameWatch;

protected:
    void frameSwapped(qint64 syncedMarker, qint64 swappedNs) override;

private:
    // Render thread only.
    qint64 m_reported = -1;
    bool m_shown = false;
};
