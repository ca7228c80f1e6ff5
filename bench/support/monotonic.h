#pragma once

#include <QtGlobal>

#include <chrono>

// Nanoseconds of the monotonic clock, the same in every process of the machine.
inline qint64 monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
