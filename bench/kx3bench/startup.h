#pragma once

#include <QList>
#include <QString>

struct StartupRun {
    QString error;
    // Milliseconds from the start of the process to its first frame on screen (and, for the
    // order screen, its server accepting connections).
    QList<double> startupMs;
    // Its phases, where the program reports them: until the application object exists and
    // until the window is shown (core and QML loaded); the rest is the first frame.
    QList<double> toApplicationMs;
    QList<double> toWindowMs;
    // Peak resident set size once the window has settled.
    QList<double> peakMiB;
};

// Starts the program once and adds its figures to run (unless record is false, for a start
// that only warms the caches); false, with run.error set, when it failed.
bool startOnce(const QString &program, bool listens, StartupRun &run, bool record = true);
