#pragma once

class QCoreApplication;

// Gives the application object the order screen's name, maker and version. The core object
// reads the version when it is built, so this comes first.
void setApplicationIdentity(QCoreApplication &app);
