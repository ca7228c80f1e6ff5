// The order screen with an observer: the program's own start-up (kx3ProgramMain, built from
// the program's main) plus a Probe that reports frames and the core's signals. It is the
// host of the benchmark and of the robustness tests; the program itself stays unchanged.
#include "probe.h"

#include <QCoreApplication>

int kx3ProgramMain(int argc, char *argv[]);

namespace {
void installProbe() {
    new Probe(qApp);
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(installProbe)

int main(int argc, char *argv[]) {
    return kx3ProgramMain(argc, argv);
}
