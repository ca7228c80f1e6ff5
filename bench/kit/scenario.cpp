#include "scenario.h"

#include "framehook.h"
#include "framerecorder.h"
#include "monotonic.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

void report(const QByteArray &key, const QByteArray &value) {
    printLine(key + ' ' + value);
}

double msSince(qint64 startNs, qint64 endNs) {
    return double(endNs - startNs) / 1e6;
}

qint64 peakRssKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Runs the event loop until done() holds or timeoutMs passes; false on time-out. The loop sleeps
// until an event comes (a timer brings one every few milliseconds), so that waiting takes no
// core from the render thread and the rasteriser.
bool waitUntil(const std::function<bool()> &done, int timeoutMs) {
    const qint64 end = monotonicNs() + qint64(timeoutMs) * 1000000;
    QTimer tick;
    tick.start(5);
    while (!done()) {
        if (monotonicNs() > end)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

QList<QQuickItem *> allItems(QQuickItem *root) {
    QList<QQuickItem *> items{root};
    for (qsizetype i = 0; i < items.size(); ++i)
        items += items[i]->childItems();
    return items;
}

// Loads a scene and reports the time from its creation to its first swapped frame.
class Scene {
public:
    Scene(const QString &file, const QVariantMap &properties) {
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_engine.setInitialProperties(properties);
        QObject::connect(&m_engine, &QQmlApplicationEngine::objectCreated, &m_engine,
                         [this](QObject *object) {
                             m_window = qobject_cast<QQuickWindow *>(object);
                             if (m_window)
                                 m_recorder = new FrameRecorder(m_window);
                         });
        m_startNs = monotonicNs();
        m_engine.load(QUrl(QStringLiteral("qrc:/kitbench/scenes/") + file));
    }

    bool waitForFirstFrame() {
        if (!m_window)
            return false;
        if (!waitUntil([this] { return !m_recorder->frames().isEmpty(); }, 60000))
            return false;
        report("first",
               QByteArray::number(msSince(m_startNs, m_recorder->frames().first().swappedNs)));
        return true;
    }

    // Moves the flickable from its top to its end in equal steps, one a frame, and reports the
    // frame intervals, the items alive at most and the row shown last.
    bool flick(QQuickItem *flickable, int frames, const std::function<int()> &aliveCount) {
        m_recorder->clear();
        int step = 0;
        int alive = 0;
        bool done = false;
        qreal lastEnd = -1;
        // A view that estimates its content height corrects the estimate as it goes: past the
        // last step it keeps following the end until the end stays put.
        const int maxSteps = frames + 30;
        QObject::connect(
            m_recorder, &FrameRecorder::swapped, flickable,
            [&] {
                alive = qMax(alive, aliveCount());
                if (done)
                    return;
                const qreal end =
                    flickable->property("contentHeight").toReal() - flickable->height();
                if (step > frames && (qFuzzyCompare(end, lastEnd) || step > maxSteps)) {
                    done = true;
                    return;
                }
                lastEnd = end;
                flickable->setProperty("contentY",
                                       qMax<qreal>(0, end * qMin(step, frames) / frames));
                ++step;
                m_window->update();
            },
            Qt::QueuedConnection);
        m_window->update();
        if (!waitUntil([&] { return done; }, 600000))
            return false;
        QObject::disconnect(m_recorder, &FrameRecorder::swapped, flickable, nullptr);
        const QList<FrameRecorder::Frame> shown = m_recorder->frames();
        QByteArray intervals;
        for (qsizetype i = 1; i < shown.size(); ++i)
            intervals +=
                QByteArray::number(msSince(shown[i - 1].swappedNs, shown[i].swappedNs)) + ' ';
        report("frames", intervals.trimmed());
        report("alive", QByteArray::number(alive));
        return true;
    }

    QQuickWindow *window() const { return m_window; }
    FrameRecorder *recorder() const { return m_recorder; }

private:
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    FrameRecorder *m_recorder = nullptr;
    qint64 m_startNs = 0;
};

QQuickItem *tableOf(QQuickWindow *window, QObject *model) {
    for (QQuickItem *item : allItems(window->contentItem())) {
        const QVariant shown = item->property("model");
        if (item->inherits("QQuickTableView") && shown.value<QObject *>() == model)
            return item;
    }
    return nullptr;
}

// The cell delegates among the table's content children (those that show a cell's display
// value), the reuse pool included; other items the view keeps there are not counted.
int cellDelegates(QQuickItem *cells) {
    const QList<QQuickItem *> children = cells->childItems();
    return int(std::count_if(children.cbegin(), children.cend(), [](QQuickItem *item) {
        return item->metaObject()->indexOfProperty("display") >= 0;
    }));
}

int runTable(const ScenarioOptions &options) {
    // The platform's accessibility bridge connects to the session bus the first time an item
    // asks for it; with no bus running that forks the process for an autolaunch, which costs in
    // proportion to the process's memory: tens of milliseconds once the host holds a million
    // rows. It is set up before the host reads its result, so that the first frame measures
    // the view rather than a fork of that result.
    QAccessible::isActive();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(options.database);
    if (!db.open())
        return 2;
    // The host's own cost, before the view exists: the whole result is fetched.
    const qint64 fetchStart = monotonicNs();
    QSqlQueryModel model;
    model.setQuery(QSqlQuery(QStringLiteral("SELECT * FROM bench_rows"), db));
    while (model.canFetchMore())
        model.fetchMore();
    report("fetch", QByteArray::number(msSince(fetchStart, monotonicNs())));
    QStringList columns;
    for (int i = 0; i < model.record().count(); ++i)
        columns << model.record().fieldName(i);

    Scene scene(options.kind == QLatin1String("kit") ? QStringLiteral("TableKit.qml")
                                                     : QStringLiteral("TableBare.qml"),
                {{QStringLiteral("columns"), columns},
                 {QStringLiteral("tableModel"), QVariant::fromValue<QObject *>(&model)}});
    if (!scene.waitForFirstFrame())
        return 3;
    QQuickItem *table = tableOf(scene.window(), &model);
    if (!table)
        return 4;
    QQuickItem *cells = table->property("contentItem").value<QQuickItem *>();
    if (!scene.flick(table, options.flickFrames, [cells] { return cellDelegates(cells); }))
        return 5;
    report("lastrow", QByteArray::number(table->property("bottomRow").toInt() + 1) + ' ' +
                          QByteArray::number(model.rowCount()));
    report("rss", QByteArray::number(peakRssKiB()));
    return 0;
}

// Register rows with every role the register cards read.
QStandardItemModel *registers(int count, bool remote, QObject *parent) {
    const QStringList text{"configurationVersion",
                           "deviceModel",
                           "ffdVersion",
                           "firmwareVersion",
                           "fnError",
                           "fnFfdVersion",
                           "fnLivePhase",
                           "fnNumber",
                           "fnNumberOfRegistrations",
                           "fnRegistrationsRemaining",
                           "fnStateDescription",
                           "fnVersion",
                           "legalEntityName",
                           "name",
                           "networkError",
                           "ofdError",
                           "ofdName",
                           "registrationNumber",
                           "serialNumber",
                           "shiftStateName",
                           "type",
                           "uuid",
                           "ownerTerminalName"};
    const QStringList flags{"fnContainsKeysUpdaterServerUri",
                            "fnCriticalError",
                            "fnMemoryOverflow",
                            "fnNeedReplacement",
                            "fnOfdTimeout",
                            "fnResourceExhausted",
                            "isBusy",
                            "isConnected",
                            "isOnline"};
    const QStringList numbers{"fnValidityDate", "lastSuccessConnectionAt", "modelCode",
                              "notSentCount",   "receiptLineLength",       "receiptLineLengthPix",
                              "terminalUserId"};
    QHash<int, QByteArray> roles;
    int role = Qt::UserRole;
    for (const QStringList *names : {&text, &flags, &numbers})
        for (const QString &name : *names)
            roles.insert(role++, name.toUtf8());
    auto *model = new QStandardItemModel(count, 1, parent);
    model->setItemRoleNames(roles);
    const QStringList shifts{"opened", "closed", "expired"};
    for (int row = 0; row < count; ++row) {
        auto *item = model->item(row) ? model->item(row) : new QStandardItem;
        for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
            const QString name = QString::fromUtf8(it.value());
            QVariant value;
            if (name == QLatin1String("shiftStateName"))
                value = shifts[row % 3];
            else if (text.contains(name))
                value = QStringLiteral("%1 %2%3").arg(name).arg(remote ? "r" : "").arg(row);
            else if (flags.contains(name))
                value = row % 2 == 0;
            else
                value = 1700000000 + row;
            item->setData(value, it.key());
        }
        model->setItem(row, item);
    }
    return model;
}

// The local and then the remote rows in one model, each marked by its remoteRow role.
QStandardItemModel *joined(QStandardItemModel *local, QStandardItemModel *remote, QObject *parent) {
    QHash<int, QByteArray> roles = local->roleNames();
    const int remoteRole = Qt::UserRole + roles.size();
    roles.insert(remoteRole, "remoteRow");
    auto *model = new QStandardItemModel(parent);
    model->setItemRoleNames(roles);
    for (QStandardItemModel *part : {local, remote}) {
        for (int row = 0; row < part->rowCount(); ++row) {
            QStandardItem *item = part->item(row)->clone();
            item->setData(part == remote, remoteRole);
            model->appendRow(item);
        }
    }
    return model;
}

// The flickable that scrolls the whole list: the one with the tallest content.
QQuickItem *scrollAreaOf(QQuickWindow *window) {
    QQuickItem *best = nullptr;
    for (QQuickItem *item : allItems(window->contentItem())) {
        if (item->inherits("QQuickFlickable") &&
            (!best ||
             item->property("contentHeight").toReal() > best->property("contentHeight").toReal()))
            best = item;
    }
    return best;
}

QQuickItem *itemNamed(QQuickWindow *window, const QString &name) {
    for (QQuickItem *item : allItems(window->contentItem()))
        if (item->objectName() == name)
            return item;
    return nullptr;
}

QQuickItem *cardAt(QQuickItem *list, int row) {
    QQuickItem *card = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, card),
                              Q_ARG(int, row));
    return card;
}

// Opens the last card of the remote rows, the end of the content (in view after the flick), and
// reports the time to the first frame that shows it opening, the time to the first frame that
// shows it fully open, how far the card above it moved, and the items alive then.
bool openLastCard(Scene &scene, QQuickItem *area) {
    QQuickItem *remote = itemNamed(scene.window(), QStringLiteral("kktwidget.remotekktview"));
    const int count = remote ? remote->property("count").toInt() : 0;
    QQuickItem *card = count > 1 ? cardAt(remote, count - 1) : nullptr;
    QQuickItem *above = count > 1 ? cardAt(remote, count - 2) : nullptr;
    if (!card || !above)
        return false;
    const qreal aboveBefore = above->mapToItem(area, QPointF()).y();
    FrameRecorder *recorder = scene.recorder();
    recorder->clear();
    const qint64 startNs = monotonicNs();
    card->setProperty("isFullShow", true);
    recorder->setMarker(1);
    scene.window()->update();
    const auto full = [card] {
        return qFuzzyCompare(card->height(), card->property("shortHeight").toReal() +
                                                 card->property("bodyHeight").toReal());
    };
    qint64 fullMarker = 0;
    const bool shown = waitUntil(
        [&] {
            if (!fullMarker && full())
                recorder->setMarker(fullMarker = 2);
            const auto frames = recorder->frames();
            return fullMarker && !frames.isEmpty() && frames.last().marker >= fullMarker;
        },
        30000);
    if (!shown)
        return false;
    qint64 firstNs = 0;
    qint64 fullNs = 0;
    for (const FrameRecorder::Frame &frame : recorder->frames()) {
        if (!firstNs && frame.marker >= 1)
            firstNs = frame.swappedNs;
        if (!fullNs && frame.marker >= 2)
            fullNs = frame.swappedNs;
    }
    report("openfirst", QByteArray::number(msSince(startNs, firstNs)));
    report("openfull", QByteArray::number(msSince(startNs, fullNs)));
    report("openjump",
           QByteArray::number(qAbs(above->mapToItem(area, QPointF()).y() - aboveBefore)));
    report("openalive", QByteArray::number(allItems(scene.window()->contentItem()).size()));
    return true;
}

int runKkts(const ScenarioOptions &options) {
    QObject owner;
    QStandardItemModel *local = registers(options.cards, false, &owner);
    QStandardItemModel *remote = registers(options.cards, true, &owner);
    // "cards": the folded cards and their page drawn with bare items, over both models' rows.
    QString file = QStringLiteral("KktsBare.qml");
    QVariantMap properties{{QStringLiteral("localModel"), QVariant::fromValue<QObject *>(local)},
                           {QStringLiteral("remoteModel"), QVariant::fromValue<QObject *>(remote)}};
    if (options.kind == QLatin1String("kit")) {
        file = QStringLiteral("KktsKit.qml");
    } else if (options.kind == QLatin1String("cards")) {
        file = QStringLiteral("KktsBareCards.qml");
        properties = {{QStringLiteral("rowsModel"),
                       QVariant::fromValue<QObject *>(joined(local, remote, &owner))}};
    }
    Scene scene(file, properties);
    if (!scene.waitForFirstFrame())
        return 3;
    QQuickItem *area = scrollAreaOf(scene.window());
    if (!area)
        return 4;
    QQuickItem *root = scene.window()->contentItem();
    if (!scene.flick(area, options.flickFrames, [root] { return int(allItems(root).size()); }))
        return 5;
    if (options.kind == QLatin1String("kit") && !openLastCard(scene, area))
        return 6;
    report("rss", QByteArray::number(peakRssKiB()));
    return 0;
}

QQuickItem *letterKey(QQuickWindow *window) {
    for (QQuickItem *item : allItems(window->contentItem())) {
        const QString text = item->property("text").toString();
        // A keyboard key: it reports presses and holds, and shows one letter.
        if (item->metaObject()->indexOfSignal("pressAndHold()") >= 0 &&
            item->metaObject()->indexOfProperty("icon") >= 0 && text.size() == 1 &&
            text.at(0).isLetter() && item->isVisible())
            return item;
    }
    return nullptr;
}

void sendMouse(QQuickWindow *window, QEvent::Type type, const QPointF &at) {
    QMouseEvent event(type, at, at, window->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

int runKeyboard(const ScenarioOptions &options) {
    const bool kit = options.kind == QLatin1String("kit");
    Scene scene(kit ? QStringLiteral("KeyboardKit.qml") : QStringLiteral("KeyboardBare.qml"), {});
    if (!scene.waitForFirstFrame())
        return 3;
    QQuickWindow *window = scene.window();
    auto *target = window->property("target").value<QQuickItem *>();
    QQuickItem *key = kit ? letterKey(window) : nullptr;
    if (!target || (kit && !key))
        return 4;
    const QPointF keyCentre =
        kit ? key->mapToScene(QPointF(key->width() / 2, key->height() / 2)) : QPointF();

    QByteArray latencies;
    for (int press = 1; press <= options.presses; ++press) {
        const int before = target->property("length").toInt();
        const qint64 startNs = monotonicNs();
        if (kit) {
            sendMouse(window, QEvent::MouseButtonPress, keyCentre);
        } else {
            QKeyEvent event(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QCoreApplication::sendEvent(target, &event);
        }
        if (target->property("length").toInt() == before)
            return 6;
        // The press was handled synchronously: every frame synchronised from now shows it.
        scene.recorder()->setMarker(press);
        if (!waitUntil(
                [&] {
                    const auto frames = scene.recorder()->frames();
                    return !frames.isEmpty() && frames.last().marker >= press;
                },
                10000))
            return 7;
        const auto frames = scene.recorder()->frames();
        for (const FrameRecorder::Frame &frame : frames) {
            if (frame.marker >= press) {
                latencies += QByteArray::number(msSince(startNs, frame.swappedNs)) + ' ';
                break;
            }
        }
        if (kit) {
            sendMouse(window, QEvent::MouseButtonRelease, keyCentre);
        } else {
            QKeyEvent event(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QCoreApplication::sendEvent(target, &event);
        }
        // Let the key's own animations settle before the next press.
        const qint64 releasedNs = monotonicNs();
        waitUntil([releasedNs] { return monotonicNs() - releasedNs > 120000000; }, 1000);
    }
    report("presses", latencies.trimmed());
    report("rss", QByteArray::number(peakRssKiB()));
    return 0;
}

} // namespace

int runScenario(const ScenarioOptions &options) {
    if (options.scenario == QLatin1String("table"))
        return runTable(options);
    if (options.scenario == QLatin1String("kkts"))
        return runKkts(options);
    if (options.scenario == QLatin1String("keyboard"))
        return runKeyboard(options);
    return 1;
}
