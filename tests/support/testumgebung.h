#pragma once

#include "basis/uhr.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

// Every test program runs in a home of its own: no test touches the real user's files.
void testumgebungeinrichten();
// The temporary home of this test program.
QString testheim();
// Removes the temporary home.
void testumgebungaufraeumen();
// Removes the settings file and the data folder, so each test starts from nothing.
void testdatenleeren();

// A clock that moves on by itself with every reading, so paced waits end at once.
class Testuhr final : public Uhr {
public:
    double schritt = 0.001;
    double jetzt = 1000.0;
    int lesungen = 0;
    QDate tag{2026, 12, 15};
    QTime zeit{14, 3, 22};

    double sekunden() override {
        ++lesungen;
        jetzt += schritt;
        return jetzt;
    }
    QDate heute() override { return tag; }
    QTime uhrzeit() override { return zeit; }
    void pause(double s) override { jetzt += s; }
};

// Runs a test class in a temporary home that is removed afterwards.
template <typename Anwendung, typename Klasse> int testausfuehren(int argc, char** argv) {
    testumgebungeinrichten();
    int ergebnis = 0;
    {
        Anwendung app(argc, argv);
        Klasse test;
        ergebnis = QTest::qExec(&test, argc, argv);
    }
    testumgebungaufraeumen();
    return ergebnis;
}

// For tests of the logic: no window system is touched.
#define FORTOLAN_KERNTEST_MAIN(Klasse)                                                                       \
    int main(int argc, char** argv) {                                                                        \
        return testausfuehren<QCoreApplication, Klasse>(argc, argv);                                         \
    }
