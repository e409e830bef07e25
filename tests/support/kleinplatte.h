#pragma once

#include "testumgebung.h"

#include <QString>

// A small file system of the test's own: a tmpfs mounted in a mount namespace private
// to the test process, so nothing outside sees it and it goes with the process. For
// tests of a full disk and of a read-only folder.
class Kleinplatte {
public:
    // Enters a private mount namespace (and, without root, a user namespace in which the
    // process may mount). Must run while the process has a single thread, before the
    // application object exists. False when the system allows neither.
    static bool vorbereiten();
    static bool bereit();

    // Mounts a tmpfs of groesse bytes on ordner (created when missing).
    Kleinplatte(const QString& ordner, qint64 groesse);
    ~Kleinplatte();
    Kleinplatte(const Kleinplatte&) = delete;
    Kleinplatte& operator=(const Kleinplatte&) = delete;

    bool eingehaengt() const { return m_eingehaengt; }
    const QString& ordner() const { return m_ordner; }

    // Fills the free space with a file of its own, so the next write finds no room.
    bool fuellen();
    // Makes the file system read-only (or writable again).
    bool nurlesen(bool ja);

private:
    QString m_ordner;
    qint64 m_groesse;
    bool m_eingehaengt = false;
};

// While it lives, the user's configuration folder lies on a small file system of its own
// (64 KiB), so the settings file is written there; the folder before is given back after.
class Kleinekonfiguration {
public:
    Kleinekonfiguration();
    ~Kleinekonfiguration();
    Kleinplatte& platte() { return m_platte; }
    // Where the settings file lies now.
    QString einstellungsdatei() const;

private:
    Kleinplatte m_platte;
    QByteArray m_vorher;
};

// For a test program that mounts: prepares the namespace, then runs like FORTOLAN_TEST_MAIN.
#define FORTOLAN_PLATTENTEST_MAIN(Anwendung, Klasse)                                                         \
    int main(int argc, char** argv) {                                                                        \
        Kleinplatte::vorbereiten();                                                                          \
        return testausfuehren<Anwendung, Klasse>(argc, argv);                                                \
    }
