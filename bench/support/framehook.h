#pragma once

#include "monotonic.h"

#include <QObject>

#include <atomic>

class QQuickWindow;

// Writes one line to standard output in a single write, safe from any thread.
void printLine(const QByteArray &line);

// Watches a window's frames: reports the first frame swapped ("shown <ns>") and, for every
// marker set on the GUI thread, the first frame swapped that was synchronised after it
// ("frame <marker> <ns>").
class FrameHook : public QObject {
    Q_OBJECT
public:
    explicit FrameHook(QQuickWindow *window);

    // GUI thread: the scene now shows the content named by marker.
    void setMarker(qint64 marker) { m_marker.store(marker); }

private:
    std::atomic<qint64> m_marker{-1};
    // Render thread only.
    qint64 m_synced = -1;
    qint64 m_reported = -1;
    bool m_shown = false;
};
