/*
 * Sets a single-shot timer anew from the clock after each timeout, so that every delay follows the
 * wall clock.
 */
#include "minutetimer.h"

int msecsToNextMinute(const QDateTime &now) {
    // At second 45 this gives 15000, at second 0 a full 60000; it is not zero for a valid time.
    return (60 - now.time().second()) * 1000;
}

MinuteTimer::MinuteTimer(QObject *parent, Clock clock)
    : QObject(parent)
    , clock(clock) {
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &MinuteTimer::onMinuteTimeout);
}

void MinuteTimer::start() {
    timer.start(msecsToNextMinute(clock()));
}

void MinuteTimer::stop() {
    timer.stop();
}

void MinuteTimer::onMinuteTimeout() {
    emit timeout();
    start();
}
