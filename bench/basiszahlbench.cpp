// Time of the base number for a full record with star signs and long entries, and the
// length the digit string reaches on the way. Each figure is printed on one line.
//
// Usage: bench_basiszahl

#include "personal/basiszahl.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

basiszahl::Angaben vollerdatensatz() {
    basiszahl::Angaben a;
    a.geschlecht = u"weiblich"_s;
    a.geburtstag = basiszahl::Geburtstagsbeitrag{u"75"_s, u"2"_s, u"5"_s, u"Tiger"_s, u"Wassermann"_s};
    a.haarfarbe = u"Braun"_s;
    a.haarart = u"dunkel"_s;
    a.augenfarbe = u"grün"_s;
    a.aug2 = u"blau"_s;
    a.aug3 = u"braun"_s;
    a.geburtsort = u"Garmisch-Partenkirchen an der Loisach im Landkreis Oberbayern"_s;
    a.vorname = u"Anna-Lena Maria Theresia Franziska Josefine Walburga Luise Sophie"_s;
    a.nachname = u"Müller-Lüdenscheidt von und zu Hohenfriedberg-Schönhausen am See"_s;
    a.horoskop = true;
    return a;
}

volatile qint64 senke = 0;

// Median time of one run in microseconds, from batches of runs.
double mikrosekundenjelauf(const basiszahl::Angaben& a, QDate heute, int staffeln, int laeufe) {
    std::vector<double> zeiten;
    for (int s = 0; s < staffeln; ++s) {
        const auto anfang = std::chrono::steady_clock::now();
        for (int l = 0; l < laeufe; ++l)
            senke = senke + basiszahl::berechnen(a, heute).ordnungsnummern[11];
        const auto ende = std::chrono::steady_clock::now();
        zeiten.push_back(std::chrono::duration<double, std::micro>(ende - anfang).count() / laeufe);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

} // namespace

int main() {
    const QDate heute(2024, 12, 14);
    const basiszahl::Angaben a = vollerdatensatz();
    const basiszahl::Ergebnis e = basiszahl::berechnen(a, heute);
    std::printf("full record with star signs: ok %s, shown number %s\n", e.ok ? "yes" : "no",
                qPrintable(e.anzeige));
    std::printf("digit string: %lld digits from the data, %lld digits reached\n",
                static_cast<long long>(e.ziffernfolge.size()), static_cast<long long>(e.endlaenge));
    std::printf("time per run (median of 201 batches of 200 runs): %.2f us\n",
                mikrosekundenjelauf(a, heute, 201, 200));

    basiszahl::Angaben ohne = a;
    ohne.horoskop = false;
    std::printf("same record without star signs: %lld digits reached, %.2f us per run\n",
                static_cast<long long>(basiszahl::berechnen(ohne, heute).endlaenge),
                mikrosekundenjelauf(ohne, heute, 201, 200));

    // The worst case it guards against: zeros only grow until the length limit.
    basiszahl::Angaben nullen;
    nullen.vorname = QString(QChar(0));
    nullen.nachname = QString(QChar(0));
    const basiszahl::Ergebnis n = basiszahl::berechnen(nullen, heute);
    std::printf("zeros only, given up: ok %s, %lld digits reached, %.2f us per run\n", n.ok ? "yes" : "no",
                static_cast<long long>(n.endlaenge), mikrosekundenjelauf(nullen, heute, 21, 5));
    return 0;
}
