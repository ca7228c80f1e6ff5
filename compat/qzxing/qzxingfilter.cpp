/*
 * Passes the parent on to QObject and does nothing else.
 */
#include "qzxingfilter.h"

QZXingFilter::QZXingFilter(QObject *parent)
    : QObject(parent) {}
