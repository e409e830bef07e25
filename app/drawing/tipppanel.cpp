/*
 * Shows the twelve rows of the current game with the links to print them, save them as PDF and
 * compare them with a draw. tippanzeig reads and checks the game's file and puts the rows into
 * m_zustand.tippreihen, from which the links, the comparison and the display of the last draw take
 * them. m_ohnereihen is set while the file is refused and keeps the links hidden. A comparison is
 * kept in m_marken with its game and rows, so that its marks can be put back when the same rows
 * are shown again.
 */
#include "tipppanel.h"

#include "basis/einheiten.h"
#include "basis/klickbild.h"
#include "basis/schrift.h"
#include "basis/stil.h"
#include "basis/uhr.h"
#include "basis/zugang.h"
#include "drawing/druck.h"
#include "drawing/druckvorgang.h"
#include "drawing/letzteziehung.h"
#include "drawing/pdfspeichern.h"
#include "drawing/reihenliste.h"
#include "lotto.h"
#include "meldung.h"
#include "personal/datum.h"
#include "personal/persdaten.h"
#include "pruefen/frmvergleich.h"
#include "pruefen/treffermarken.h"
#include "pruefen/ziehungsablage.h"
#include "store/datenordner.h"
#include "store/einstellungen.h"
#include "store/speichermeldung.h"
#include "store/spielliste.h"
#include "tippreihen/tippdatei.h"

#include <QFrame>
#include <QLabel>

using namespace Qt::StringLiterals;

// Builds the widgets once and connects the links; the labels stay without rows until zeigen or
// tippanzeig fills them. The comparison window is not made here but on the first click.
Tipppanel::Tipppanel(QWidget& fenster, lotto::Zustand& zustand, einstellungen::Speicher& speicher,
                     persdaten::Daten& daten)
    : QObject(&fenster), m_fenster(fenster), m_zustand(zustand), m_speicher(speicher), m_daten(daten) {
    using einheiten::cmrect;
    using einheiten::twiprect;
    Frmtipps = new Reihenliste(&fenster);
    Frmtipps->setObjectName(u"Frmtipps"_s);
    Frmtipps->setGeometry(cmrect(4.23, 4.45, 10.16, 3.76));
    Frmtipps->setFrameStyle(QFrame::NoFrame);
    stil::hintergrundfarbe(Frmtipps, Qt::black);
    for (int n = 0; n < 12; ++n) {
        // Six rows to a column, 360 twips apart: n = 7, the eighth row, stands in the right column
        // at 3060, 360 twips down. The arrow keys of Reihenliste move by six and count on this
        // split.
        const bool links = n < 6;
        const int oben = 360 * (n % 6);
        auto* l = new QLabel(Frmtipps);
        l->setObjectName(u"Lbltipp%1"_s.arg(n + 1));
        l->setGeometry(links ? twiprect(0, oben, 3015, 255) : twiprect(3060, oben, 2775, 255));
        // A fixed pitch lines up the columns of the 18-character rows.
        l->setFont(schrift(u"Courier New"_s, 12, true));
        stil::textfarbe(l, stil::lila);
        // The list draws its focus mark and reports the place of a row from this rectangle, so it
        // has to be passed on after setGeometry and again whenever a label is moved.
        Frmtipps->ortsetzen(n, l->geometry());
        Lbltipp[n] = l;
    }
    tippslabel =
        stil::beschriftung(&fenster, u"tippslabel"_s, u"Ihre Fortolan"_s, cmrect(6.35, 3.39, 5.53, 0.87),
                           arial(18, true, false, true), Qt::AlignHCenter | Qt::AlignTop);
    tippsdruck =
        stil::verweis(&fenster, u"tippsdruck"_s, u"Tippreihen Drucken"_s, cmrect(6.77, 8.89, 5.53, 0.53));
    tippsdruck->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    connect(tippsdruck, &Klickbild::geklickt, this, [this] { drucken(); });
    // In the font and colour of the print link, inside the panel's ellipse.
    tippspdf = stil::verweis(&fenster, u"tippspdf"_s, u"Als PDF speichern"_s, cmrect(7.62, 9.53, 3.83, 0.53));
    tippspdf->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    connect(tippspdf, &Klickbild::geklickt, this, &Tipppanel::alspdf);
    tippsvergleich = stil::verweis(&fenster, u"tippsvergleich"_s, u"Mit Ziehung vergleichen"_s,
                                   cmrect(7.24, 2.75, 4.60, 0.53));
    tippsvergleich->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    connect(tippsvergleich, &Klickbild::geklickt, this, &Tipppanel::vergleichoeffnen);
    m_letzte = new Letzteziehung(fenster);
}

// The links and the last draw need both a visible panel and readable rows; the heading and the
// black frame follow boolwert alone, so a refused file leaves an empty frame standing.
void Tipppanel::tippsframe(bool boolwert) {
    tippslabel->setVisible(boolwert);
    tippsdruck->setVisible(boolwert && !m_ohnereihen);
    tippspdf->setVisible(boolwert && !m_ohnereihen);
    tippsvergleich->setVisible(boolwert && !m_ohnereihen);
    m_letzte->sichtbar(boolwert && !m_ohnereihen);
    Frmtipps->setVisible(boolwert);
}

// Forgets the comparison before the rows are written, so a later markenzeigen has nothing to put
// back on them.
void Tipppanel::zeigen(const std::array<QString, 12>& reihen) {
    m_marken.reset();
    beschriften(reihen);
}

// Writes the rows without marks but leaves m_marken as it is: tippanzeig and the comparison call
// markenzeigen afterwards to mark them again.
void Tipppanel::beschriften(const std::array<QString, 12>& reihen) {
    {
        // The list tells what changed; its labels say nothing of their own.
        const zugang::Stille stille;
        for (int n = 0; n < 12; ++n)
            treffermarken::entfernen(*Lbltipp[n], reihen[n]);
    }
    // Runs after stille has gone out of scope, so that it covers the labels and not the list. The
    // empty results give entries of numbers only.
    listesetzen(reihen, {});
}

// Works out the hits anew from the rows kept in m_marken, not from m_zustand. A row that does not
// parse is skipped and keeps what beschriften wrote, so beschriften has to run first.
void Tipppanel::markenzeigen() {
    if (!m_marken)
        return;
    std::array<QString, 12> ergebnisse;
    for (std::size_t n = 0; n < 12; ++n) {
        const QString& text = m_marken->reihen[n];
        const auto reihe = ziehung::tipptextreihe(text);
        if (!reihe)
            continue;
        const pruefung::Ergebnis e = pruefung::vergleichen(*reihe, m_marken->ziehung, m_marken->endziffer);
        const zugang::Stille stille;
        treffermarken::markieren(*Lbltipp[n], text, pruefung::trefferzahlen(*reihe, e));
        ergebnisse[n] = pruefung::ergebnistext(e);
    }
    // Replaces the entries beschriften has just set, now with the result behind each compared row.
    listesetzen(m_marken->reihen, ergebnisse);
}

// Builds what a screen reader reads, such as "Reihe 1: 1, 2, 3, 4, 5, 7", with a dash and the
// result behind it after a comparison. Rows that do not parse get no entry.
void Tipppanel::listesetzen(const std::array<QString, 12>& reihen,
                            const std::array<QString, 12>& ergebnisse) {
    QStringList eintraege;
    for (std::size_t n = 0; n < 12; ++n) {
        const auto reihe = ziehung::tipptextreihe(reihen[n]);
        if (!reihe)
            continue;
        QStringList zahlen;
        for (const int z : *reihe)
            zahlen.append(QString::number(z));
        // The number is that of the label, not the count of entries: if row 3 has no numbers, the
        // next entry still begins with "Reihe 4".
        QString eintrag = u"Reihe %1: "_s.arg(n + 1) + zahlen.join(u", "_s);
        if (!ergebnisse[n].isEmpty())
            eintrag += u" – "_s + ergebnisse[n];
        eintraege.append(eintrag);
    }
    Frmtipps->setzen(eintraege);
}

// The result is not looked at, because alspdfspeichern tells a failure itself and a cancelled
// dialog needs no word.
void Tipppanel::alspdf() {
    if (m_ohnereihen)
        return;
    // The page as the printout has it; no birthday question: nothing goes to paper.
    druckseite::alspdfspeichern(m_zustand.tippreihen, m_zustand.spielname, &m_fenster);
}

void Tipppanel::vergleichoeffnen() {
    if (m_ohnereihen)
        return;
    // Made on the first click and used again after that. The signals are connected inside this
    // branch, since connecting on each click would run the handlers several times for one
    // comparison.
    if (!m_vergleich) {
        m_vergleich = new frmvergleich(&m_fenster);
        m_vergleich->freihalten(Frmtipps);
        connect(m_vergleich, &frmvergleich::verglichen, this,
                [this](const pruefung::Ziehung& ziehung, std::optional<int> endziffer) {
                    // Takes the marks of an earlier comparison off before the new ones are set.
                    beschriften(m_zustand.tippreihen);
                    // Game and rows are kept with the draw, so that tippanzeig can tell whether
                    // the marks still belong to what it shows.
                    m_marken = Marken{m_zustand.spielname, m_zustand.tippreihen, ziehung, endziffer};
                    markenzeigen();
                    // Has to come before letzteziehungzeigen, which reads the digit back from the
                    // settings through endziffer.
                    endzifferspeichern(endziffer);
                    letzteziehungzeigen();
                });
        connect(m_vergleich, &frmvergleich::ziehungengeaendert, this,
                [this](const QList<pruefung::Ziehung>& ziehungen) {
                    m_ziehungen = ziehungen;
                    letzteziehungzeigen();
                });
    }
    // Handed over on each click, because the game or its rows may have changed since the window
    // was made.
    m_vergleich->reihensetzen(m_zustand.spielname, m_zustand.tippreihen, erstelltam(), endziffer());
    m_vergleich->oeffnen();
}

// Gives an invalid QDate when the name is not valid, the game has no record, the field is missing
// or its text is no date.
QDate Tipppanel::erstelltam() {
    if (!datenordner::spielnamegueltig(m_zustand.spielname))
        return {};
    const auto satz = spielliste::satzlesen(m_speicher, m_zustand.spielname);
    if (!satz || !satz->contains(u"erstelldat"_s))
        return {};
    return datum::lesen(satz->value(u"erstelldat"_s), Uhr::instanz().heute()).value_or(QDate());
}

// Reads the stored digit on each call, so a digit just saved by endzifferspeichern is seen at
// once; without a valid name or a record there is none.
std::optional<int> Tipppanel::endziffer() {
    if (!datenordner::spielnamegueltig(m_zustand.spielname))
        return std::nullopt;
    const auto satz = spielliste::satzlesen(m_speicher, m_zustand.spielname);
    if (!satz)
        return std::nullopt;
    return pruefung::zifferlesen(satz->value(spielliste::endzifferfeld)).wert;
}

// Stores the digit of the last comparison with the game. No digit is a value too: if "7" is stored
// and ziffer is empty, neu and alt differ and the change is passed on, while 7 again writes
// nothing.
void Tipppanel::endzifferspeichern(std::optional<int> ziffer) {
    const QString& spiel = m_zustand.spielname;
    if (!datenordner::spielnamegueltig(spiel))
        return;
    const auto eintraege = m_speicher.abschnitt(spielliste::abschnitt);
    // Only for a game that is there: a key would bring a deleted game back into the list.
    if (!eintraege || !spielliste::spiele(*eintraege).contains(spiel))
        return;
    const auto satz = spielliste::satz(*eintraege, spiel);
    const std::optional<QString> neu =
        ziffer ? std::optional<QString>(QString::number(*ziffer)) : std::nullopt;
    // contains tells a missing field from an empty one; value alone would give an empty text for
    // both.
    const std::optional<QString> alt = satz.contains(spielliste::endzifferfeld)
                                           ? std::optional<QString>(satz.value(spielliste::endzifferfeld))
                                           : std::nullopt;
    if (neu == alt)
        return;
    using Schreiben = einstellungen::Speicher::Schreiben;
    const Schreiben s = m_speicher.aendern(spielliste::abschnitt,
                                           {{spielliste::schluessel(spiel, spielliste::endzifferfeld), neu}});
    // An unreadable settings file is left out here and brings no message box from this place.
    if (s != Schreiben::gespeichert && s != Schreiben::unlesbar)
        speichermeldung::nichtgespeichert(&m_fenster,
                                          u"Die Endziffer der Losnummer wurde nicht gespeichert."_s,
                                          u"Endziffer nicht gespeichert"_s, m_speicher);
}

// Parses the rows afresh from m_zustand, so that has to be up to date before the call. With
// m_ohnereihen set, the list stays without rows and the display is hidden.
void Tipppanel::letzteziehungzeigen() {
    pruefung::Reihenliste reihen{};
    if (!m_ohnereihen) {
        for (std::size_t r = 0; r < reihen.size(); ++r)
            reihen[r] = ziehung::tipptextreihe(m_zustand.tippreihen[r]);
    }
    m_letzte->setzen(reihen, m_ziehungen, endziffer());
    m_letzte->sichtbar(Frmtipps->isVisible() && !m_ohnereihen);
}

// Loads the rows of the current game and brings labels, links, marks and last draw into line with
// them. A refused file ends early with everything emptied, and angezeigt is then not emitted.
void Tipppanel::tippanzeig() {
    // The file is read as the command line reads it; what it refuses is shown as no rows,
    // with a message, and nothing in the game's folder is touched.
    const ziehung::Tippdateiinhalt inhalt = ziehung::tippdateipruefen(
        datenordner::zeilenlesen(m_zustand.datenpfad, m_zustand.spielname, u"/die12.txt"_s));
    if (!inhalt.fehler.isEmpty()) {
        // Rows of another game or an earlier file are not left standing, neither on the
        // panel nor for the print link, which would print them under this game's name.
        m_ohnereihen = true;
        tippsdruck->hide();
        tippspdf->hide();
        tippsvergleich->hide();
        m_zustand.tippreihen = {};
        // Also drops the comparison, so its marks do not come back even if the same file can be
        // read later.
        zeigen({});
        m_letzte->setzen({}, {}, std::nullopt);
        Meldung::zeige(&m_fenster,
                       {inhalt.fehler + u"\rDie Tippreihen können nicht angezeigt werden; die "
                                        u"Datei bleibt, wie sie ist."_s,
                        Meldung::Knoepfe::ok, Meldung::Symbol::fehler, u"Tippreihen nicht lesbar"_s});
        return;
    }
    // Must be cleared before letzteziehungzeigen below, which would otherwise pass no rows on.
    m_ohnereihen = false;
    // The link follows the rows shown: with rows of the current game it is there.
    tippsdruck->setVisible(Frmtipps->isVisible());
    tippspdf->setVisible(Frmtipps->isVisible());
    tippsvergleich->setVisible(Frmtipps->isVisible());
    const QStringList anzeigtipps = ziehung::tippzeilendecodieren(inhalt.zeilen);
    // Stands after the setVisible calls, which would show the two links again. Without Chhoroskop
    // ticked, the rows and the comparison link remain.
    if (!m_daten.angekreuzt(persdaten::Chhoroskop)) {
        tippsdruck->hide();
        tippspdf->hide();
        emit hinweis(6);
    }
    std::array<QString, 12> reihen;
    // A file with fewer than twelve lines leaves the remaining rows as empty strings.
    for (qsizetype j = 0; j < anzeigtipps.size() && j < 12; ++j)
        reihen[static_cast<std::size_t>(j)] = anzeigtipps[j];
    // Set before the marks and the last draw are refreshed, as letzteziehungzeigen reads the rows
    // from here.
    m_zustand.tippreihen = reihen;
    // Shown again for the game and rows it marked, a comparison keeps its marks.
    if (m_marken && (m_marken->spiel != m_zustand.spielname || m_marken->reihen != reihen))
        m_marken.reset();
    beschriften(reihen);
    markenzeigen();
    // The kept draws as the last fetch or file left them; the comparison window tells of newer ones.
    if (const auto aufbewahrt = ziehungsablage::lesen(); aufbewahrt && aufbewahrt->fehler.isEmpty())
        m_ziehungen = aufbewahrt->ziehungen;
    // If the kept draws could not be read, this still works with those m_ziehungen held before.
    letzteziehungzeigen();
    emit angezeigt();
}

// Asks before printing when the rows were not created on this year's birthday. The question comes
// only if a valid birthday is entered; without one the page is printed straight away.
void Tipppanel::drucken() {
    // While a page is being handed to the print system, a further click does nothing.
    if (druckseite::laufenderdruck(&m_fenster))
        return;
    const QString& spiel = m_zustand.spielname;
    // Settings that cannot be read know no creation date, and the click is told why.
    QString erstellt = u"nicht bekannt"_s;
    m_speicher.erneutmelden();
    if (datenordner::spielnamegueltig(spiel)) {
        // A record without erstelldat leaves the default text in place, as does a game without a
        // record.
        if (const auto satz = spielliste::satzlesen(m_speicher, spiel))
            erstellt = satz->value(u"erstelldat"_s, erstellt);
    }
    const QDate heute = Uhr::instanz().heute();
    if (datum::gueltig(m_daten.text(persdaten::Txtgeburtstag), heute)) {
        // A creation date that is no date, and a birthday without a date this year, ask as well.
        const QDate geburtstag = m_daten.geburtstagdiesesjahr();
        const auto erstelltam = datum::lesen(erstellt, heute);
        // The whole date counts, the year too: rows made on 3 May of last year still bring the
        // question when this year's birthday is 3 May.
        if (!geburtstag.isValid() || !erstelltam || *erstelltam != geburtstag) {
            const Meldung::Antwort antwort = Meldung::zeige(
                &m_fenster, {u"Sie haben Ihre Tippreihen nicht an Ihrem Geburtstag erstellt.\r"
                             u"Möchten Sie diese trotzdem ausdrucken?"_s,
                             Meldung::Knoepfe::janein, Meldung::Symbol::frage, u"Keine Geburtstagstipps"_s});
            if (antwort != Meldung::Antwort::ja)
                return;
        }
    }
    // Prints the rows kept in m_zustand, not the text of the labels, so comparison marks play no
    // part.
    druckseite::tippreihendrucken(m_zustand.tippreihen, spiel, &m_fenster);
}
