// A file of 10,000 past draws: read and parsed, counted for twelve rows, and loaded into the
// comparison window with its chart and table painted, as "Ziehungen laden …" does. Each figure
// is printed on one line; the whole load and chart should take well under a second.
//
// Usage: bench_ziehungen [DRAWS]   (default 10000; runs offscreen when no display is set)

#include "basis/dateiwahl.h"
#include "pruefen/frmvergleich.h"
#include "pruefen/trefferdiagramm.h"
#include "pruefen/vergleich.h"
#include "pruefen/ziehungsdatei.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The file of draws the window is told to load.
class Feste final : public Dateiwahl {
public:
    QString pfad;
    QString oeffnen(QWidget*, const Anfrage&) override { return pfad; }
    QString speichern(QWidget*, const Anfrage&) override { return {}; }
};

// Draws twice a week from 1955 on, from a fixed sequence; every tenth line has the old
// Zusatzzahl before the Superzahl, as files of older draws do.
QByteArray ziehungsdatei(int anzahl) {
    QByteArray text = "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Superzahl\r\n";
    quint64 zustand = 0x2545F4914F6CDD1DULL;
    const auto naechste = [&zustand](int grenze) {
        zustand ^= zustand << 13;
        zustand ^= zustand >> 7;
        zustand ^= zustand << 17;
        return int(zustand % quint64(grenze));
    };
    QDate tag(1955, 10, 9);
    for (int n = 0; n < anzahl; ++n) {
        std::array<bool, 50> gezogen{};
        QByteArray zeile = tag.toString(u"dd.MM.yyyy"_s).toLatin1();
        for (int k = 0; k < 6; ++k) {
            int z = 0;
            do
                z = 1 + naechste(49);
            while (gezogen[std::size_t(z)]);
            gezogen[std::size_t(z)] = true;
            zeile += ';' + QByteArray::number(z);
        }
        if (n % 10 == 0)
            zeile += ';' + QByteArray::number(1 + naechste(49));
        zeile += ';' + QByteArray::number(naechste(10)) + "\r\n";
        text += zeile;
        tag = tag.addDays(n % 2 == 0 ? 3 : 4);
    }
    return text;
}

double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

double ms(const QElapsedTimer& uhr) {
    return double(uhr.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int anzahl = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    constexpr int laeufe = 9;

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(u"ziehungen.csv"_s);
    const QByteArray inhalt = ziehungsdatei(anzahl);
    {
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
            return 1;
        }
    }
    const ziehung::Tippreihen reihen{
        u" 3,11,19,25,33,47,"_s, u" 5, 9,16,27,38,44,"_s, u" 4, 8,15,23,31,42,"_s, u" 2,13,21,29,36,45,"_s,
        u" 6,12,18,24,30,40,"_s, u" 1,10,20,26,34,49,"_s, u" 8,15,17,28,39,46,"_s, u" 7,14,22,32,41,48,"_s,
        u" 9,17,25,33,37,43,"_s, u"11,19,21,35,40,47,"_s, u" 3,12,27,31,38,45,"_s, u"13,16,24,30,36,44,"_s};
    pruefung::Reihenliste zahlen{};
    for (std::size_t r = 0; r < reihen.size(); ++r)
        zahlen[r] = ziehung::tipptextreihe(reihen[r]);

    std::vector<double> lesen;
    std::vector<double> zaehlen;
    std::vector<double> fenster;
    qsizetype gelesen = 0;
    int dreier = 0;
    Feste wahl;
    wahl.pfad = pfad;
    Dateiwahl::setzeinstanz(&wahl);
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        QElapsedTimer uhr;
        uhr.start();
        const pruefung::Ziehungsdaten d = pruefung::ziehungsdateilesen(pfad);
        lesen.push_back(ms(uhr));
        gelesen = d.ziehungen.size();

        uhr.restart();
        const auto bilanz = pruefung::bilanz(zahlen, d.ziehungen, 7);
        zaehlen.push_back(ms(uhr));
        dreier = bilanz[0].nachtreffer[3];

        // The window as the user meets it: shown, the file loaded, chart and table painted.
        frmvergleich v(nullptr);
        v.reihensetzen(u"Bench"_s, reihen);
        v.show();
        QCoreApplication::processEvents();
        uhr.restart();
        v.ziehungenladen();
        const QImage bild = v.grab().toImage();
        fenster.push_back(ms(uhr));
        if (bild.isNull() || v.ziehungsdiagramm->anzahl(1, 3) != dreier)
            return 1;
    }
    Dateiwahl::setzeinstanz(nullptr);

    std::printf("file of %d draws (%lld bytes), %lld read\n", anzahl, static_cast<long long>(inhalt.size()),
                static_cast<long long>(gelesen));
    std::printf("read and parse: best %.1f ms, median %.1f ms over %d runs\n",
                *std::min_element(lesen.begin(), lesen.end()), median(lesen), laeufe);
    std::printf("count twelve rows over the draws: best %.2f ms, median %.2f ms\n",
                *std::min_element(zaehlen.begin(), zaehlen.end()), median(zaehlen));
    std::printf("\"Ziehungen laden\" in the window, chart and table painted: best %.1f ms, median %.1f ms\n",
                *std::min_element(fenster.begin(), fenster.end()), median(fenster));
    return 0;
}
