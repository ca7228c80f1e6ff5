#include "appcore.h"

AppCore::AppCore(QObject *parent)
    : QObject(parent)
{
}
