#pragma once

#include "kleinplatte.h"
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

// For tests of windows that mount a small file system of their own (kleinplatte.h).
#define FORTOLAN_PLATTEN_WIDGETTEST_MAIN(Klasse)                                                             \
    int main(int argc, char** argv) {                                                                        \
        Kleinplatte::vorbereiten();                                                                          \
        return widgettestausfuehren<Klasse>(argc, argv);                                                     \
    }
