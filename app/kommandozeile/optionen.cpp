/*
 * Defines the options of the command line and the tables that link the personal ones to the panel.
 * angaben() holds one record per datum, and the constructor of Optionen turns these records into
 * parser options and adds the remaining options as named members. The modes walk through alle() to
 * refuse options that do not fit them, and the help prints the same objects, so names and
 * descriptions are kept in one place.
 */
#include "optionen.h"

using namespace Qt::StringLiterals;
using namespace persdaten;

namespace reihenprogramm {

const QList<Angabe>& angaben() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Several entries may share a box: haarart ticks Chhaarfarbe like haarfarbe, and aug2
    // and aug3 tick Chaugenfarbe like augenfarbe. Such an entry also belongs in abhaengige(),
    // which names the main field it depends on.
    static const QList<Angabe> liste{
        {u"vorname"_s, u"TEXT"_s, u"Vorname"_s, Chvorname, Txtvorname},
        {u"nachname"_s, u"TEXT"_s, u"Nachname"_s, Chnachname, Txtnachname},
        {u"geburtsort"_s, u"TEXT"_s, u"Geburtsort"_s, Chgeburtsort, Txtgeburtsort},
        {u"geburtstag"_s, u"DATUM"_s, u"Geburtstag, etwa 05.02.75 oder 5.2.1975"_s, Chgeburtstag,
         Txtgeburtstag},
        {u"geschlecht"_s, u"TEXT"_s, u"Geschlecht: weiblich, männlich"_s, Chgeschlecht, comgeschlecht},
        {u"haarfarbe"_s, u"TEXT"_s, u"Haarfarbe: Weis, Blond, Braun, Grau, Schwarz"_s, Chhaarfarbe,
         Comhaarfarbe},
        {u"haarart"_s, u"TEXT"_s, u"Haarart: hell, mittel, dunkel (nur mit --haarfarbe)"_s, Chhaarfarbe,
         Comhaarart},
        {u"augenfarbe"_s, u"TEXT"_s, u"erste Augenfarbe: grün, blau, grau, braun, schwarz"_s, Chaugenfarbe,
         Comaugenfarbe},
        {u"aug2"_s, u"TEXT"_s, u"zweite Augenfarbe (nur mit --augenfarbe)"_s, Chaugenfarbe, Comaug2},
        {u"aug3"_s, u"TEXT"_s, u"dritte Augenfarbe (nur mit --augenfarbe)"_s, Chaugenfarbe, Comaug3},
    };
    return liste;
}

std::span<const Abhaengig> abhaengige() {
    // The span does not own its elements, so the array has to be static; a local one would be gone
    // when the caller reads it. The names must match those in angaben() letter for letter, since
    // they are linked by text only.
    static const Abhaengig liste[]{
        {u"haarart"_s, u"haarfarbe"_s}, {u"aug2"_s, u"augenfarbe"_s}, {u"aug3"_s, u"augenfarbe"_s}};
    return liste;
}

// An option with a value name (the third argument) expects a value, one without is a plain switch.
// ziehungen is of the first kind, and pruefauftrag takes an empty value for it as a request for
// the kept draws. For hilfe the long name has to stay last, because the modes identify an option
// by names().last(). The members are initialised in the order of their declaration in the struct,
// whatever the order written here.
Optionen::Optionen()
    : sternzeichen{u"sternzeichen"_s, u"Sternbildangaben verwenden (nur mit einem gültigen --geburtstag)"_s},
      heute{u"heute"_s,
            u"der Tag, für den gerechnet wird (Vorgabe: heute). Mit Sternzeichen hängen die "
            u"Reihen von ihm ab; ein Geburtstag ohne Jahr liegt in seinem Jahr."_s,
            u"DATUM"_s},
      spiel{u"spiel"_s,
            u"die gespeicherten Angaben des Spiels NAME, so wie \"weiter zur Ziehung\" sie "
            u"verwendet; die Sternzeichen zählen, wenn das Spiel sie gespeichert hat. Ein "
            u"angekreuztes Feld ohne Eintrag (etwa eine Haarart ohne Haarfarbe) gilt als mit "
            u"\"Nein\" beantwortet: diese Angabe entfällt."_s,
            u"NAME"_s},
      spiele{u"spiele"_s, u"listet die Namen der gespeicherten Spiele, einen je Zeile, so "
                          u"geordnet wie die Spielliste des Programms"_s},
      datei{u"datei"_s, u"entschlüsselt eine Tippdatei (die12.txt eines Spiels) und zeigt ihre Reihen"_s,
            u"PFAD"_s},
      pruefen{u"pruefen"_s,
              u"vergleicht die zwölf Reihen mit einer Ziehung: ihre sechs Gewinnzahlen, "
              u"getrennt durch Leerzeichen, etwa \"3 17 22 30 41 49\""_s,
              u"ZAHLEN"_s},
      superzahl{u"superzahl"_s, u"die Superzahl der Ziehung, 0 bis 9 (nur mit --pruefen)"_s, u"N"_s},
      endziffer{u"endziffer"_s,
                u"die letzte Ziffer der Losnummer, 0 bis 9 (mit --pruefen oder --ziehungen); "
                u"die Superzahl zählt, wenn sie mit ihr übereinstimmt"_s,
                u"N"_s},
      ziehungen{u"ziehungen"_s,
                u"zählt, wie die zwölf Reihen in den Ziehungen der DATEI abgeschnitten "
                u"hätten: das JSON des Lotto-Archivs oder je Zeile ein Datum, sechs Zahlen "
                u"und wahlweise die Superzahl. Ohne DATEI: die aufbewahrten Ziehungen "
                u"(--ziehungen-holen oder zuletzt im Programm geladen)"_s,
                u"DATEI"_s},
      zeitraum{
          u"zeitraum"_s,
          u"die Ziehungen, über die gezählt wird (mit --ziehungen): \"erstellung\" seit Erstellung der "
          u"Tipps des Spiels (nur mit --spiel), \"klassen\" seit 04.05.2013, als die heutigen "
          u"Gewinnklassen begannen, \"alle\" (Vorgabe) oder ein DATUM, ab dem gezählt wird. Gewertet wird "
          u"stets nach den heutigen Gewinnklassen."_s,
          u"ZEITRAUM"_s},
      haeufigkeit{
          u"haeufigkeit"_s,
          u"zählt, wie oft jede Zahl von 1 bis 49 gezogen wurde und wann zuletzt, in den Ziehungen von "
          u"--ziehungen (ohne: den aufbewahrten) im --zeitraum; ohne Reihen"_s},
      ziehungenholen{u"ziehungen-holen"_s,
                     u"holt das Archiv aller Ziehungen über HTTPS von der Ziehungsquelle der "
                     u"Einstellungen und bewahrt es für --ziehungen und das Programm auf"_s},
      json{u"json"_s, u"gibt ein JSON-Objekt aus statt Text"_s}, hilfe{QStringList{u"h"_s, u"help"_s},
                                                                       u"zeigt diese Hilfe"_s},
      version{u"version"_s, u"zeigt Version, Copyright und Lizenz"_s} {
    // The qualified name is needed: inside the constructor, plain angaben means the member list,
    // which is still empty at this point and is filled by this loop.
    for (const Angabe& a : reihenprogramm::angaben())
        angaben.append(QCommandLineOption(a.name, a.beschreibung, a.wertname));
}

QList<QCommandLineOption> Optionen::alle() const {
    // Returns copies, which serve as well as the members because QCommandLineParser looks an
    // option up by its name. A new member has to be added here by hand; without that, the modes
    // that walk this list to refuse foreign options would let it pass unnoticed.
    return angaben + QList<QCommandLineOption>{sternzeichen, heute,          spiel,     spiele,    datei,
                                               pruefen,      superzahl,      endziffer, ziehungen, zeitraum,
                                               haeufigkeit,  ziehungenholen, json,      hilfe,     version};
}

QString optionsname(const QString& name) {
    // One letter takes one dash, a longer name two: "h" becomes "-h", "help" becomes "--help".
    return (name.size() == 1 ? u"-"_s : u"--"_s) + name;
}

} // namespace reihenprogramm
