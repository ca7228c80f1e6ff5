// The UI kit's benchmark: the table viewer over SQLite tables of growing size, the register list
// with many cards and the on-screen keyboard, each against a bare Qt Quick reference on the same
// data. Every measured run is a process of its own. Run it under an X server (see README.md).
#include "scenario.h"
#include "stats.h"
#include "tabledatabase.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// One frame at 60 Hz, about 16.67 ms: the allowance over bare where a caller names no target of
// its own.
constexpr double frameMs = 1000.0 / 60.0;
// The table viewer's own targets: flick p95 over the bare table, first frame against the bare one.
constexpr double tableFlickOverBareMs = 4.0;
// A ratio, unlike the flick target above, which is a difference in milliseconds.
constexpr double tableFirstOverBare = 1.25;

// Flushes after every line, so that progress shows during long runs even when stdout is a pipe and
// therefore block buffered.
void print(const QString &text) {
    std::fputs(qPrintable(text + '\n'), stdout);
    std::fflush(stdout);
}

QString verdict(bool met) {
    return met ? QStringLiteral("met") : QStringLiteral("MISSED");
}

QString figures(const Stats &stats) {
    return QStringLiteral("p50 %1 ms  p95 %2 ms  max %3 ms  (n=%4)")
        .arg(stats.p50, 7, 'f', 2)
        .arg(stats.p95, 7, 'f', 2)
        .arg(stats.max, 7, 'f', 2)
        .arg(stats.count);
}

// Splits on single spaces and drops empty fields, so doubled or trailing spaces add no values. A
// field that is no number counts as 0.
QList<double> numbers(const QByteArray &line) {
    QList<double> values;
    for (const QByteArray &field : line.split(' '))
        if (!field.isEmpty())
            values.append(field.toDouble());
    return values;
}

// The results of one or more runs of a scenario: every key's values, run after run.
struct Results {
    // Pools every sample of every run: three runs of 240 frame intervals give 720 values under one
    // key.
    QHash<QByteArray, QList<double>> values;
    // Holds one value per run, for keys that a child reports once, such as "first" or "rss".
    QHash<QByteArray, QList<double>> firstOfRun;
    QString error;

    // Takes p50 across runs, so one slow start among several does not decide the figure. It suits
    // single-value keys; for "frames" it would see just the first interval of each run.
    double median(const QByteArray &key) const { return Stats::of(firstOfRun.value(key)).p50; }
    Stats stats(const QByteArray &key) const { return Stats::of(values.value(key)); }
};

// Starts this same executable with --child and reads its stdout as lines of a key followed by
// numbers. Values are appended, so passing the same Results again gathers further runs; stderr
// goes straight through to the console.
bool runChild(const QStringList &arguments, Results &results) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList{"--child"} + arguments);
    // The wait is limited to 15 minutes and also fails when the process could not start. A child
    // still running then is killed when the QProcess is destroyed on return.
    if (!child.waitForFinished(15 * 60 * 1000) || child.exitCode() != 0) {
        results.error = QStringLiteral("run %1 failed (exit %2)")
                            .arg(arguments.join(' '))
                            .arg(child.exitCode());
        return false;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const qsizetype space = line.indexOf(' ');
        // Skips lines without a key and a value, including the empty piece that split leaves after
        // the last newline.
        if (space <= 0)
            continue;
        const QByteArray key = line.left(space);
        const QList<double> values = numbers(line.mid(space + 1));
        // For "frames 16.6 16.8" both numbers are added here, while firstOfRun below gets 16.6
        // alone.
        results.values[key] += values;
        if (!values.isEmpty())
            results.firstOfRun[key].append(values.first());
    }
    return true;
}

// The parent's settings. The order of rows matters: benchTable compares the last size with the
// first and does not sort them.
struct Options {
    QList<int> rows;
    int runs = 3;
    int flickFrames = 240;
    int cards = 500;
    int presses = 60;
};

// Runs the kit's and the bare variant alternately, so that both see the same state of the
// machine.
bool runPairs(int runs, const QStringList &arguments, Results &ours, Results &bare) {
    for (int run = 0; run < runs; ++run) {
        // The || stops at the first failure: if the kit's child fails, the bare one is not
        // started. The pairs already gathered stay in both results.
        if (!runChild(arguments + QStringList{"--kind", "kit"}, ours) ||
            !runChild(arguments + QStringList{"--kind", "bare"}, bare)) {
            // At most one of the two errors is set here, so joining them prints just the one that
            // occurred.
            print(QStringLiteral("error: ") + ours.error + bare.error);
            return false;
        }
    }
    return true;
}

// The p95 of one sample over the other's, with the verdict against `targetMs`; true when met.
bool printOverBare(const QString &what, const Stats &ours, const Stats &bare,
                   double targetMs = frameMs) {
    // The difference of the two p95 values, not the p95 of paired differences. With 18.1 ms
    // against 15.0 ms it is 3.1 ms, which meets a 4 ms target; a kit faster than bare meets any
    // positive target.
    const bool met = ours.p95 - bare.p95 <= targetMs;
    print(QStringLiteral("  %1 p95 over bare: +%2 ms  target <= +%3 ms: %4")
              .arg(what)
              .arg(ours.p95 - bare.p95, 0, 'f', 2)
              .arg(targetMs, 0, 'f', 1)
              .arg(verdict(met)));
    return met;
}

// True when the flick p95 is within `flickTargetMs` of the bare one.
bool printFirstAndFlick(int runs, const Results &ours, const Results &bare,
                        double flickTargetMs = frameMs) {
    print(QStringLiteral("  first frame (median of %1): kit %2 ms, bare %3 ms")
              .arg(runs)
              .arg(ours.median("first"), 0, 'f', 1)
              .arg(bare.median("first"), 0, 'f', 1));
    print(QStringLiteral("  flick frames, kit   ") + figures(ours.stats("frames")));
    print(QStringLiteral("  flick frames, bare  ") + figures(bare.stats("frames")));
    return printOverBare(QStringLiteral("flick"), ours.stats("frames"), bare.stats("frames"),
                         flickTargetMs);
}

// Returns false when a database or a run fails. A missed target is printed but still returns true,
// so the remaining benchmarks go ahead.
bool benchTable(const Options &options) {
    print(QStringLiteral("== DBTableDataView over an SQLite table (10 columns), against a bare "
                         "TableView of Text cells on the same model"));
    // Must outlive all the child runs, which open the databases in it; the directory and its files
    // are removed on return.
    QTemporaryDir dir;
    QHash<int, Results> kit;
    bool flickMet = true;
    bool firstMet = true;
    for (const int rows : options.rows) {
        const QString path = dir.filePath(QStringLiteral("rows-%1.sqlite").arg(rows));
        // Each size is written once, outside the measured processes, and the same file serves both
        // variants and all runs.
        if (!writeTableDatabase(path, rows)) {
            print(QStringLiteral("error: cannot write ") + path);
            return false;
        }
        const QStringList common{"--scenario",     "table",
                                 "--database",     path,
                                 "--flick-frames", QString::number(options.flickFrames)};
        Results ours;
        Results bare;
        if (!runPairs(options.runs, common, ours, bare))
            return false;
        // Each run reports two numbers under this key, the last row shown and the model's row
        // count, so positions 0 and 1 of the pooled list belong to the first run.
        const QList<double> lastRow = ours.values.value("lastrow");
        print(QStringLiteral("%1 rows (host's fetch of the whole result %2 ms)")
                  .arg(rows)
                  .arg(ours.median("fetch"), 0, 'f', 0));
        // The call stands left of && so that its figures are printed even after an earlier size
        // has missed; a miss then stays recorded for the summary.
        flickMet = printFirstAndFlick(options.runs, ours, bare, tableFlickOverBareMs) && flickMet;
        // Compares medians: 250 ms against 200 ms gives 1.25, which just meets the target.
        const double firstRatio = ours.median("first") / bare.median("first");
        firstMet = firstRatio <= tableFirstOverBare && firstMet;
        print(QStringLiteral("  first frame against bare: x%1  target <= x%2: %3")
                  .arg(firstRatio, 0, 'f', 2)
                  .arg(tableFirstOverBare, 0, 'f', 2)
                  .arg(verdict(firstRatio <= tableFirstOverBare)));
        print(QStringLiteral(
                  "  cell delegates alive at most: kit %1, bare %2; last row shown %3 of %4")
                  .arg(ours.median("alive"))
                  .arg(bare.median("alive"))
                  .arg(lastRow.value(0), 0, 'f', 0)
                  .arg(lastRow.value(1), 0, 'f', 0));
        // The children report their peak resident memory in KiB, hence the division by 1024.
        print(QStringLiteral("  peak RSS (median): kit %1 MiB, bare %2 MiB")
                  .arg(ours.median("rss") / 1024, 0, 'f', 1)
                  .arg(bare.median("rss") / 1024, 0, 'f', 1));
        // Kept beyond the loop for the comparison across sizes; the bare results are not needed
        // there.
        kit.insert(rows, ours);
    }
    if (options.rows.size() > 1) {
        // The loop has inserted every size by now, so neither lookup adds an entry and the first
        // reference stays valid after the second lookup.
        const Results &smallest = kit[options.rows.first()];
        const Results &largest = kit[options.rows.last()];
        const double firstRatio = largest.median("first") / smallest.median("first");
        const double aliveRatio = largest.median("alive") / smallest.median("alive");
        print(QStringLiteral("  %1 rows against %2: first frame x%3, cell delegates x%4  "
                             "target within 10 %: %5")
                  .arg(options.rows.last())
                  .arg(options.rows.first())
                  .arg(firstRatio, 0, 'f', 2)
                  .arg(aliveRatio, 0, 'f', 2)
                  .arg(verdict(firstRatio <= 1.1 && aliveRatio <= 1.1)));
        // The delegate ratio counts in the verdict just printed; the summary flag covers first
        // frames alone.
        firstMet = firstRatio <= 1.1 && firstMet;
    }
    print(QStringLiteral("  table flick p95 within +%1 ms of bare at every size: %2")
              .arg(tableFlickOverBareMs, 0, 'f', 1)
              .arg(verdict(flickMet)));
    print(QStringLiteral("  table first frame within x%1 of bare at every size, largest within "
                         "10 % of smallest: %2")
              .arg(tableFirstOverBare, 0, 'f', 2)
              .arg(verdict(firstMet)));
    return true;
}

// The register list's flick p95 over the bare list's.
constexpr double registerFlickOverBareMs = 4.0;

// Measures three variants: kit and bare in alternating pairs, then the bare cards on their own. As
// in benchTable, false means a failed run and not a missed target.
bool benchRegisters(const Options &options) {
    print(QStringLiteral("== KktsView with %1 local and %1 remote registers, against a bare "
                         "ListView of the same rows")
              .arg(options.cards));
    const QStringList common{"--scenario",     "kkts",
                             "--cards",        QString::number(options.cards),
                             "--flick-frames", QString::number(options.flickFrames)};
    Results ours;
    Results bare;
    if (!runPairs(options.runs, common, ours, bare))
        return false;
    // The result is not needed: the verdict is already printed and there is no summary over
    // several sizes here.
    printFirstAndFlick(options.runs, ours, bare, registerFlickOverBareMs);
    print(QStringLiteral("  items alive at most: kit %1, bare %2; peak RSS kit %3 MiB, bare %4 MiB")
              .arg(ours.median("alive"))
              .arg(bare.median("alive"))
              .arg(ours.median("rss") / 1024, 0, 'f', 1)
              .arg(bare.median("rss") / 1024, 0, 'f', 1));
    const double firstRatio = ours.median("first") / bare.median("first");
    const double aliveRatio = ours.median("alive") / bare.median("alive");
    print(QStringLiteral("  first frame x%1, items alive x%2 of bare  target within x1.5: %3")
              .arg(firstRatio, 0, 'f', 2)
              .arg(aliveRatio, 0, 'f', 2)
              .arg(verdict(firstRatio <= 1.5 && aliveRatio <= 1.5)));
    // Beside the targets: against the same folded cards and page drawn with bare items.
    Results cards;
    // These runs come after the pairs rather than between them, and their figures get no verdict.
    for (int run = 0; run < options.runs; ++run) {
        if (!runChild(common + QStringList{"--kind", "cards"}, cards)) {
            print(QStringLiteral("error: ") + cards.error);
            return false;
        }
    }
    print(QStringLiteral("  against the same folded cards and page in bare items (information): "
                         "first frame %1 ms: kit x%2; flick p95 %3 ms: kit +%4 ms; items alive "
                         "%5: kit x%6")
              .arg(cards.median("first"), 0, 'f', 1)
              .arg(ours.median("first") / cards.median("first"), 0, 'f', 2)
              .arg(cards.stats("frames").p95, 0, 'f', 2)
              .arg(ours.stats("frames").p95 - cards.stats("frames").p95, 0, 'f', 2)
              .arg(cards.median("alive"))
              .arg(ours.median("alive") / cards.median("alive"), 0, 'f', 2));
    // The last card of the content opened: its first frame, its first frame fully open, and how
    // far the card above it moved on screen.
    const double openFirst = ours.median("openfirst");
    // The largest shift of any run, since a median would hide a card that moved in one run out of
    // three.
    const double openJump = Stats::of(ours.values.value("openjump")).max;
    print(QStringLiteral("  opening the last card (median of %1): first frame %2 ms, fully open "
                         "%3 ms, card above moved %4 px, items alive then %5")
              .arg(options.runs)
              .arg(openFirst, 0, 'f', 1)
              .arg(ours.median("openfull"), 0, 'f', 1)
              .arg(openJump, 0, 'f', 0)
              .arg(ours.median("openalive")));
    // The shift must be exactly zero. A move of 0.3 px is printed above as 0 px, yet misses the
    // target.
    print(QStringLiteral("  opening target first frame < 100 ms, cards on screen still: %1")
              .arg(verdict(openFirst < 100 && openJump == 0)));
    return true;
}

// One pair of processes is enough here, because each child delivers a whole sample: one latency
// per press, 60 by default.
bool benchKeyboard(const Options &options) {
    print(QStringLiteral("== KXVirtualKeyboard typing into a TextArea: key press to the frame "
                         "showing the character, against a key press on a bare TextArea"));
    const QStringList common{"--scenario", "keyboard", "--presses",
                             QString::number(options.presses)};
    Results ours;
    Results bare;
    if (!runPairs(1, common, ours, bare))
        return false;
    print(QStringLiteral("  kit keyboard  ") + figures(ours.stats("presses")));
    print(QStringLiteral("  bare TextArea ") + figures(bare.stats("presses")));
    // With no target given, the kit may be up to one 60 Hz frame slower than bare at p95.
    printOverBare(QStringLiteral("press"), ours.stats("presses"), bare.stats("presses"));
    return true;
}

} // namespace

// Serves two roles: the parent, which starts the runs and prints the report, and with --child a
// single measured run whose stdout the parent parses.
int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Benchmark of the UI kit."));
    parser.addHelpOption();
    const QCommandLineOption child("child", "Run one measured scenario (internal).");
    const QCommandLineOption scenario("scenario", "table, kkts or keyboard.", "name");
    const QCommandLineOption kind("kind", "kit, bare or (registers) cards.", "kind");
    const QCommandLineOption database("database", "SQLite file of the table run.", "path");
    const QCommandLineOption rows("rows", "Table sizes in rows.", "list", "10000,100000,1000000");
    const QCommandLineOption runs("runs", "Runs of each table and register measurement.", "n", "3");
    const QCommandLineOption flickFrames("flick-frames", "Frames of a flick from top to end.", "n",
                                         "240");
    const QCommandLineOption cards("cards", "Local and remote registers each.", "n", "500");
    const QCommandLineOption presses("presses", "Measured key presses.", "n", "60");
    parser.addOptions({child, scenario, kind, database, rows, runs, flickFrames, cards, presses});
    // Ends the process by itself after --help or on an unknown option, so the code below sees
    // parsed options.
    parser.process(app);

    if (parser.isSet(child)) {
        ScenarioOptions run;
        run.scenario = parser.value(scenario);
        run.kind = parser.value(kind);
        run.database = parser.value(database);
        // Text that is no number converts to 0 and is raised to 1, because the flick divides its
        // path by the frame count.
        run.flickFrames = qMax(1, parser.value(flickFrames).toInt());
        run.cards = qMax(0, parser.value(cards).toInt());
        run.presses = qMax(1, parser.value(presses).toInt());
        // The scenario's result becomes the exit code, and runChild treats anything but 0 as a
        // failed run.
        return runScenario(run);
    }

    Options options;
    // Empty parts are skipped, so "10000,,100000," gives two sizes, in the order typed.
    for (const QString &size : parser.value(rows).split(',', Qt::SkipEmptyParts))
        options.rows.append(size.toInt());
    options.runs = qMax(1, parser.value(runs).toInt());
    options.flickFrames = qMax(1, parser.value(flickFrames).toInt());
    options.cards = qMax(1, parser.value(cards).toInt());
    options.presses = qMax(1, parser.value(presses).toInt());
    // The benchmarks run in this order and the first failure skips the rest. Exit code 0 says that
    // all measurements completed, not that the targets were met.
    const bool ok = benchTable(options) && benchRegisters(options) && benchKeyboard(options);
    return ok ? 0 : 1;
}
