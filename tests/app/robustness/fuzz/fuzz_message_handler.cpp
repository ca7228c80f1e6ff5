// libFuzzer target over the terminal message handler. An input is one message, or several
// separated by NUL bytes (which no JSON text holds); an empty one between two NULs stands
// for a disconnection. The messages are handled one after another, as a connection delivers
// them, and the input ends when everything they started has been applied.
#include "appenv.h"
#include "promoimageservice.h"
#include "terminalmessagehandler.h"

#include <QFuture>
#include <QGuiApplication>
#include <QList>

#include <cstddef>
#include <cstdint>

namespace {

struct Screen {
    AppEnv env;
    PromoImageService promoImageService{&env};
    TerminalMessageHandler handler{&env};
};

Screen *screen = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_message_handler";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    screen = new Screen;
    screen->promoImageService.run();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<QFuture<void>> pending;
    for (const QByteArray &message : input.split('\0')) {
        if (message.isEmpty() && input.contains('\0'))
            screen->handler.reset();
        else
            pending.append(screen->handler.handle(message));
    }
    for (const QFuture<void> &future : pending) {
        while (!future.isFinished())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return 0;
}
