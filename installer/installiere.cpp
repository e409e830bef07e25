#include "icon.h"
#include "meldung.h"
#include "produkt.h"
#include "systemzugriff.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace icon {

namespace {

void zeige(const QString& text, Meldung::Symbol symbol, const QString& titel = installertitel) {
    // Also on the terminal: without any font on the machine the box shows no readable text.
    QString zeilen = text;
    // A bare CR would send the terminal's cursor back to the line start and let each line
    // overwrite the one before.
    zeilen.replace(u'\r', u'\n');
    std::fprintf(stderr, "%s: %s\n", qPrintable(titel), qPrintable(zeilen));
    Meldung::zeige(nullptr, {text, Meldung::Knoepfe::ok, symbol, titel});
}

// A folder that could not be made.
void gingnicht() {
    zeige(u"ging nicht"_s, Meldung::Symbol::keins);
}

// On a folder, X_OK means permission to enter it. Write permission is not tested here; a lack of
// it has to show in the result of the copy.
bool betretbar(const QString& ordner) {
    return QFileInfo(ordner).isDir() && ::access(QFile::encodeName(ordner).constData(), X_OK) == 0;
}

QString kopierfehlertext(Kopierergebnis ergebnis, const QString& ziel, const QString& datei) {
    switch (ergebnis) {
    case Kopierergebnis::nichtgefunden:
        return u"Die Datei "_s + datei +
               u" konnte nicht gefunden werden. Bitte entpacken Sie das Produkt erneut\r"
               u"und bestätigen die anschließende Installation."_s;
    case Kopierergebnis::geoeffnet:
        return u"Eine Installation ist nicht möglich, da die Datei "_s + datei +
               u" geöffnet ist.\rBitte schließen Sie das Programm und starten die Installation erneut."_s;
    case Kopierergebnis::schreibgeschuetzt:
        return u"Bitte prüfen Sie, ob auf die Datei "_s + ziel + u'/' + datei + u" schreibgeschützt ist."_s;
    case Kopierergebnis::erfolg:
    case Kopierergebnis::fehlgeschlagen:
        // No specific cause is known here, so the general text below the switch is used.
        break;
    }
    return u"Die Installation der Programmdatei "_s + datei +
           u" ist fehlgeschlagen.\rDie Ursache konnte nicht festgestellt werden."_s;
}

// What Fortolan loads beyond the Qt Core, Gui and Widgets that fortoset runs on, and the
// Debian package that brings it. Arial, Courier New and Verdana map to these fonts.
struct Laufzeitteil {
    // Chooses the test in fehlendepakete: true looks for an installed font, false tries to load a
    // library.
    bool schrift;
    QString name;
    QString paket;
};

// The order here is the order of the packages in the command shown to the user. Two fonts share
// one package, so names may repeat.
const std::array<Laufzeitteil, 5>& laufzeitteile() {
    static const std::array<Laufzeitteil, 5> teile{{
        {false, u"Qt6Svg"_s, u"libqt6svg6"_s},
        {false, u"Qt6PrintSupport"_s, u"libqt6printsupport6"_s},
        {true, u"Liberation Sans"_s, u"fonts-liberation"_s},
        {true, u"Liberation Mono"_s, u"fonts-liberation"_s},
        {true, u"DejaVu Sans"_s, u"fonts-dejavu-core"_s},
    }};
    return teile;
}

// Fortolan is installed and starts; only its fonts are missing.
QString schriftwarnung(const QStringList& pakete) {
    return u"Fortolan wurde installiert und wird gestartet. Auf diesem Rechner fehlen aber Schriften,\r"
           u"die Fortolan verwendet; bis dahin zeigt es seine Texte in Ersatzschriften.\r"
           u"Bitte installieren Sie sie als Administrator mit dem Befehl\r"
           u"apt-get install "_s +
           pakete.join(u' ');
}

} // namespace

void dateikopieren(Lauf& lauf, const QString& quelle, const QString& ziel, const QString& datei) {
    if (!betretbar(ziel)) {
        lauf.installiertok = false;
        zeige(u"Die Installation kann die Datei "_s + datei + u" nicht nach.\r"_s + ziel +
                  u" kopieren.\rKopieren Sie die Datei "_s + datei + u" von "_s + quelle +
                  u" in das Verzeichnis "_s + ziel + u'\r',
              Meldung::Symbol::keins);
        return;
    }
    const Kopierergebnis ergebnis =
        Systemzugriff::instanz().kopieren(quelle + u'/' + datei, ziel + u'/' + datei);
    if (ergebnis == Kopierergebnis::erfolg)
        return;
    lauf.installiertok = false;
    zeige(kopierfehlertext(ergebnis, ziel, datei) +
              u"\r\rWenn die Installation weiterhin nicht funktioniert, sollten Sie das gesamte Programm\r"
              u"neu installieren. Dieses finden Sie im Downloadbereich auf "_s +
              produkt::webadresse() + u'.',
          Meldung::Symbol::fehler, u"Aktualisierung fehlgeschlagen"_s);
}

void verknuepfungkopieren(Lauf& lauf) {
    dateikopieren(lauf, Systemzugriff::instanz().eigenerordner(), lauf.programmordner + lauf.gruppenname,
                  eintragsdatei);
}

void alteverknuepfungentfernen(const Lauf& lauf) {
    const QString pfad = lauf.programmordner + lauf.gruppenname + u'/' + alteeintragsdatei;
    const QFileInfo info(pfad);
    if ((!info.exists() && !info.isSymLink()) || info.isDir())
        return;
    if (!Systemzugriff::instanz().entfernen(pfad))
        zeige(u"Der alte Menüeintrag "_s + pfad +
                  u" lässt sich nicht entfernen.\rBitte löschen Sie ihn, sonst nennt das Anwendungsmenü "
                  u"Fortolan zweimal."_s,
              Meldung::Symbol::fehler);
}

Fehlendepakete fehlendepakete() {
    Systemzugriff& system = Systemzugriff::instanz();
    Fehlendepakete fehlend;
    for (const Laufzeitteil& teil : laufzeitteile()) {
        const bool da =
            teil.schrift ? system.schriftvorhanden(teil.name) : system.bibliothekladbar(teil.name);
        QStringList& pakete = teil.schrift ? fehlend.schriften : fehlend.bibliotheken;
        if (!da && !pakete.contains(teil.paket))
            pakete.append(teil.paket);
    }
    return fehlend;
}

Lauf installiere() {
    Lauf lauf;
    lauf.gruppenname = u"Orbanta"_s;
    lauf.zielordner = programmzielordner();

    if (!systemtauglich())
        return lauf;

    gruppesuchen(lauf);
    if (lauf.programmordner.isEmpty()) {
        lauf.installiertok = false;
        zeige(u"Der Ordner des Anwendungsmenüs konnte nicht gefunden werden.\r"
              u"Bitte prüfen Sie, ob die Umgebungsvariable HOME auf Ihr Benutzerverzeichnis zeigt,\r"
              u"und starten die Installation erneut."_s,
              Meldung::Symbol::fehler);
        return lauf;
    }
    if (!lauf.gruppevorhanden && !verzeichnisanlegen(lauf.programmordner + lauf.gruppenname)) {
        lauf.installiertok = false;
        gingnicht();
        return lauf;
    }
    verknuepfungkopieren(lauf);
    // Only once the new entry is in place: until then the old one still starts Fortolan.
    if (lauf.installiertok)
        alteverknuepfungentfernen(lauf);

    // The program and the games live apart: a game may be called "Fortolan".
    if (!verzeichnisanlegen(lauf.zielordner) || !verzeichnisanlegen(datenordner())) {
        lauf.installiertok = false;
        gingnicht();
        return lauf;
    }
    const QString eigenerordner = Systemzugriff::instanz().eigenerordner();
    dateikopieren(lauf, eigenerordner, lauf.zielordner, programmdatei);
    // The command line beside the program, on the same PATH.
    dateikopieren(lauf, eigenerordner, lauf.zielordner, reihendatei);

    // Without its icon the menu entry still starts Fortolan.
    const QString symbole = symbolordner();
    if (verzeichnisanlegen(symbole))
        dateikopieren(lauf, eigenerordner, symbole, symboldatei);
    else
        gingnicht();

    // The libraries come from the distribution; a per-user installer can only name them. Without a
    // library Fortolan does not run; without its fonts it runs with fallback fonts, so a missing
    // font is only a warning and Fortolan is started all the same.
    const Fehlendepakete fehlend = fehlendepakete();
    if (!fehlend.bibliotheken.isEmpty()) {
        lauf.installiertok = false;
        zeige(u"Fortolan braucht Teile des Systems, die auf diesem Rechner fehlen.\r"
              u"Bitte installieren Sie sie als Administrator mit dem Befehl\r"
              u"apt-get install "_s +
                  (fehlend.bibliotheken + fehlend.schriften).join(u' ') +
                  u"\rund starten die Installation danach erneut."_s,
              Meldung::Symbol::fehler);
    } else if (!fehlend.schriften.isEmpty() && lauf.installiertok) {
        zeige(schriftwarnung(fehlend.schriften), Meldung::Symbol::warnung);
    }

    if (!lauf.installiertok)
        return lauf;
    if (!Systemzugriff::instanz().starten(lauf.zielordner + u'/' + programmdatei)) {
        lauf.installiertok = false;
        zeige(u"Fortolan wurde installiert, konnte aber nicht gestartet werden.\r"
              u"Bitte starten Sie Fortolan über das Anwendungsmenü."_s,
              Meldung::Symbol::fehler);
    }
    return lauf;
}

} // namespace icon
