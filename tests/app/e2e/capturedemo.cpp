#include "demoorder.h"
#include "orderscreenprocess.h"
#include "screengrab.h"
#include "terminalclient.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>

// Starts the order screen on the current X display, sends it the demo order through a terminal
// client and saves the window, once the receipt shows, to the file given as the argument.
int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }
    OrderScreenProcess program;
    if (!program.start() || !program.waitForTerminalPort()) {
        std::fprintf(stderr, "the order screen did not start\n");
        return 1;
    }
    TerminalClient terminal;
    if (!terminal.open()) {
        std::fprintf(stderr, "cannot connect to the order screen\n");
        return 1;
    }
    terminal.sendBinary(makeDemoOrderMessage());
    terminal.flush();
    // The guest's name in brand blue marks the applied order.
    const QRect guestName(896, 32, 284, 40);
    const QImage image = ScreenGrab::grabUntil([&guestName](const QImage &grab) {
        return ScreenGrab::countNear(grab, guestName, QColor(0x00, 0x9C, 0xF3)) > 30;
    });
    if (ScreenGrab::countNear(image, guestName, QColor(0x00, 0x9C, 0xF3)) <= 30) {
        std::fprintf(stderr, "the demo order did not show\n");
        return 1;
    }
    if (!image.copy(0, 0, 1280, 776).save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
