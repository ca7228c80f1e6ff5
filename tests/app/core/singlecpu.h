#pragma once

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

// While alive, keeps the calling thread, and every thread it starts, on one CPU. There a
// worker that is woken often runs before the thread that woke it continues.
class SingleCpu {
public:
    explicit SingleCpu(bool enabled) {
#ifdef Q_OS_LINUX
        if (!enabled || sched_getaffinity(0, sizeof(previous), &previous) != 0)
            return;
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &previous)) {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(cpu, &one);
                pinned = sched_setaffinity(0, sizeof(one), &one) == 0;
                return;
            }
        }
#else
        Q_UNUSED(enabled);
#endif
    }
    ~SingleCpu() {
#ifdef Q_OS_LINUX
        if (pinned)
            sched_setaffinity(0, sizeof(previous), &previous);
#endif
    }
    SingleCpu(const SingleCpu &) = delete;
    SingleCpu &operator=(const SingleCpu &) = delete;

private:
#ifdef Q_OS_LINUX
    cpu_set_t previous;
    bool pinned = false;
#endif
};
