#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// A window that receives terminal messages on the terminal port and reports its frames.
struct LatencyTarget {
    QString program;
    // The floor counts the messages it received; the order screen shows each order's amount.
    bool markerIsMessageCount = false;
};

struct LatencyRun {
    QString error;
    // Milliseconds from the send of each measured message to the first frame showing it.
    QMap<int, QList<double>> samples;
    // Of these, the part until the order was applied, where the window reports it.
    QMap<int, QList<double>> toApplied;
};

// Sends orders of each receipt size, one at a time, each after the previous one was shown.
LatencyRun measureLatency(const LatencyTarget &target, const QList<int> &sizes, int warmup,
                          int count);
