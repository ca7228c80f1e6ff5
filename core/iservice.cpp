/*
 * Passes the parent to QObject; derived services supply run and stop.
 */
#include "iservice.h"

IService::IService(QObject *parent)
    : QObject(parent) {}
