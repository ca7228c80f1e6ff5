/*
 * Drives the QML type HotKeys with synthetic key events and checks its signals, its backSpaceCount
 * state and what passes on to the item around it. Each test gets a new window from the QML text
 * below, and init returns only once that window is active and HotKeys has the focus. Events go to
 * the window, which hands them to whichever item has the focus. The QML handlers collect signals
 * and keys in arrays, which the tests read back and compare as whole lists, so a surplus or
 * misplaced signal fails as well.
 */
#include <QGuiApplication>
#include <QJSValue>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// HotKeys as a host places it: inside a view that also handles keys, next to a field that can
// take the focus away. Every signal is written to `log`; the view records what reaches it.
static const char hostQml[] = R"(
import QtQuick
import kx3UiKit

Window {
    width: 200
    height: 200
    visible: true

    property var log: []
    property var parentPresses: []
    property var parentReleases: []
    property alias hotKeys: _hotKeys

    function add(entry) { log = log.concat([entry]) }

    Item {
        id: _view
        objectName: "view"
        anchors.fill: parent
        Keys.onPressed: event => parentPresses = parentPresses.concat([event.key])
        Keys.onReleased: event => parentReleases = parentReleases.concat([event.key])

        HotKeys {
            id: _hotKeys
            // The state is already 1 when the signal comes.
            onBackSpacePressed: add(backSpaceCount === 1 ? "backSpacePressed" : "backSpacePressed early")
            onBackSpaceReleased: add("backSpaceReleased")
            onBackSpaceToClosePressed: add("backSpaceToClosePressed")
            onKeyAsteriskPressed: add("keyAsteriskPressed")
            onKeyCommaPressed: add("keyCommaPressed")
            onKeyEnterPressed: add("keyEnterPressed")
            onKeyMinusPressed: add("keyMinusPressed")
            onKeyPlusPressed: add("keyPlusPressed")
            onKeySlashPressed: add("keySlashPressed")
            onKeyZeroPressed: add("keyZeroPressed")
            onNumpadNumberKeyPressed: number => add("numpadNumberKeyPressed " + number)
        }
    }

    TextInput {
        objectName: "field"
        y: 100
        width: 100
        height: 20
    }
}
)";

class tst_HotKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mapping_data();
    void mapping();
    void heldKeyRepeats();
    void backspace_data();
    void backspace();
    void releaseLostWhileFocusIsElsewhere();
    void everyEventReachesTheParent();

private:
    QStringList log() const;
    QList<int> intList(const char *name) const;
    void send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              bool autoRepeat = false);
    void play(const QString &events);

    // Must outlive m_window, whose QML objects belong to this engine; the declaration order sees
    // to that.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // Belongs to the window and is valid from init to cleanup.
    QObject *m_hotKeys = nullptr;
};

void tst_HotKeys::initTestCase()
{
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

void tst_HotKeys::init()
{
    QQmlComponent component(&m_engine);
    // The text comes from hostQml, not from this address, which serves as its base URL and names
    // it in error messages.
    component.setData(hostQml, QUrl(QStringLiteral("qrc:/tst_hotkeys/Host.qml")));
    QObject *object = component.create();
    QVERIFY2(object, qPrintable(component.errorString()));
    // A root object that isn't a window turns into null here and fails the next check.
    m_window.reset(qobject_cast<QQuickWindow *>(object));
    QVERIFY(m_window);
    m_window->requestActivate();
    // Without an active window no item has active focus, and the key events would miss HotKeys.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_hotKeys = m_window->property("hotKeys").value<QObject *>();
    QVERIFY(m_hotKeys);
    // Nothing here or in the host QML asks for focus on HotKeys, so the component has to take it
    // by itself. The check retries because this may happen after the window becomes active.
    QTRY_VERIFY(m_hotKeys->property("activeFocus").toBool());
    QCOMPARE(m_hotKeys->property("backSpaceCount").toInt(), 0);
}

void tst_HotKeys::cleanup()
{
    m_hotKeys = nullptr;
    m_window.reset();
}

QStringList tst_HotKeys::log() const
{
    // A QML var property that holds a JavaScript array arrives as a QJSValue inside the QVariant.
    // It must be unwrapped first; a direct toStringList() would give an empty list.
    return m_window->property("log").value<QJSValue>().toVariant().toStringList();
}

QList<int> tst_HotKeys::intList(const char *name) const
{
    QList<int> values;
    // Unwrapped in the same way as in log().
    const QVariantList list = m_window->property(name).value<QJSValue>().toVariant().toList();
    for (const QVariant &value : list)
        values.append(value.toInt());
    return values;
}

void tst_HotKeys::send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    // The event carries no text, so a handler has to go by key code and modifiers.
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    // sendEvent delivers before it returns, so callers can read the log straight away without
    // waiting.
    QCoreApplication::sendEvent(m_window.get(), &event);
}

// P press, A auto-repeated press, R release, r auto-repeated release (X11 sends one before
// each repeated press), all of Backspace on the main block.
void tst_HotKeys::play(const QString &events)
{
    // Letters outside the four known ones are skipped without an error, so a typo in a sequence
    // shows up only as a wrong result.
    for (const QChar event : events) {
        switch (event.unicode()) {
        case 'P': send(QEvent::KeyPress, Qt::Key_Backspace); break;
        case 'A': send(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, true); break;
        case 'R': send(QEvent::KeyRelease, Qt::Key_Backspace); break;
        case 'r': send(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier, true); break;
        default: break;
        }
    }
}

void tst_HotKeys::mapping_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("expected");

    const int keypad = Qt::KeypadModifier;
    const int none = Qt::NoModifier;
    // An empty expected list means that the key must give no signal at all; the test still
    // requires it to reach the parent view.
    const auto row = [](const char *tag, int key, int modifiers, const QStringList &expected) {
        QTest::newRow(tag) << key << modifiers << expected;
    };
    const QStringList plus{QStringLiteral("keyPlusPressed")};
    const QStringList comma{QStringLiteral("keyCommaPressed")};
    const QStringList enter{QStringLiteral("keyEnterPressed")};

    row("plus, main block", Qt::Key_Plus, none, plus);
    row("plus, keypad", Qt::Key_Plus, keypad, plus);
    // The main block's equal key counts as plus even without Shift; the keypad's equal key does
    // nothing.
    row("equal, main block", Qt::Key_Equal, none, plus);
    row("equal, keypad", Qt::Key_Equal, keypad, {});
    row("minus, main block", Qt::Key_Minus, none, {QStringLiteral("keyMinusPressed")});
    row("minus, keypad", Qt::Key_Minus, keypad, {QStringLiteral("keyMinusPressed")});
    row("zero, main block", Qt::Key_0, none, {QStringLiteral("keyZeroPressed")});
    row("zero, keypad", Qt::Key_0, keypad, {QStringLiteral("keyZeroPressed")});
    // Despite the signal's name, digits of the main block give it too. Zero has a signal of its
    // own and doesn't appear as number 0.
    row("1, main block", Qt::Key_1, none, {QStringLiteral("numpadNumberKeyPressed 1")});
    row("7, main block", Qt::Key_7, none, {QStringLiteral("numpadNumberKeyPressed 7")});
    row("7, keypad", Qt::Key_7, keypad, {QStringLiteral("numpadNumberKeyPressed 7")});
    row("9, keypad", Qt::Key_9, keypad, {QStringLiteral("numpadNumberKeyPressed 9")});
    row("slash, main block", Qt::Key_Slash, none, {QStringLiteral("keySlashPressed")});
    row("slash, keypad", Qt::Key_Slash, keypad, {QStringLiteral("keySlashPressed")});
    row("asterisk, main block", Qt::Key_Asterisk, none, {QStringLiteral("keyAsteriskPressed")});
    row("asterisk, keypad", Qt::Key_Asterisk, keypad, {QStringLiteral("keyAsteriskPressed")});
    // Comma counts on the main block only, while period gives the comma signal on both blocks.
    row("comma, main block", Qt::Key_Comma, none, comma);
    row("comma, keypad", Qt::Key_Comma, keypad, {});
    row("period, main block", Qt::Key_Period, none, comma);
    row("period, keypad", Qt::Key_Period, keypad, comma);
    // Key_Enter works with and without the keypad modifier, Key_Return only without it.
    row("enter, main block", Qt::Key_Enter, none, enter);
    row("enter, keypad", Qt::Key_Enter, keypad, enter);
    row("return, main block", Qt::Key_Return, none, enter);
    row("return, keypad", Qt::Key_Return, keypad, {});
    // The keypad modifier takes Backspace out of the close and hold logic altogether.
    row("backspace, keypad", Qt::Key_Backspace, keypad, {});
    row("letter", Qt::Key_A, none, {});
    row("escape", Qt::Key_Escape, none, {});
    row("keypad home", Qt::Key_Home, keypad, {});
    // Control, Shift, Alt and Meta don't change the result; only the keypad modifier makes a
    // difference in this table.
    row("control+1", Qt::Key_1, Qt::ControlModifier, {QStringLiteral("numpadNumberKeyPressed 1")});
    row("shift+equal", Qt::Key_Equal, Qt::ShiftModifier, plus);
    row("alt+keypad 5", Qt::Key_5, Qt::AltModifier | keypad, {QStringLiteral("numpadNumberKeyPressed 5")});
    row("meta+period", Qt::Key_Period, Qt::MetaModifier, comma);
}

void tst_HotKeys::mapping()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, expected);

    send(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(log(), expected);
    send(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers));
    // The same list again: the release must add nothing.
    QCOMPARE(log(), expected);
    QCOMPARE(m_hotKeys->property("backSpaceCount").toInt(), 0);
    // Exactly one entry, for keys with a signal as well as for those without: HotKeys must not
    // keep the press from its parent.
    QCOMPARE(intList("parentPresses"), QList<int>{key});
}

void tst_HotKeys::heldKeyRepeats()
{
    // One press and two auto-repeats give three signals; the release gives none.
    send(QEvent::KeyPress, Qt::Key_5);
    send(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, true);
    send(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, true);
    send(QEvent::KeyRelease, Qt::Key_5);
    const QString five = QStringLiteral("numpadNumberKeyPressed 5");
    QCOMPARE(log(), QStringList({five, five, five}));
}

void tst_HotKeys::backspace_data()
{
    QTest::addColumn<int>("initialState");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("finalState");

    const QString close = QStringLiteral("backSpaceToClosePressed");
    const QString pressed = QStringLiteral("backSpacePressed");
    const QString released = QStringLiteral("backSpaceReleased");

    // The plain press gives the close signal at once, before it is known whether the key will be
    // held. Without a repeat the state stays 0.
    QTest::newRow("tap") << 0 << "PR" << QStringList{close} << 0;
    // The first repeat moves the state from 0 to 1 with backSpacePressed, further repeats stay
    // silent, and the release moves it to 2. State 2 thus means that a hold has ended and the next
    // one is the second.
    QTest::newRow("first hold") << 0 << "PAAAR" << QStringList{close, pressed} << 2;
    // The same hold with X11's extra releases. They must not count as the end of the hold, or the
    // state would leave 1 too early.
    QTest::newRow("first hold, X11 repeat") << 0 << "PArArArR" << QStringList{close, pressed} << 2;
    // Starting from 2, a hold with two repeats gives backSpaceReleased twice, and its release
    // brings the state back to 0.
    QTest::newRow("second hold") << 2 << "PAAR" << QStringList{close, released, released} << 0;
    QTest::newRow("second hold, X11 repeat") << 2 << "PArAR" << QStringList{close, released, released}
                                             << 0;
    // A tap from state 2 gives neither hold signal but still clears the state to 0.
    QTest::newRow("tap after a hold") << 2 << "PR" << QStringList{close} << 0;
    // The states after the three releases are 2, 0 and 2, so holds alternate between the pressed
    // and the released kind.
    QTest::newRow("three holds") << 0 << "PAARPAARPAR"
                                 << QStringList{close, pressed, close, released, released, close, pressed}
                                 << 2;
    // State 1 at the start stands for a hold whose release went elsewhere. Its repeats give no
    // second backSpacePressed, and the release leads on to 2 as usual.
    QTest::newRow("hold whose release was lost") << 1 << "PAAR" << QStringList{close} << 2;
    // A state outside 0 to 2 is left alone by repeats, and in the next row a real release returns
    // it to 0.
    QTest::newRow("state written by the host") << 7 << "AA" << QStringList{} << 7;
    QTest::newRow("release from a state of the host") << 7 << "R" << QStringList{} << 0;
    QTest::newRow("repeated release changes nothing") << 1 << "r" << QStringList{} << 1;
}

void tst_HotKeys::backspace()
{
    QFETCH(int, initialState);
    QFETCH(QString, events);
    QFETCH(QStringList, expected);
    QFETCH(int, finalState);

    // The state is set from outside, as a host could do it, so each row can start in the middle of
    // a sequence without playing the earlier holds.
    m_hotKeys->setProperty("backSpaceCount", initialState);
    play(events);
    QCOMPARE(log(), expected);
    QCOMPARE(m_hotKeys->property("backSpaceCount").toInt(), finalState);
}

// Plays the lost release of the data table for real, by moving the focus away in the middle of a
// hold.
void tst_HotKeys::releaseLostWhileFocusIsElsewhere()
{
    play(QStringLiteral("PA"));
    QCOMPARE(m_hotKeys->property("backSpaceCount").toInt(), 1);

    auto *field = m_window->findChild<QQuickItem *>(QStringLiteral("field"));
    QVERIFY(field);
    field->forceActiveFocus();
    QVERIFY(!m_hotKeys->property("activeFocus").toBool());
    // The text field has the focus now and gets this release, so HotKeys must stay at 1.
    play(QStringLiteral("R"));
    QCOMPARE(m_hotKeys->property("backSpaceCount").toInt(), 1);

    auto *hotKeys = qobject_cast<QQuickItem *>(m_hotKeys);
    hotKeys->forceActiveFocus();
    // Getting the focus back must not reset the state by itself.
    QCOMPARE(m_hotKeys->property("backSpaceCount").toInt(), 1);
    play(QStringLiteral("PAAR"));
    const QString close = QStringLiteral("backSpaceToClosePressed");
    // The first two entries come from the hold before the focus moved. The new hold adds only the
    // close signal, because the state was already 1 when its repeats came.
    QCOMPARE(log(), QStringList({close, QStringLiteral("backSpacePressed"), close}));
    QCOMPARE(m_hotKeys->property("backSpaceCount").toInt(), 2);
}

void tst_HotKeys::everyEventReachesTheParent()
{
    play(QStringLiteral("PAR"));
    send(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    send(QEvent::KeyRelease, Qt::Key_Enter, Qt::KeypadModifier);
    send(QEvent::KeyPress, Qt::Key_X);
    send(QEvent::KeyRelease, Qt::Key_X);
    // The auto-repeated Backspace counts as a press of its own, hence two entries against one
    // release. Enter has a signal and X has none, yet both arrive.
    QCOMPARE(intList("parentPresses"),
             QList<int>({Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Enter, Qt::Key_X}));
    QCOMPARE(intList("parentReleases"), QList<int>({Qt::Key_Backspace, Qt::Key_Enter, Qt::Key_X}));
}

QTEST_MAIN(tst_HotKeys)

#include "tst_hotkeys.moc"
