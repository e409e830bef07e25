/*
 * Builds the complete German help text as one string. Fixed passages (the forms of a call, the
 * headings, the description of the output) alternate with option entries that optionstext lays out
 * from the names, value names and descriptions held in a fresh Optionen. The wording of an option
 * is therefore changed in optionen.cpp, while the grouping and the prose about output formats and
 * the return value are changed here.
 */
#include "aufruf.h"
#include "hilfeumbruch.h"
#include "optionen.h"

using namespace Qt::StringLiterals;

namespace reihenprogramm {

// Put together by appending from top to bottom, so the order of the statements is the order on the
// screen. Each entry from optionstext ends with a line break, and so do the fixed passages; a new
// passage has to do the same or the next one starts in the middle of its line.
QString hilfetext() {
    // The options can be built without a parser, so the help depends neither on the arguments of
    // the call nor on stored settings.
    const Optionen optionen;
    // The adjacent literals are joined before _s and arg apply, so the single arg(programm) fills
    // in every %1 of the block. A literal "%1" added for another purpose would be replaced by the
    // program name as well. Line breaks are set by hand here; optionstext wraps only the option
    // entries.
    QString text = u"Aufruf: %1 [ANGABEN] [--sternzeichen] [--heute DATUM] [PRÜFUNG] [--json]\n"
                   u"  oder: %1 --spiel NAME [--heute DATUM] [PRÜFUNG] [--json]\n"
                   u"  oder: %1 --datei PFAD [PRÜFUNG] [--json]\n"
                   u"  oder: %1 --spiele\n"
                   u"  oder: %1 --haeufigkeit [--ziehungen [DATEI]] [--zeitraum ZEITRAUM] [--json]\n"
                   u"  oder: %1 --ziehungen-holen\n"
                   u"PRÜFUNG: --pruefen ZAHLEN [--superzahl N] [--endziffer N]\n"
                   u"     oder --ziehungen [DATEI] [--zeitraum ZEITRAUM] [--endziffer N]\n"
                   u"\n"
                   u"Ermittelt ohne Fenster die Basiszahl und die zwölf Tippreihen von Fortolan. Dieselben\n"
                   u"Angaben ergeben am selben Tag dieselben Reihen wie die Ziehung im Programm.\n"
                   u"\n"
                   u"Optionen:\n"
                   u"Angaben (jede gegebene zählt als angekreuztes Feld mit diesem Eintrag; die Listen\n"
                   u"nennen die Einträge des Programms, andere Texte gelten ebenso):\n"_s.arg(programm);
    // The data options come in the order of angaben(), so a new entry in that list shows up here
    // without a change.
    for (const QCommandLineOption& o : optionen.angaben)
        text += optionstext(o);
    // Listed with the data because it changes what is computed from them, though it is a member of
    // its own and not part of optionen.angaben.
    text += optionstext(optionen.sternzeichen);
    // The leading line break makes the blank line between two groups, as the entry before has
    // already ended its own line.
    text += u"\nWeitere Optionen:\n"_s;
    // These two loops name their options one by one. Together with the data and sternzeichen they
    // cover what Optionen::alle() returns; an option added there stays out of the help until it is
    // added to one of the lists.
    for (const QCommandLineOption& o : {optionen.heute, optionen.spiel, optionen.spiele, optionen.datei,
                                        optionen.json, optionen.hilfe, optionen.version})
        text += optionstext(o);
    text += u"\nPrüfung der zwölf Reihen (der Angaben, des Spiels oder der Tippdatei):\n"_s;
    for (const QCommandLineOption& o :
         {optionen.pruefen, optionen.superzahl, optionen.endziffer, optionen.ziehungen, optionen.zeitraum,
          optionen.haeufigkeit, optionen.ziehungenholen})
        text += optionstext(o);
    // Nothing ties this description to the functions that write the output: the JSON keys, the
    // column widths and the numbering of the classes are repeated as plain words and must be
    // changed together with them. No arg follows, so the program name in the reference to the
    // manual page is written out and does not follow programm.
    text += u"\n"
            u"Ausgabe als Text: die Zeile \"Basiszahl: …\", mit Sternzeichen die Zeilen\n"
            u"\"Tierkreis: …\", \"Chinesisch: …\", \"Planet: …\", \"Haus: …\" und \"Element: …\",\n"
            u"dann zwölf Zeilen mit der Nummer der Reihe (2 Stellen), ihrer Ordnungsnummer\n"
            u"(8 Stellen) und ihrem Tipptext, getrennt durch je zwei Leerzeichen (Beispiele:\n"
            u"man fortolan-reihen).\n"
            u"\n"
            u"Ausgabe mit --json: ein Objekt in einer Zeile mit \"basiszahl\" (die Ziffernfolge\n"
            u"als Text), \"sternzeichen\" (null oder ein Objekt mit \"tierkreis\", \"chinesisch\",\n"
            u"\"planet\", \"haus\" und \"element\") und \"reihen\": zwölf Objekte mit\n"
            u"\"ordnungsnummer\" und \"zahlen\" (sechs Zahlen).\n"
            u"\n"
            u"Mit --datei: je nicht leerer Zeile der Datei (höchstens zwölf) eine Zeile wie\n"
            u"oben; ergibt eine Zeile keine Reihe, steht \"-\" statt der Ordnungsnummer. Mit\n"
            u"--json: {\"reihen\": [...]}, je Zeile ein Objekt mit \"text\", dazu \"zahlen\",\n"
            u"wenn der Text ein Tipptext aus sechs Zahlen ist, und \"ordnungsnummer\", wenn\n"
            u"sie eine Reihe bilden.\n"
            u"\n"
            u"Mit --pruefen: die Zeile \"Gewinnzahlen: …; Superzahl: …; Endziffer: …\", dann je\n"
            u"Reihe eine Zeile mit ihrer Nummer, ihrem Tipptext und ihrem Ergebnis, etwa\n"
            u"\"5 Treffer + Superzahl, Gewinnklasse 3\". Gewinnklassen: 1 sechs Treffer und\n"
            u"Superzahl, 2 sechs, 3 fünf und Superzahl, 4 fünf, 5 vier und Superzahl, 6 vier,\n"
            u"7 drei und Superzahl, 8 drei, 9 zwei und Superzahl; die Superzahl zählt, wenn sie\n"
            u"mit der Endziffer der Losnummer übereinstimmt. Mit --json: {\"ziehung\": {...},\n"
            u"\"reihen\": [...]}, je Reihe \"text\", \"zahlen\", \"treffer\", \"trefferzahlen\",\n"
            u"\"superzahl\" und \"klasse\" (null ohne Gewinnklasse).\n"
            u"\n"
            u"Mit --ziehungen: die Zeilen \"Ziehungen: …\" (die des Zeitraums) und \"Zeitraum: …\"\n"
            u"(welche Ziehungen, nach den heutigen Gewinnklassen), dann eine Tabelle: je Reihe die\n"
            u"Ziehungen mit 3, 4, 5 und 6 Treffern, die Ziehungen je Gewinnklasse und das beste\n"
            u"Ergebnis. Die Datei ist das JSON des Lotto-Archivs ({\"data\": [{\"date\": ...,\n"
            u"\"Lottozahl\": [...], \"Superzahl\": ...}, ...]}) oder Text (UTF-8 oder UTF-16 mit\n"
            u"Byte-Order-Mark) mit je Zeile einem Datum (T.M.JJJJ oder JJJJ-MM-TT), sechs Zahlen\n"
            u"und wahlweise der Superzahl, getrennt durch \";\", \",\" oder Tabulator; eine\n"
            u"Kopfzeile ist erlaubt; stehen zwei Felder nach den Zahlen, gilt das letzte als\n"
            u"Superzahl (das andere ist die Zusatzzahl alter Ziehungen). Zeilen, die sich nicht\n"
            u"lesen lassen, werden übersprungen und auf der Fehlerausgabe genannt; dieselbe\n"
            u"Ziehung zweimal zählt einmal, verschiedene Zahlen am selben Tag zählen nicht. Mit\n"
            u"--json: {\"ziehungen\": {...}, \"reihen\": [...]}, je Reihe \"treffer\"\n"
            u"(Ziehungen mit 0 bis 6 Treffern), \"klassen\" (Ziehungen je Gewinnklasse 1 bis 9),\n"
            u"\"bestes\" (die beste Gewinnklasse, unter gleichen die späteste Ziehung) und\n"
            u"\"gewinne\" (jede Ziehung mit Gewinnklasse, die späteste zuerst).\n"
            u"\n"
            u"Mit --haeufigkeit: die Zeilen \"Ziehungen: …\" und \"Zeitraum: …\", dann je Zahl\n"
            u"von 1 bis 49 eine Zeile mit der Zahl, wie oft sie gezogen wurde, und dem Tag, an\n"
            u"dem sie zuletzt gezogen wurde (\"-\" für nie). Mit --json: {\"ziehungen\": {...},\n"
            u"\"zahlen\": [{\"zahl\", \"anzahl\", \"zuletzt\"}, ...]}.\n"
            u"\n"
            u"Rückgabewert: 0 bei Erfolg, 2 bei einem Fehler; der Grund steht dann in einer\n"
            u"Zeile auf der Fehlerausgabe.\n"_s;
    return text;
}

} // namespace reihenprogramm
