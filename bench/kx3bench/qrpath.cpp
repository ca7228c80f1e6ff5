#include "qrpath.h"

#include "monotonic.h"

#include <QBuffer>
#include <QImage>

QrPathRun measureQrPath(int calls) {
    QrPathRun run;
    Q_UNUSED(calls);
    return run;
}
