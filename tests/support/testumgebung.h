#pragma once

#include "window/uhr.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

// Every test program runs in a home of its own: no test touches the real user's files.
void testumgebungeinrichten();
// The temporary home of this test program.
QString testheim();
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

#define FORTOLAN_TEST_MAIN(Klasse)                                                                           \
    int main(int argc, char** argv) {                                                                        \
        testumgebungeinrichten();                                                                            \
        QApplication app(argc, argv);                                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        Klasse test;                                                                                         \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
