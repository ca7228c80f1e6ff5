#pragma once

#include <QObject>

// The QML type "QZXingFilter" of the module "QZXing" 3.3. The order screen decodes no camera
// frames, so the type has no members; it exists so that views importing the module resolve it.
class QZXingFilter : public QObject {
    Q_OBJECT
public:
    explicit QZXingFilter(QObject *parent = nullptr);
};
