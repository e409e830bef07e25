#include "basis/bilder.h"
#include "window/aufrufantwort.h"
#include "window/start.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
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
    QApplication::setOrganizationName(u"Fortolan"_s);
    QApplication::setApplicationName(u"Fortolan"_s);
    // The menu entry's name: on Wayland the desktop finds the window's icon and entry by it.
    QGuiApplication::setDesktopFileName(u"de.fortolan.fortolan"_s);
    QApplication::setWindowIcon(bilder::programmsymbol());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // Qt's own texts (context menus of the text boxes) in German as well.
    QTranslator qttexte;
    if (qttexte.load(QLocale(QLocale::German), u"qtbase"_s, u"_"_s,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qttexte);

    start fenster;
    if (!fenster.laden())
        return 0;
    fenster.zeigen();
    return QApplication::exec();
}
