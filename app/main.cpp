#include "window/aufrufantwort.h"
#include "window/plattform.h"
#include "window/programm.h"
#include "window/start.h"

#include <QApplication>
#include <QTranslator>
#include <vector>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    // --help and --version are answered before QApplication, which would need a display.
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente.append(QString::fromLocal8Bit(argv[i]));
    if (const auto antwort = aufrufantwort::fortolanantwort(argumente))
        return aufrufantwort::ausgeben(antwort->toUtf8(), u"Fortolan"_s);

    // The window system is chosen before the application exists, as an argument of its own, so
    // that programs Fortolan opens (the browser, the mail program) keep the session's choice.
    QByteArray wahl = plattform::wahl(plattform::dieseSitzung(), argumente);
    QByteArray schalter("-platform");
    std::vector<char*> mitwahl(argv, argv + argc);
    if (!wahl.isEmpty()) {
        mitwahl.insert(mitwahl.begin() + 1, {schalter.data(), wahl.data()});
        argc += 2;
    }
    mitwahl.push_back(nullptr);
    QApplication app(argc, mitwahl.data());
    QTranslator qttexte;
    programm::einrichten(qttexte);

    start fenster;
    if (!fenster.laden())
        return 0;
    fenster.zeigen();
    return QApplication::exec();
}
