#include "window/aufrufantwort.h"
#include "window/programm.h"
#include "window/start.h"

#include <QApplication>
#include <QTranslator>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    // --help and --version are answered before QApplication, which would need a display.
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente.append(QString::fromLocal8Bit(argv[i]));
    if (const auto antwort = aufrufantwort::fortolanantwort(argumente))
        return aufrufantwort::ausgeben(antwort->toUtf8(), u"Fortolan"_s);

    QApplication app(argc, argv);
    QTranslator qttexte;
    programm::einrichten(qttexte);

    start fenster;
    if (!fenster.laden())
        return 0;
    fenster.zeigen();
    return QApplication::exec();
}
