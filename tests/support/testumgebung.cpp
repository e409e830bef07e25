/*
 * Points HOME, the XDG folders and the CUPS socket of the process at a temporary folder held by
 * one static pointer. Setup must run first, since the other functions but the teardown dereference
 * that pointer, and before a GUI application object, which reads QT_QPA_PLATFORM while it is
 * built. Teardown belongs after that object is gone.
 */
#include "testumgebung.h"

#include <QDir>
#include <QStandardPaths>

#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> heim;
}

void testumgebungeinrichten() {
    heim = std::make_unique<QTemporaryDir>();
    const QString wurzel = heim->path();
    const QByteArray pfad = QFile::encodeName(wurzel);
    QDir(wurzel).mkpath(QStringLiteral("config"));
    QDir(wurzel).mkpath(QStringLiteral("data"));
    QDir(wurzel).mkpath(QStringLiteral("run"));
    QDir(wurzel).mkpath(QStringLiteral("cache"));
    // The XDG rules want the runtime folder open to its owner alone.
    QFile::setPermissions(wurzel + QStringLiteral("/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", pfad);
    qputenv("XDG_CONFIG_HOME", pfad + "/config");
    qputenv("XDG_DATA_HOME", pfad + "/data");
    qputenv("XDG_RUNTIME_DIR", pfad + "/run");
    qputenv("XDG_CACHE_HOME", pfad + "/cache");
    // No test reaches the real print system: its socket is a path that does not exist.
    qputenv("CUPS_SERVER", pfad + "/kein-cups.sock");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString testheim() {
    return heim->path();
}

// The home itself and run stay, so the paths in the environment remain valid.
void testdatenleeren() {
    QDir(heim->path() + QStringLiteral("/config")).removeRecursively();
    QDir(heim->path() + QStringLiteral("/data")).removeRecursively();
    QDir(heim->path() + QStringLiteral("/cache")).removeRecursively();
    QDir(heim->path()).mkpath(QStringLiteral("config"));
    QDir(heim->path()).mkpath(QStringLiteral("cache"));
    QDir(heim->path()).mkpath(QStringLiteral("data"));
}

void testumgebungaufraeumen() {
    heim.reset();
}
