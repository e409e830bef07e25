// The drawing in the real window (offscreen unless a display is set): a whole run
// without star signs from the click to the completion text, and the four paced
// phases with star signs against their nominal 96.6 s, with the CPU time they take
// and the longest time the window does not answer a click. One line per figure.
//
// Usage: bench_ziehung [kurz]   (kurz: only the run without star signs)

#include "basis/umbruchlabel.h"
#include "drawing/ziehungpanel.h"
#include "lotto.h"
#include "store/spielliste.h"
#include "store/spielpanel.h"
#include "window/start.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <ctime>

using namespace Qt::StringLiterals;

namespace {

double cpusekunden() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void spielanlegen(const QString& spiel, const QList<QPair<QString, QString>>& felder) {
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Fortolan/"_s +
                  spiel);
    QList<einstellungen::Aenderung> aenderungen{{spielliste::schluessel(spiel, u"Stamm"_s), u"leer"_s}};
    for (const auto& [feld, wert] : felder)
        aenderungen.append({spielliste::schluessel(spiel, feld), wert});
    einstellungen::Speicher speicher;
    speicher.aendern(spielliste::abschnitt, aenderungen);
}

void klick(start& f, const char* name) {
    QWidget* w = f.steuerelement(QString::fromUtf8(name));
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
    QApplication::sendEvent(w, &los);
}

// Opens the drawing panel of the game as the user gets there.
void zurziehung(start& f, const QString& spiel) {
    klick(f, "lblstart_klick");
    klick(f, "lblopt_klick");
    auto* liste = static_cast<QComboBox*>(f.steuerelement(u"Lstteilnehmer"_s));
    liste->setCurrentIndex(liste->findText(spiel));
    klick(f, "optlblweiter");
    klick(f, "lblpersdaten_klick");
    klick(f, "persdatenlblweiter");
    klick(f, "lblziehung_klick");
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir heim;
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(v, QFile::encodeName(heim.path()));
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool kurz = argc > 1 && qstrcmp(argv[1], "kurz") == 0;

    spielanlegen(u"ohne"_s, {{u"Txtvorname"_s, u"abc"_s}});
    spielanlegen(u"mit"_s, {{u"Txtvorname"_s, u"abc"_s},
                            {u"Txtgeburtstag"_s, u"5.2.1975"_s},
                            {u"Txthorochin"_s, u"Tiger"_s},
                            {u"Txthoroeuro"_s, u"Wassermann"_s},
                            {u"Txthoroplanet"_s, u"Uranus"_s},
                            {u"Txthorohaus"_s, u"Elfte"_s},
                            {u"Txthoroelement"_s, u"Luft"_s}});

    start fenster;
    if (!fenster.laden())
        return 1;
    fenster.zeigen();
    auto* status = static_cast<QLabel*>(fenster.steuerelement(u"statusinf"_s));

    {
        zurziehung(fenster, u"ohne"_s);
        QElapsedTimer uhr;
        uhr.start();
        klick(fenster, "Lblweiterzutipps");
        const double dauer = static_cast<double>(uhr.nsecsElapsed()) / 1e9;
        const bool fertig =
            static_cast<QLabel*>(fenster.steuerelement(u"ziehlblallg"_s))->text() == Ziehungpanel::abschluss;
        std::printf("whole drawing without star signs, click to completion text: %.3f s%s\n", dauer,
                    fertig ? "" : " (did not complete)");
    }
    if (kurz)
        return 0;

    // The phases with star signs: from the first phase text to the Auslosung.
    zurziehung(fenster, u"mit"_s);
    QElapsedTimer uhr;
    double anfang = -1;
    double ende = -1;
    double cpuanfang = 0;
    double cpuende = 0;
    double letzter = -1;
    double groesstelucke = 0;
    QTimer takt;
    takt.setInterval(0);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        const double jetzt = static_cast<double>(uhr.nsecsElapsed()) / 1e9;
        if (ende < 0 && letzter >= 0)
            groesstelucke = std::max(groesstelucke, jetzt - letzter);
        letzter = jetzt;
        if (anfang < 0 && status->text().startsWith(u"Zahlen"_s)) {
            anfang = jetzt;
            cpuanfang = cpusekunden();
        }
        if (ende < 0 && status->text().startsWith(u"Gezogen"_s)) {
            ende = jetzt;
            cpuende = cpusekunden();
        }
    });
    uhr.start();
    takt.start();
    klick(fenster, "Lblweiterzutipps");
    takt.stop();
    // The first step's wait lies before the first event point.
    const double real = ende - anfang + 0.05;
    std::printf("paced phases with star signs: %.3f s real against 96.600 s nominal (%+.2f %%)\n", real,
                (real - 96.6) / 96.6 * 100.0);
    std::printf("paced phases: CPU %.3f s, %.1f %% of real time\n", cpuende - cpuanfang,
                100.0 * (cpuende - cpuanfang) / (ende - anfang));
    std::printf("longest gap between two event-processing points in the phases: %.1f ms\n",
                groesstelucke * 1000);
    return 0;
}
