#include "programm.h"

#include "basis/bilder.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace programm {

void einrichten(QTranslator& qttexte) {
    QApplication::setOrganizationName(u"Fortolan"_s);
    QApplication::setApplicationName(u"Fortolan"_s);
    // The menu entry's name: on Wayland the desktop finds the window's icon and entry by it.
    QGuiApplication::setDesktopFileName(u"de.fortolan.fortolan"_s);
    QApplication::setWindowIcon(bilder::programmsymbol());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // Qt's own texts (context menus of the text boxes) in German as well.
    if (qttexte.load(QLocale(QLocale::German), u"qtbase"_s, u"_"_s,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qttexte);
}

} // namespace programm
