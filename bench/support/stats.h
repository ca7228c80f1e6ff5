/*
 * Sorts its own copy of a sample and reads the percentiles and the maximum from it; an empty
 * sample leaves every field at zero.
 */
#pragma once

#include <QList>

#include <algorithm>
#include <cmath>

// Order statistics of a sample of durations in milliseconds.
struct Stats {
    double p50 = 0;
    double p95 = 0;
    double max = 0;
    qsizetype count = 0;

    // Nearest-rank percentiles.
    static Stats of(QList<double> sample) {
        Stats stats;
        stats.count = sample.size();
        if (sample.isEmpty())
            return stats;
        std::sort(sample.begin(), sample.end());
        const auto rank = [&](double p) {
            // With 10 values, p = 0.95 gives ceil(9.5) - 1 = 9, the largest value, and p = 0.50
            // gives index 4.
            const qsizetype index = qsizetype(std::ceil(p * double(sample.size()))) - 1;
            return sample[std::clamp<qsizetype>(index, 0, sample.size() - 1)];
        };
        stats.p50 = rank(0.50);
        stats.p95 = rank(0.95);
        stats.max = sample.last();
        return stats;
    }
};
