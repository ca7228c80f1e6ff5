#include <QtQml/qqmlextensionplugin.h>

// Imports the kit's static plug-in (and the effects stand-in before Qt 6.5) into a host.
Q_IMPORT_QML_PLUGIN(kx3UiKitPlugin)
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
Q_IMPORT_QML_PLUGIN(kx3EffectsPlugin)
#endif
