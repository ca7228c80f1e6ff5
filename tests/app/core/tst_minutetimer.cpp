/*
 * Checks the length of the wait to the next minute, the ticks of the timer until it is stopped,
 * and when the promo service refills the list of images to show. The timer tests pass in a clock
 * frozen just before the end of a minute, so each wait lasts about a second. The service tests
 * work only through AppEnv: they change promoImageModel, then read promoImagesToShow and count its
 * change signal.
 */
#include "appenv.h"
#include "minutetimer.h"
#include "promoimageservice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

// Second 59 of a minute: the timer waits the shortest interval, one second.
QDateTime lastSecondOfMinute() {
    // The 900 ms do not shorten the wait: it is (60 - 59) * 1000 = 1000 ms, not 100. Every call
    // returns the same time, so a rearmed timer waits one second again.
    return QDateTime(QDate(2024, 5, 1), QTime(12, 0, 59, 900));
}

// qWaitFor keeps the event loop running while it polls, so work queued to this thread can still
// finish the future; a blocking wait would hold it up.
bool waitApplied(const QFuture<void> &future) {
    return QTest::qWaitFor([&] { return future.isFinished(); }, 10000);
}

QJsonObject picture(const QString &uuid) {
    return QJsonObject{{"uuid", uuid},
                       {"is_active", true},
                       {"is_order_screen", true},
                       {"image", QStringLiteral("https://example.com/%1.png").arg(uuid)},
                       {"timeout", 7}};
}

} // namespace

class TestMinuteTimer : public QObject {
    Q_OBJECT
private slots:
    void msecsToNextMinute_data();
    void msecsToNextMinute();
    void firesAndRearms();
    void stopEndsTicks();
    void serviceComputesNothingBeforeTheFirstChange();
    void serviceRecomputesOnEveryModelReset();
};

void TestMinuteTimer::msecsToNextMinute_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("interval");

    // Only whole seconds count: 60 - 30 = 30 s, and the 750 ms are dropped.
    QTest::newRow("12:00:30.750") << QTime(12, 0, 30, 750) << 30000;
    QTest::newRow("12:00:00.200") << QTime(12, 0, 0, 200) << 60000;
    // Exactly on the minute the wait is a full minute and not zero, which would let the timer fire
    // again at once.
    QTest::newRow("12:00:00.000") << QTime(12, 0) << 60000;
    QTest::newRow("12:00:59.999") << QTime(12, 0, 59, 999) << 1000;
    QTest::newRow("23:59:01.000") << QTime(23, 59, 1) << 59000;
}

void TestMinuteTimer::msecsToNextMinute() {
    QFETCH(QTime, time);
    QFETCH(int, interval);
    // The leading :: is needed, because inside the class the test method of the same name hides
    // the function.
    QCOMPARE(::msecsToNextMinute(QDateTime(QDate(2024, 5, 1), time)), interval);
}

void TestMinuteTimer::firesAndRearms() {
    MinuteTimer timer(nullptr, &lastSecondOfMinute);
    QSignalSpy ticks(&timer, &MinuteTimer::timeout);
    QElapsedTimer elapsed;
    elapsed.start();

    timer.start();
    QVERIFY(ticks.wait(3000));
    // The bounds lie under the nominal 1000 and 2000 ms to leave room for a timer that fires
    // slightly early.
    QVERIFY(elapsed.elapsed() >= 900);
    QVERIFY(ticks.wait(3000));
    QCOMPARE(ticks.count(), 2);
    QVERIFY(elapsed.elapsed() >= 1800);
}

void TestMinuteTimer::stopEndsTicks() {
    MinuteTimer timer(nullptr, &lastSecondOfMinute);
    QSignalSpy ticks(&timer, &MinuteTimer::timeout);
    timer.start();
    QVERIFY(ticks.wait(3000));

    timer.stop();
    // Longer than one interval of 1000 ms, so a timer still armed would tick within it.
    QTest::qWait(1600);
    QCOMPARE(ticks.count(), 1);
}

void TestMinuteTimer::serviceComputesNothingBeforeTheFirstChange() {
    AppEnv env;
    // The spy exists before the service, so an emission from the constructor would count too.
    QSignalSpy changed(&env, &AppEnv::promoImagesToShowChanged);
    PromoImageService service(&env);

    service.run();
    QTest::qWait(50);

    QCOMPARE(changed.count(), 0);
    QVERIFY(env.promoImagesToShow.isEmpty());
}

void TestMinuteTimer::serviceRecomputesOnEveryModelReset() {
    AppEnv env;
    PromoImageService service(&env);
    QSignalSpy changed(&env, &AppEnv::promoImagesToShowChanged);
    QJsonObject later = picture("later");
    // A start one day ahead keeps this picture out of the expected list.
    later["start_at"] = QDateTime::currentDateTime().addDays(1).toString(Qt::ISODate);
    const QJsonArray list{picture("now"), later};

    QVERIFY(waitApplied(env.promoImageModel.update(list)));
    QCOMPARE(changed.count(), 1);
    const QVariantList expected{
        QVariantMap{{"url", "https://example.com/now.png"}, {"timeout", 7}}};
    QCOMPARE(env.promoImagesToShow, expected);

    // The same list again still recomputes and announces.
    QVERIFY(waitApplied(env.promoImageModel.update(list)));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(env.promoImagesToShow, expected);

    // clear() is checked without waiting, so the recomputation has to happen within the call, even
    // when the model is already empty.
    env.promoImageModel.clear();
    QCOMPARE(changed.count(), 3);
    QVERIFY(env.promoImagesToShow.isEmpty());
    env.promoImageModel.clear();
    QCOMPARE(changed.count(), 4);
}

QTEST_GUILESS_MAIN(TestMinuteTimer)
#include "tst_minutetimer.moc"
