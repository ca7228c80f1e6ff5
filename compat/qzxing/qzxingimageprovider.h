#pragma once

#include <QQuickImageProvider>

// Image provider that draws its id as a QR code (level L, no quiet zone, dark on white):
// image://QZXing/<text>. Without a requested size the image is 240 by 240.
class QZXingImageProvider : public QQuickImageProvider {
public:
    QZXingImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
