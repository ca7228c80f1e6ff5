// The order screen's benchmark: latency from a terminal's send to the frame that shows the
// order (against a bare window's floor), start-up and peak memory (against a minimal
// Qt Quick Controls window) and the QR path. Run it under an X server (see README.md).
#include "latency.h"
#include "qrpath.h"
#include "startup.h"
#include "stats.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

// Targets against the references: p95 over the floor per receipt size, and the start-up and
// peak-memory ratio to the minimal window.
constexpr double p95OverFloorMsAt100 = 2.0;
constexpr double p95OverFloorMsAt1000 = 5.0;
// Applies to start-up time and peak memory alike: a minimal window at 200 ms allows the order
// screen 250 ms.
constexpr double maximumStartupRatio = 1.25;

struct Options {
    QList<int> sizes;
    int messages = 0;
    int warmup = 0;
    int startupRuns = 0;
    int qrCalls = 0;
};

// Flushes after each line because standard output is block-buffered when it goes to a pipe or
// file. Results then appear as they are made, in order with the errors the child programs write.
void print(const QString &text) {
    std::fputs(qPrintable(text + '\n'), stdout);
    std::fflush(stdout);
}

// Fixed widths keep the columns of successive rows aligned.
QString figures(const Stats &stats) {
    return QStringLiteral("p50 %1 ms  p95 %2 ms  max %3 ms  (n=%4)")
        .arg(stats.p50, 8, 'f', 3)
        .arg(stats.p95, 8, 'f', 3)
        .arg(stats.max, 8, 'f', 3)
        .arg(stats.count);
}

double median(const QList<double> &sample) {
    return Stats::of(sample).p50;
}

QString verdict(bool met) {
    return met ? QStringLiteral("met") : QStringLiteral("MISSED");
}

// Both programs are reached on the same port, so they are measured one after the other; the first
// has been killed by the time its measureLatency call returns.
bool runLatency(const QString &dir, const Options &options) {
    print(QStringLiteral("== Latency: send to first frame showing the order"));
    const LatencyRun floor = measureLatency({dir + "/kx3bench_floor", true}, options.sizes,
                                            options.warmup, options.messages);
    const LatencyRun app = measureLatency({dir + "/kx3bench_probe", false}, options.sizes,
                                          options.warmup, options.messages);
    // The floor's error is looked at first, and just one error is printed even if both runs
    // failed.
    for (const LatencyRun *run : {&floor, &app}) {
        if (!run->error.isEmpty()) {
            print(QStringLiteral("error: ") + run->error);
            return false;
        }
    }
    for (const int lines : options.sizes) {
        const Stats ours = Stats::of(app.samples.value(lines));
        const Stats base = Stats::of(floor.samples.value(lines));
        print(QStringLiteral("%1 lines").arg(lines));
        print(QStringLiteral("  order screen  ") + figures(ours));
        print(QStringLiteral("  floor         ") + figures(base));
        // value() gives an empty list for a size that has no applied times, and does not insert an
        // entry.
        print(QStringLiteral("  of which send to order applied ") +
              figures(Stats::of(app.toApplied.value(lines))));
        // The target limits the difference, not the ratio: at 1000 lines a floor p95 of 12 ms
        // allows the order screen 17 ms.
        const double difference = ours.p95 - base.p95;
        QString line = QStringLiteral("  p95 over floor: x%1, +%2 ms")
                           .arg(base.p95 > 0 ? ours.p95 / base.p95 : 0.0, 0, 'f', 2)
                           .arg(difference, 0, 'f', 2);
        // Sizes without a target get -1 and are printed without a verdict, as happens with the 10
        // lines of the default list.
        const double target = lines == 100    ? p95OverFloorMsAt100
                              : lines == 1000 ? p95OverFloorMsAt1000
                                              : -1;
        if (target >= 0)
            line += QStringLiteral("  target <= +%1 ms: %2")
                        .arg(target, 0, 'f', 1)
                        .arg(verdict(difference <= target));
        print(line);
    }
    // A missed target is printed but still counts as a completed run.
    return true;
}

// Compares the two programs over fresh starts of each. With ten runs each program starts eleven
// times, and the first start is left out of the figures.
bool runStartup(const QString &dir, const Options &options) {
    print(QStringLiteral("== Start-up and peak memory"));
    StartupRun minimal;
    StartupRun app;
    const QString minimalProgram = dir + "/kx3bench_minimal";
    const QString appProgram = dir + "/kx3bench_probe";
    bool ok =
        startOnce(minimalProgram, false, minimal, false) && startOnce(appProgram, true, app, false);
    // Taking turns spreads a slow change in the machine's load over both samples. The first
    // failure ends the loop.
    for (int i = 0; ok && i < options.startupRuns; ++i)
        ok = startOnce(minimalProgram, false, minimal) && startOnce(appProgram, true, app);
    if (!ok) {
        // The chain stops at the first failed start, so one of the two errors is empty and joining
        // them prints the other.
        print(QStringLiteral("error: ") + minimal.error + app.error);
        return false;
    }
    // One line per compared figure: both medians, their ratio and the verdict.
    const auto compare = [&](const QString &what, const QString &unit, const QList<double> &ours,
                             const QList<double> &minimalOnes) {
        // Both samples hold at least one value here, since main raises the number of runs to 1 or
        // more.
        const double ratio = median(ours) / median(minimalOnes);
        // The unit is passed once and fills both places marked %4.
        print(QStringLiteral("  %1 (median of %2): order screen %3 %4, minimal window %5 %4: x%6 "
                             " target <= x%7: %8")
                  .arg(what)
                  .arg(options.startupRuns)
                  .arg(median(ours), 0, 'f', 1)
                  .arg(unit)
                  .arg(median(minimalOnes), 0, 'f', 1)
                  .arg(ratio, 0, 'f', 2)
                  .arg(maximumStartupRatio, 0, 'f', 2)
                  .arg(verdict(ratio <= maximumStartupRatio)));
    };
    compare(QStringLiteral("start-up"), QStringLiteral("ms"), app.startupMs, minimal.startupMs);
    // The three figures are all counted from the start of the process, so they are cumulative and
    // not lengths of single phases. Each is a median of its own and may come from a different run.
    // For the order screen the last one also covers any wait for its server.
    const auto phases = [](const StartupRun &run) {
        return QStringLiteral("application object %1 ms, window shown %2 ms, first frame %3 ms")
            .arg(median(run.toApplicationMs), 0, 'f', 1)
            .arg(median(run.toWindowMs), 0, 'f', 1)
            .arg(median(run.startupMs), 0, 'f', 1);
    };
    print(QStringLiteral("  phases (medians), order screen: ") + phases(app));
    print(QStringLiteral("                    minimal window: ") + phases(minimal));
    compare(QStringLiteral("peak RSS"), QStringLiteral("MiB"), app.peakMiB, minimal.peakMiB);
    return true;
}

// Runs in this process, without a child program. The three steps are timed apart from the handler,
// so their sum need not equal the handler's time.
void runQrPath(const Options &options) {
    print(QStringLiteral("== QR path: encode, PNG, Base64 (per call)"));
    const QrPathRun run = measureQrPath(options.qrCalls);
    print(QStringLiteral("  payment text of %1 characters, data URL of %2 characters")
              .arg(run.textLength)
              .arg(run.dataUrlLength));
    print(QStringLiteral("  message handler  ") + figures(Stats::of(run.handlerMs)));
    print(QStringLiteral("    encode         ") + figures(Stats::of(run.encodeMs)));
    print(QStringLiteral("    PNG            ") + figures(Stats::of(run.pngMs)));
    print(QStringLiteral("    Base64         ") + figures(Stats::of(run.base64Ms)));
}

} // namespace

int main(int argc, char *argv[]) {
    // The application object must exist before the options are processed and before the program's
    // directory is asked for.
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Benchmark of the order screen."));
    parser.addHelpOption();
    const QCommandLineOption messages("messages", "Measured messages per receipt size.", "n",
                                      "200");
    const QCommandLineOption warmup("warmup", "Unmeasured messages before them.", "n", "20");
    const QCommandLineOption sizes("sizes", "Receipt sizes in lines.", "list", "10,100,1000");
    const QCommandLineOption startupRuns("startup-runs", "Starts of each program.", "n", "10");
    const QCommandLineOption qrCalls("qr-calls", "Calls of the QR path.", "n", "200");
    parser.addOptions({messages, warmup, sizes, startupRuns, qrCalls});
    parser.process(app);

    Options options;
    // Empty parts are skipped, so "10,,100" gives the sizes 10 and 100.
    for (const QString &size : parser.value(sizes).split(',', Qt::SkipEmptyParts))
        options.sizes.append(size.toInt());
    options.messages = parser.value(messages).toInt();
    options.warmup = parser.value(warmup).toInt();
    // At least one start and one QR call are made, so that the medians have a sample to work on.
    options.startupRuns = qMax(1, parser.value(startupRuns).toInt());
    options.qrCalls = qMax(1, parser.value(qrCalls).toInt());

    // The measured programs are expected beside the benchmark's own executable.
    const QString dir = QCoreApplication::applicationDirPath();
    // A failed latency run skips the start-up part, but the QR path is measured either way.
    const bool ok = runLatency(dir, options) && runStartup(dir, options);
    runQrPath(options);
    // The exit code tells whether the measurements completed, not whether the targets were met.
    return ok ? 0 : 1;
}
