// The reader of past draws against a tight reader written by hand for speed alone (handleser),
// on generated files of 10^3 to 2*10^6 draws: text with ";" and German dates, text with tabs and
// ISO dates, and the archive's JSON. For each: the time of both, and the most each held at once
// against the size of the file (every allocation counted, see speicherzaehler), without and
// with the file's own bytes. Then the files read from disk, and the text file loaded into the
// comparison window with chart and table painted, as "Ziehungen laden …" does, its message boxes
// answered at once and listed.
//
// Usage: bench_ziehungen [DRAWS ...]           (default 1000 10000 100000 1000000 2000000)
//        bench_ziehungen --vergleich FILE ...  both readers' figures for the files, and whether
//                                              they agree (exit status 1 where they do not)
// Runs offscreen when no display is set; settings, data and the kept draws go to a temporary
// folder, never to the user's own.

#include "basis/dateiwahl.h"
#include "handleser.h"
#include "meldung.h"
#include "pruefen/frmvergleich.h"
#include "pruefen/trefferdiagramm.h"
#include "pruefen/vergleich.h"
#include "pruefen/ziehungsdatei.h"
#include "speicherzaehler.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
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

// Message boxes answered at once (Ja to a question), their titles kept to be shown.
class Sofortmeldung final : public Meldung {
public:
    QStringList titel;
    Antwort beantworten(QWidget*, const Anfrage& anfrage) override {
        titel.append(anfrage.titel);
        return anfrage.knoepfe == Knoepfe::ok ? Antwort::ok : Antwort::ja;
    }
};

enum class Form { textdeutsch, textiso, json };

const char* formname(Form f) {
    switch (f) {
    case Form::textdeutsch:
        return "text ; d.m.y";
    case Form::textiso:
        return "text tab ISO";
    case Form::json:
        return "JSON archive";
    }
    return "";
}

// Calendar days one after the other, from the first draw of the archive on.
struct Kalender {
    int jahr = 1955;
    int monat = 10;
    int tag = 9;
    void weiter() {
        static constexpr int monatstage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
        if (++tag > monatstage[monat - 1] + (monat == 2 && schalt)) {
            tag = 1;
            if (++monat > 12) {
                monat = 1;
                ++jahr;
            }
        }
    }
};

void zweistellig(QByteArray& text, int wert) {
    text += char('0' + wert / 10);
    text += char('0' + wert % 10);
}

void datumschreiben(QByteArray& text, const Kalender& k, bool iso) {
    if (iso) {
        text += QByteArray::number(k.jahr);
        text += '-';
        zweistellig(text, k.monat);
        text += '-';
        zweistellig(text, k.tag);
    } else {
        zweistellig(text, k.tag);
        text += '.';
        zweistellig(text, k.monat);
        text += '.';
        text += QByteArray::number(k.jahr);
    }
}

// Draws on consecutive days from 09.10.1955 (2,000,000 of them end in the year 7431), the
// numbers from a fixed sequence; every tenth has no Superzahl in JSON and the old Zusatzzahl in
// text. After every 1000th draw the same draw again, its numbers the other way round: a repeat
// that counts once. Every 1000th line or entry from the 500th on is unreadable (30.02.).
// So a file of n draws holds n draws, n/1000 repeats and (n+500)/1000 problems.
QByteArray ziehungsdatei(int anzahl, Form form) {
    const bool json = form == Form::json;
    const bool iso = form == Form::textiso;
    const char trenner = iso ? '\t' : ';';
    QByteArray text;
    text.reserve(qsizetype(anzahl) * (json ? 80 : 34) + 100);
    if (json)
        text += "{\"data\":[";
    else
        text += iso ? "Datum\tZahl 1\tZahl 2\tZahl 3\tZahl 4\tZahl 5\tZahl 6\tSuperzahl\r\n"
                    : "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Superzahl\r\n";
    quint64 zustand = 0x2545F4914F6CDD1DULL;
    const auto naechste = [&zustand](int grenze) {
        zustand ^= zustand << 13;
        zustand ^= zustand >> 7;
        zustand ^= zustand << 17;
        return int(zustand % quint64(grenze));
    };
    qsizetype id = 0;
    const auto eintrag = [&](const Kalender& k, const std::array<int, 6>& zahlen, int zusatz, int superzahl) {
        if (json) {
            text += id == 0 ? "\n{\"id\":" : ",\n{\"id\":";
            text += QByteArray::number(++id);
            text += ",\"date\":\"";
            datumschreiben(text, k, false);
            text += "\",\"Lottozahl\":[";
            for (std::size_t i = 0; i < 6; ++i) {
                if (i > 0)
                    text += ',';
                text += QByteArray::number(zahlen[i]);
            }
            text += ']';
            if (superzahl >= 0) {
                text += ",\"Superzahl\":";
                text += char('0' + superzahl);
            }
            text += '}';
        } else {
            datumschreiben(text, k, iso);
            for (const int z : zahlen) {
                text += trenner;
                text += QByteArray::number(z);
            }
            if (zusatz > 0) {
                text += trenner;
                text += QByteArray::number(zusatz);
            }
            text += trenner;
            if (superzahl >= 0)
                text += char('0' + superzahl);
            text += "\r\n";
        }
    };
    Kalender k;
    for (int n = 0; n < anzahl; ++n) {
        std::array<bool, 50> gezogen{};
        std::array<int, 6> zahlen{};
        for (int& z : zahlen) {
            do
                z = 1 + naechste(49);
            while (gezogen[std::size_t(z)]);
            gezogen[std::size_t(z)] = true;
        }
        const bool alt = n % 10 == 0;
        const int zusatz = alt ? 1 + naechste(49) : 0;
        const int superzahl = json && alt ? -1 : naechste(10);
        eintrag(k, zahlen, zusatz, superzahl);
        if (n % 1000 == 999) {
            std::reverse(zahlen.begin(), zahlen.end());
            eintrag(k, zahlen, zusatz, superzahl);
        }
        if (n % 1000 == 499) {
            Kalender falsch = k;
            falsch.monat = 2;
            falsch.tag = 30;
            eintrag(falsch, zahlen, zusatz, superzahl);
        }
        k.weiter();
    }
    if (json)
        text += "\n]}\n";
    return text;
}

// What a reader made of a file, as far as both readers tell it.
struct Zahlen {
    qint64 ziehungen = 0;
    qint64 probleme = 0;
    qint64 wiederholungen = 0;
    bool kopfzeile = false;
    bool abgelehnt = false;
    bool operator==(const Zahlen&) const = default;
};

// A refused file is only that: the tight reader counts nothing of it.
Zahlen zahlen(const pruefung::Ziehungsdaten& d) {
    if (!d.fehler.isEmpty())
        return {0, 0, 0, false, true};
    return {d.ziehungen.size(), d.problemzahl, d.wiederholungszahl, d.kopfzeile, !d.fehler.isEmpty()};
}

Zahlen zahlen(const handleser::Ergebnis& r) {
    if (r.abgelehnt)
        return {0, 0, 0, false, true};
    return {qint64(r.zuege.size()), r.probleme, r.wiederholungen, r.kopfzeile, false};
}

QByteArray zahlentext(const Zahlen& z) {
    if (z.abgelehnt)
        return "refused";
    return QByteArray::number(z.ziehungen) + " draws, " + QByteArray::number(z.probleme) + " problems, " +
           QByteArray::number(z.wiederholungen) + " repeats" + (z.kopfzeile ? ", header" : "");
}

double ms(const QElapsedTimer& uhr) {
    return double(uhr.nsecsElapsed()) / 1e6;
}

// The most a call held at once beyond what was held before it, its result included.
template <typename Lauf> std::size_t spitze(Lauf&& lauf) {
    const std::size_t vorher = speicherzaehler::jetzt();
    speicherzaehler::spitzeab();
    lauf();
    return speicherzaehler::spitze() - vorher;
}

int vergleichen(int argc, char** argv) {
    int abweichend = 0;
    for (int i = 2; i < argc; ++i) {
        QFile f(QString::fromLocal8Bit(argv[i]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 2;
        }
        const QByteArray inhalt = f.readAll();
        const Zahlen programm = zahlen(pruefung::ziehungenlesen(inhalt));
        const Zahlen hand = zahlen(handleser::lesen(inhalt.constData(), std::size_t(inhalt.size())));
        // The tight reader takes no UTF-16; the program's reader alone does.
        const bool utf16 = inhalt.startsWith("\xFF\xFE") || inhalt.startsWith("\xFE\xFF");
        const bool gleich = programm == hand || utf16;
        abweichend += !gleich;
        std::printf("%s %s: %s%s%s\n", gleich ? "same" : "DIFFERENT", argv[i],
                    zahlentext(programm).constData(),
                    gleich ? "" : " / tight reader: ", gleich ? "" : zahlentext(hand).constData());
    }
    return abweichend > 0 ? 1 : 0;
}

struct Zeile {
    int anzahl = 0;
    Form form = Form::textdeutsch;
    qsizetype bytes = 0;
    double leser = 0;
    double hand = 0;
    std::size_t leserspeicher = 0;
    std::size_t handspeicher = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--vergleich") == 0)
        return vergleichen(argc, argv);

    // Nothing of the user's: the window keeps the draws it loads in the cache folder.
    QTemporaryDir ordner;
    if (!ordner.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(name, QFile::encodeName(ordner.filePath(QString::fromLatin1(name))));
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::vector<int> groessen;
    for (int i = 1; i < argc; ++i)
        groessen.push_back(std::max(1, atoi(argv[i])));
    if (groessen.empty())
        groessen = {1000, 10000, 100000, 1000000, 2000000};

    std::printf(
        "Draws on consecutive days from 09.10.1955 (distinct days; 2,000,000 end in 7431), and per\n"
        "1000 draws one repeated (counted once) and one unreadable line (30.02.). Times are the best\n"
        "of several runs; memory is the most the call held at once, its result included, against\n"
        "the file's size: \"reader\" and \"tight\" without the bytes each is given, \"+file\" with them\n"
        "(the file's bytes held while it is read, and the result).\n\n");
    std::printf("%9s  %-12s %10s  %10s %10s %6s  %8s %8s %8s %8s\n", "draws", "form", "bytes", "reader ms",
                "tight ms", "ratio", "reader", "+file", "tight", "+file");
    for (const int anzahl : groessen) {
        for (const Form form : {Form::textdeutsch, Form::textiso, Form::json}) {
            const QByteArray inhalt = ziehungsdatei(anzahl, form);
            Zeile z{anzahl, form, inhalt.size()};
            const Zahlen erwartet{anzahl, (anzahl + 500) / 1000, anzahl / 1000, form != Form::json, false};
            const Zahlen programm = zahlen(pruefung::ziehungenlesen(inhalt));
            const Zahlen hand = zahlen(handleser::lesen(inhalt.constData(), std::size_t(inhalt.size())));
            if (programm != erwartet || hand != erwartet) {
                std::fprintf(stderr,
                             "%d draws, %s: the reader counts %s, the tight reader %s, made were %s\n",
                             anzahl, formname(form), zahlentext(programm).constData(),
                             zahlentext(hand).constData(), zahlentext(erwartet).constData());
                return 1;
            }
            z.leserspeicher = spitze([&] { (void)pruefung::ziehungenlesen(inhalt); });
            z.handspeicher =
                spitze([&] { (void)handleser::lesen(inhalt.constData(), std::size_t(inhalt.size())); });

            // Both in turn, until each has run for half a second or 50 times, at least 3 times.
            std::vector<double> leser;
            std::vector<double> hand2;
            double summe = 0;
            while (leser.size() < 3 || (summe < 1000 && leser.size() < 50)) {
                QElapsedTimer uhr;
                uhr.start();
                const pruefung::Ziehungsdaten d = pruefung::ziehungenlesen(inhalt);
                leser.push_back(ms(uhr));
                uhr.restart();
                const handleser::Ergebnis r =
                    handleser::lesen(inhalt.constData(), std::size_t(inhalt.size()));
                hand2.push_back(ms(uhr));
                summe += leser.back() + hand2.back();
                if (d.ziehungen.size() != qsizetype(r.zuege.size()))
                    return 1;
            }
            z.leser = *std::min_element(leser.begin(), leser.end());
            z.hand = *std::min_element(hand2.begin(), hand2.end());
            const auto anteil = [&z](std::size_t speicher) { return double(speicher) / double(z.bytes); };
            std::printf("%9d  %-12s %10lld  %10.2f %10.2f %5.2fx  %7.2fx %7.2fx %7.2fx %7.2fx\n", anzahl,
                        formname(form), static_cast<long long>(z.bytes), z.leser, z.hand, z.leser / z.hand,
                        anteil(z.leserspeicher), 1 + anteil(z.leserspeicher), anteil(z.handspeicher),
                        1 + anteil(z.handspeicher));
            std::fflush(stdout);
        }
    }

    // The same files read from disk, the bytes of the file held while they are read.
    std::printf("\nFrom the file (pruefung::ziehungsdateilesen), text ; d.m.y and the JSON archive, memory "
                "with the file's bytes:\n");
    const ziehung::Tippreihen reihen{
        u" 3,11,19,25,33,47,"_s, u" 5, 9,16,27,38,44,"_s, u" 4, 8,15,23,31,42,"_s, u" 2,13,21,29,36,45,"_s,
        u" 6,12,18,24,30,40,"_s, u" 1,10,20,26,34,49,"_s, u" 8,15,17,28,39,46,"_s, u" 7,14,22,32,41,48,"_s,
        u" 9,17,25,33,37,43,"_s, u"11,19,21,35,40,47,"_s, u" 3,12,27,31,38,45,"_s, u"13,16,24,30,36,44,"_s};
    pruefung::Reihenliste reihenzahlen{};
    for (std::size_t r = 0; r < reihen.size(); ++r)
        reihenzahlen[r] = ziehung::tipptextreihe(reihen[r]);
    Feste wahl;
    Dateiwahl::setzeinstanz(&wahl);
    Sofortmeldung meldungen;
    Meldung::setzeinstanz(&meldungen);
    int fehler = 0;
    for (const int anzahl : groessen) {
        const QString pfad = ordner.filePath(u"ziehungen-%1.csv"_s.arg(anzahl));
        {
            const QByteArray inhalt = ziehungsdatei(anzahl, Form::textdeutsch);
            QFile f(pfad);
            if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.flush()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
                return 1;
            }
        }
        const qint64 bytes = QFileInfo(pfad).size();
        pruefung::Ziehungsdaten d;
        QElapsedTimer uhr;
        uhr.start();
        const std::size_t speicher = spitze([&] { d = pruefung::ziehungsdateilesen(pfad); });
        const double lesen = ms(uhr);
        uhr.restart();
        const auto bilanz = pruefung::bilanz(reihenzahlen, d.ziehungen, 7);
        const double zaehlen = ms(uhr);
        std::printf("%9d draws: read %.1f ms, %.2fx the file; twelve rows counted over them %.1f ms\n",
                    anzahl, lesen, double(speicher) / double(bytes), zaehlen);
        {
            // The archive's JSON of the same draws, as far as a file of it is read at all.
            const QString jsonpfad = ordner.filePath(u"ziehungen-%1.json"_s.arg(anzahl));
            const QByteArray inhalt = ziehungsdatei(anzahl, Form::json);
            QFile f(jsonpfad);
            if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.flush()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(jsonpfad));
                return 1;
            }
            f.close();
            pruefung::Ziehungsdaten j;
            uhr.restart();
            const std::size_t jsonspeicher = spitze([&] { j = pruefung::ziehungsdateilesen(jsonpfad); });
            const double jsonlesen = ms(uhr);
            if (j.fehler.isEmpty())
                std::printf("%9s  JSON archive: read %.1f ms, %.2fx the file\n", "", jsonlesen,
                            double(jsonspeicher) / double(inhalt.size()));
            else
                std::printf("%9s  JSON archive of %lld bytes: refused, %s\n", "",
                            static_cast<long long>(inhalt.size()),
                            qPrintable(j.fehler.mid(j.fehler.indexOf(u"“ "_s) + 2)));
            QFile::remove(jsonpfad);
        }

        // The window as the user meets it: shown, the file loaded, chart and table painted. The
        // rows are as old as the file, so its period holds every draw.
        wahl.pfad = pfad;
        meldungen.titel.clear();
        frmvergleich v(nullptr);
        v.reihensetzen(u"Bench"_s, reihen, QDate(1955, 10, 9));
        v.show();
        QCoreApplication::processEvents();
        uhr.restart();
        v.ziehungenladen();
        const QImage bild = v.grab().toImage();
        const double fenster = ms(uhr);
        const bool stimmt =
            !bild.isNull() &&
            v.findChild<Trefferdiagramm*>(u"ziehungsdiagramm"_s)->anzahl(1, 3) == bilanz[0].nachtreffer[3];
        fehler += !stimmt;
        std::printf(
            "%9s  \"Ziehungen laden\" in the window, chart and table painted: %.1f ms%s; message boxes: "
            "%s\n",
            "", fenster, stimmt ? "" : " (WRONG chart)",
            meldungen.titel.isEmpty() ? "none" : qPrintable(meldungen.titel.join(u", "_s)));
        std::fflush(stdout);
    }
    Meldung::setzeinstanz(nullptr);
    Dateiwahl::setzeinstanz(nullptr);
    return fehler > 0 ? 1 : 0;
}
