// The reference for start-up and memory: a minimal Qt Quick Controls window, started the
// way the order screen starts.
#include "framehook.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    printLine("application " + QByteArray::number(monotonicNs()));
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/bench/Minimal.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    printLine("window " + QByteArray::number(monotonicNs()));
    new FrameHook(qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()));
    return app.exec();
}
