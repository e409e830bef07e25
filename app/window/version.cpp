/*
 * Joins the three numbers as plain decimals, without any padding.
 */
#include "version.h"

QString versionstext(int major, int minor, int revision) {
    return QString::number(major) + QLatin1Char('.') + QString::number(revision) + QString::number(minor);
}
