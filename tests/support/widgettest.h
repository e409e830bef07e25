#pragma once

#include "testumgebung.h"

#include <QApplication>

// For tests of windows and panels, on the offscreen platform at 96 dots per inch.
template <typename Klasse> int widgettestausfuehren(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    return testausfuehren<QApplication, Klasse>(argc, argv);
}

#define FORTOLAN_TEST_MAIN(Klasse)                                                                           \
    int main(int argc, char** argv) {                                                                        \
        return widgettestausfuehren<Klasse>(argc, argv);                                                     \
    }
