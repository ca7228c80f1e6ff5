#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

// Milliseconds from now to the same offset within the first second of the next minute.
int msecsToNextMinute(const QDateTime &now);

// Emits timeout once in the first second of every wall-clock minute.
class MinuteTimer : public QObject {
    Q_OBJECT
public:
    using Clock = QDateTime (*)();

    explicit MinuteTimer(QObject *parent = nullptr, Clock clock = &QDateTime::currentDateTime);

    void start();
    void stop();

signals:
    void timeout();

private slots:
    void onMinuteTimeout();

private:
    QTimer timer;
    Clock clock;
};
