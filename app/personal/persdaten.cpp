#include "persdaten.h"

#include "personal/basiszahl.h"
#include "personal/datum.h"
#include "personal/sternzeichen.h"
#include "store/spielliste.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace persdaten {

namespace {

// Indexed by Steuer, so the order must match the enum exactly. The prefixes count too: istkasten
// and the panel choose the kind of control by them.
const std::array<QString, steueranzahl> namen{
    u"Txthoroelement"_s, u"Txtbasiszahl"_s, u"Txthorohaus"_s,   u"Txthorochin"_s,   u"Txthoroeuro"_s,
    u"Chhoroskop"_s,     u"Chgeschlecht"_s, u"Chgeburtstag"_s,  u"Txtgeburtstag"_s, u"comgeschlecht"_s,
    u"Chhaarfarbe"_s,    u"Comhaarfarbe"_s, u"Comhaarart"_s,    u"Chaugenfarbe"_s,  u"Comaugenfarbe"_s,
    u"Comaug2"_s,        u"Comaug3"_s,      u"Txthoroplanet"_s, u"Chgeburtsort"_s,  u"Txtgeburtsort"_s,
    u"Chvorname"_s,      u"Txtvorname"_s,   u"Chnachname"_s,    u"Txtnachname"_s,   u"Challes"_s,
};

// Which check box governs which field: the one table that the check-box pattern, loading,
// storing and the base number's questions go by. Every field of the record in the window's
// control order; the base number is no box's.
struct Feldregel {
    Steuer feld;
    std::optional<Steuer> kasten;
};
constexpr Feldregel feldregeln[]{
    {Txthoroelement, Chhoroskop},  {Txtbasiszahl, std::nullopt},  {Txthorohaus, Chhoroskop},
    {Txthorochin, Chhoroskop},     {Txthoroeuro, Chhoroskop},     {Txtgeburtstag, Chgeburtstag},
    {comgeschlecht, Chgeschlecht}, {Comhaarfarbe, Chhaarfarbe},   {Comhaarart, Chhaarfarbe},
    {Comaugenfarbe, Chaugenfarbe}, {Comaug2, Chaugenfarbe},       {Comaug3, Chaugenfarbe},
    {Txthoroplanet, Chhoroskop},   {Txtgeburtsort, Chgeburtsort}, {Txtvorname, Chvorname},
    {Txtnachname, Chnachname},
};

// The boxes "alles auswählen" ticks, in the window's order; never the star signs.
constexpr Steuer auswahlkaesten[]{Chgeschlecht, Chgeburtstag, Chhaarfarbe, Chaugenfarbe,
                                  Chgeburtsort, Chvorname,    Chnachname};

// The fields a check box governs, in the order of the table.
QList<Steuer> regiert(Steuer kasten) {
    QList<Steuer> seine;
    for (const Feldregel& r : feldregeln) {
        if (r.kasten == kasten)
            seine.append(r.feld);
    }
    return seine;
}

// The field a check box asks about when it is ticked and empty.
Steuer hauptfeld(Steuer kasten) {
    // first() needs a list with an entry, so Chhoroskop and Challes must not be passed;
    // basiszahlermitteln skips both beforehand.
    return regiert(kasten).first();
}

} // namespace

QString name(Steuer s) {
    return namen[s];
}

bool istkasten(Steuer s) {
    // The comparison is case-sensitive and takes both letters, so "Comhaarart" and "comgeschlecht"
    // do not count as boxes.
    return namen[s].startsWith(u"Ch"_s);
}

const QList<Steuer>& felder() {
    static const QList<Steuer> liste = [] {
        QList<Steuer> l;
        for (const Feldregel& r : feldregeln)
            l.append(r.feld);
        return l;
    }();
    return liste;
}

std::optional<Steuer> kasten(Steuer feld) {
    for (const Feldregel& r : feldregeln) {
        if (r.feld == feld)
            return r.kasten;
    }
    return std::nullopt;
}

QStringList listeneintraege(Steuer liste) {
    // A chosen item is kept as plain text, goes into the base number data and is stored like that,
    // so rewording one makes new choices differ from stored records.
    switch (liste) {
    case comgeschlecht:
        return {u"weiblich"_s, u"männlich"_s};
    case Comhaarfarbe:
        return {u"Weis"_s, u"Blond"_s, u"Braun"_s, u"Grau"_s, u"Schwarz"_s};
    case Comhaarart:
        return {u"hell"_s, u"mittel"_s, u"dunkel"_s};
    case Comaugenfarbe:
    case Comaug2:
    case Comaug3:
        return {u"grün"_s, u"blau"_s, u"grau"_s, u"braun"_s, u"schwarz"_s};
    default:
        return {};
    }
}

Daten::Daten(std::function<QDate()> heute) : m_heute(std::move(heute)) {
    // Every field starts empty and disabled but the base number; "Sternbildangaben
    // verwenden" waits for a valid birthday.
    for (const Steuer feld : felder())
        m_zustand[feld].aktiv = false;
    m_zustand[Txtbasiszahl].aktiv = true;
    m_zustand[Chhoroskop].aktiv = false;
}

// What a change leaves to be worked out, each once, in this order: the fields of the boxes,
// the birthday taken apart, the star-sign controls after the birthday, the star signs.
struct Daten::Folgen {
    enum class Teilen {
        nicht,
        zurueckschreiben, // as leaving the box: the parts, and the text written back normalised
        merken,           // a loaded record: the parts only, the text stays as stored
    };
    Teilen teilen = Teilen::nicht;
    bool geburtstag = false;        // the birthday's text was set
    bool sterne = false;            // the star signs are worked out
    bool sternegespeichert = false; // the star signs stand as the record holds them
};

void Daten::aendern(const Aenderung& a) {
    Folgen f;
    switch (a.art) {
    case Aenderung::Art::kasten:
        if (m_zustand[a.steuer].an == a.an)
            return;
        kastensetzen(a.steuer, a.an, f);
        break;
    case Aenderung::Art::text:
        m_zustand[a.steuer].text = a.text;
        f.geburtstag = a.steuer == Txtgeburtstag;
        break;
    case Aenderung::Art::verlassen:
        f.teilen = Folgen::Teilen::zurueckschreiben;
        break;
    case Aenderung::Art::satz:
        satzsetzen(a.satz, f);
        break;
    }

    // A field can be filled in exactly while its box is ticked.
    for (const Feldregel& r : feldregeln) {
        if (r.kasten && *r.kasten != Chhoroskop)
            m_zustand[r.feld].aktiv = m_zustand[*r.kasten].an;
    }

    // The star signs go by the day and month of the birthday last taken apart; signs wanted for
    // a date not taken apart yet take it apart first.
    const QDate heute = m_heute();
    if (f.teilen == Folgen::Teilen::nicht && (f.sterne || f.geburtstag) && angekreuzt(Chhoroskop) &&
        (tagwert.isEmpty() || monatwert.isEmpty()) && datum::gueltig(text(Txtgeburtstag), heute))
        f.teilen = Folgen::Teilen::zurueckschreiben;
    if (f.teilen != Folgen::Teilen::nicht)
        geburtstagteilen(f, heute);

    // The star signs can be used with a birthday that is a date only; those of a birthday that
    // is no longer there are gone with it.
    if (f.geburtstag) {
        const bool gueltig = datum::gueltig(text(Txtgeburtstag), heute);
        m_zustand[Chhoroskop].aktiv = gueltig;
        for (const Steuer s : regiert(Chhoroskop))
            m_zustand[s].aktiv = gueltig;
        if (!gueltig) {
            m_zustand[Chhoroskop].an = false;
            for (const Steuer s : regiert(Chhoroskop))
                m_zustand[s].text.clear();
        }
        f.sterne = gueltig && !f.sternegespeichert;
    }

    if (f.sterne)
        sternerechnen(heute);
}

void Daten::kastensetzen(Steuer k, bool an, Folgen& f) {
    m_zustand[k].an = an;
    if (k == Chhoroskop) {
        f.sterne = true;
        return;
    }
    if (k == Challes) {
        // Unticking it leaves the others as they are.
        if (an) {
            for (const Steuer b : auswahlkaesten)
                m_zustand[b].an = true;
        }
        return;
    }
    if (an)
        return;
    m_zustand[Challes].an = false;
    for (const Steuer feld : regiert(k)) {
        m_zustand[feld].text.clear();
        if (feld == Txtgeburtstag)
            f.geburtstag = true;
    }
}

void Daten::satzsetzen(const QMap<QString, QString>& satz, Folgen& f) {
    const auto gespeichert = [&](Steuer feld) { return satz.contains(name(feld)); };
    const auto einergespeichert = [&](Steuer k) {
        const QList<Steuer> seine = regiert(k);
        return std::any_of(seine.begin(), seine.end(), gespeichert);
    };
    bool alleangekreuzt = true;
    for (const Steuer k : auswahlkaesten) {
        m_zustand[k].an = einergespeichert(k);
        alleangekreuzt = alleangekreuzt && m_zustand[k].an;
    }
    // "alles auswählen" stays ticked only while every box it ticks is ticked.
    m_zustand[Challes].an = m_zustand[Challes].an && alleangekreuzt;
    // Unticked again below when the birthday is no date.
    m_zustand[Chhoroskop].an = einergespeichert(Chhoroskop);
    for (const Feldregel& r : feldregeln)
        m_zustand[r.feld].text = satz.value(name(r.feld));
    // The star signs go by this game's birthday from now on, not by one handled before.
    f.teilen = Folgen::Teilen::merken;
    f.geburtstag = true;
    f.sternegespeichert = true;
}

void Daten::geburtstagteilen(Folgen& f, QDate heute) {
    const auto wert = datum::datumswert(text(Txtgeburtstag), heute);
    if (wert) {
        tagwert = QString::number(wert->tag);
        monatwert = QString::number(wert->monat);
        jahrwert = wert->jahrwert;
    }
    if (f.teilen == Folgen::Teilen::merken)
        return;
    // Written back even when unchanged; a text that is no date is emptied and the parts of the
    // last date stay.
    m_zustand[Txtgeburtstag].text = wert ? wert->text : QString();
    f.geburtstag = true;
}

void Daten::sternerechnen(QDate heute) {
    const QString geburtstag = text(Txtgeburtstag);
    // With an empty birthday the boxes keep what they show.
    if (geburtstag.isEmpty())
        return;
    if (!angekreuzt(Chhoroskop)) {
        for (const Steuer s : regiert(Chhoroskop))
            m_zustand[s].text.clear();
        return;
    }
    // Ticked from the program while the birthday box holds a text that is no date: the boxes stay.
    const auto geburt = datum::lesen(geburtstag, heute);
    if (!geburt)
        return;
    // The Chinese sign follows the text at once, the western one the parts taken apart when the
    // box was left.
    m_zustand[Txthorochin].text = sternzeichen::chinesisch(*geburt);
    if (tagwert.isEmpty() || monatwert.isEmpty())
        return;
    const sternzeichen::Westlich w = sternzeichen::westlich(tagwert.toInt(), monatwert.toInt());
    m_zustand[Txthoroeuro].text = w.zeichen;
    m_zustand[Txthorohaus].text = w.haus;
    m_zustand[Txthoroplanet].text = w.planet;
    m_zustand[Txthoroelement].text = w.element;
}

QDate Daten::geburtstagdiesesjahr() {
    // Checked first because datumswert would empty a box whose text is no date.
    if (!datum::gueltig(text(Txtgeburtstag), m_heute()))
        return QDate();
    datumswert();
    // A birthday that datumswert refused leaves only the parts of an earlier one.
    if (text(Txtgeburtstag).isEmpty())
        return QDate();
    return QDate(m_heute().year(), monatwert.toInt(), tagwert.toInt());
}

QMap<QString, QString> Daten::satz() const {
    const bool sterne = !text(Txtgeburtstag).isEmpty() && angekreuzt(Chhoroskop);
    QMap<QString, QString> felder;
    for (const Steuer feld : persdaten::felder()) {
        if (text(feld).isEmpty() || (kasten(feld) == Chhoroskop && !sterne))
            continue;
        felder.insert(name(feld), text(feld));
    }
    return felder;
}

bool Daten::basiszahlermitteln(const std::function<Antwort(const QString& feld)>& frage) {
    fokus.reset();
    basiszahl::Angaben a;
    for (const Steuer k : auswahlkaesten) {
        if (!angekreuzt(k))
            continue;
        const Steuer haupt = hauptfeld(k);
        const QString eintrag = text(haupt);
        if (eintrag.isEmpty()) {
            QString feldname = name(haupt).mid(3);
            feldname[0] = feldname[0].toUpper();
            const Antwort antwort = frage(feldname);
            if (antwort == Antwort::nein) {
                ankreuzen(k, false);
                continue;
            }
            if (antwort == Antwort::ja)
                fokus = haupt;
            return false;
        }
        switch (k) {
        case Chgeschlecht:
            a.geschlecht = eintrag;
            break;
        case Chgeburtstag:
            // May rewrite the birthday and so the star signs; an invalid one leaves the last parts.
            datumswert();
            a.geburtstag = basiszahl::Geburtstagsbeitrag{jahrwert, monatwert, tagwert, text(Txthorochin),
                                                         text(Txthoroeuro)};
            break;
        case Chhaarfarbe:
            a.haarfarbe = eintrag;
            a.haarart = text(Comhaarart);
            break;
        case Chaugenfarbe:
            a.augenfarbe = eintrag;
            a.aug2 = text(Comaug2);
            a.aug3 = text(Comaug3);
            break;
        case Chgeburtsort:
            a.geburtsort = eintrag;
            break;
        case Chvorname:
            a.vorname = eintrag;
            break;
        case Chnachname:
            a.nachname = eintrag;
            break;
        default:
            break;
        }
    }
    a.horoskop = angekreuzt(Chhoroskop);

    const basiszahl::Ergebnis ergebnis = basiszahl::berechnen(a, m_heute());
    textsetzen(Txtbasiszahl, ergebnis.anzeige);
    if (!ergebnis.ok)
        return false;
    ordnungsnummern = ergebnis.ordnungsnummern;
    return true;
}

Speicherausgang satzspeichern(einstellungen::Speicher& speicher, const QString& spiel,
                              const QMap<QString, QString>& satz) {
    Speicherausgang ausgang;
    const auto alt = spielliste::satzlesen(speicher, spiel);
    if (!alt)
        return ausgang;
    QList<einstellungen::Aenderung> aenderungen;
    for (const Steuer feld : felder()) {
        const QString n = name(feld);
        aenderungen.append({spielliste::schluessel(spiel, n),
                            satz.contains(n) ? std::optional<QString>(satz.value(n)) : std::nullopt});
        if (alt->value(n) != satz.value(n) || alt->contains(n) != satz.contains(n))
            ausgang.geaendert = true;
    }
    ausgang.schreiben = speicher.aendern(spielliste::abschnitt, aenderungen);
    return ausgang;
}

} // namespace persdaten
