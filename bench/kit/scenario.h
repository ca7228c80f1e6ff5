#pragma once

#include <QString>

// One measured run in a process of its own; results go to standard output, one line each.
struct ScenarioOptions {
    QString scenario; // "table", "kkts" or "keyboard"
    QString kind;     // "kit" or "bare"
    QString database; // table: the SQLite file
    int flickFrames = 240;
    int cards = 500;
    int presses = 60;
};

int runScenario(const ScenarioOptions &options);
