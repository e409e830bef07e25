#include "persdaten.h"

#include "personal/basiszahl.h"
#include "personal/datum.h"
#include "personal/sternzeichen.h"
#include "store/spielliste.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace persdaten {

namespace {

const std::array<QString, steueranzahl> namen{
    u"Txthoroelement"_s, u"Txtbasiszahl"_s, u"Txthorohaus"_s,   u"Txthorochin"_s,   u"Txthoroeuro"_s,
    u"Chhoroskop"_s,     u"Chgeschlecht"_s, u"Chgeburtstag"_s,  u"Txtgeburtstag"_s, u"comgeschlecht"_s,
    u"Chhaarfarbe"_s,    u"Comhaarfarbe"_s, u"Comhaarart"_s,    u"Chaugenfarbe"_s,  u"Comaugenfarbe"_s,
    u"Comaug2"_s,        u"Comaug3"_s,      u"Txthoroplanet"_s, u"Chgeburtsort"_s,  u"Txtgeburtsort"_s,
    u"Chvorname"_s,      u"Txtvorname"_s,   u"Chnachname"_s,    u"Txtnachname"_s,   u"Challes"_s,
};

// The fields each check box governs, in the order they are enabled or emptied.
QList<Steuer> regiert(Steuer kasten) {
    switch (kasten) {
    case Chvorname:
        return {Txtvorname};
    case Chnachname:
        return {Txtnachname};
    case Chgeburtsort:
        return {Txtgeburtsort};
    case Chgeburtstag:
        return {Txtgeburtstag};
    case Chgeschlecht:
        return {comgeschlecht};
    case Chhaarfarbe:
        return {Comhaarfarbe, Comhaarart};
    case Chaugenfarbe:
        return {Comaugenfarbe, Comaug2, Comaug3};
    default:
        return {};
    }
}

// The field a check box asks about when it is ticked and empty.
Steuer hauptfeld(Steuer kasten) {
    return regiert(kasten).first();
}

constexpr Steuer sternfelder[]{Txthorochin, Txthoroeuro, Txthorohaus, Txthoroplanet, Txthoroelement};

} // namespace

QString name(Steuer s) {
    return namen[s];
}

bool istkasten(Steuer s) {
    return namen[s].startsWith(u"Ch"_s);
}

const QList<Steuer>& felder() {
    static const QList<Steuer> liste{Txthoroelement, Txtbasiszahl,  Txthorohaus,   Txthorochin,
                                     Txthoroeuro,    Txtgeburtstag, comgeschlecht, Comhaarfarbe,
                                     Comhaarart,     Comaugenfarbe, Comaug2,       Comaug3,
                                     Txthoroplanet,  Txtgeburtsort, Txtvorname,    Txtnachname};
    return liste;
}

std::optional<Steuer> kasten(Steuer feld) {
    switch (feld) {
    case Txtbasiszahl:
        return std::nullopt;
    case Txthorochin:
    case Txthoroeuro:
    case Txthoroplanet:
    case Txthorohaus:
    case Txthoroelement:
        return Chhoroskop;
    case Comhaarart:
    case Comhaarfarbe:
        return Chhaarfarbe;
    case Comaugenfarbe:
    case Comaug2:
    case Comaug3:
        return Chaugenfarbe;
    default:
        break;
    }
    // Any other field: "Ch" followed by its name without the three-letter prefix.
    const QString teil = name(feld).mid(3).toLower();
    for (int s = 0; s < steueranzahl; ++s) {
        if (istkasten(Steuer(s)) && name(Steuer(s)).mid(2).toLower() == teil)
            return Steuer(s);
    }
    return std::nullopt;
}

QStringList listeneintraege(Steuer liste) {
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

void Daten::ankreuzen(Steuer k, bool an) {
    if (m_zustand[k].an == an)
        return;
    m_zustand[k].an = an;
    if (k == Chhoroskop) {
        sternzeichen();
    } else if (k == Challes) {
        // Ticks the other boxes in the window's order; star signs are never ticked by it.
        if (an) {
            for (int s = 0; s < steueranzahl; ++s) {
                if (istkasten(Steuer(s)) && s != Chhoroskop)
                    ankreuzen(Steuer(s), true);
            }
        }
    } else {
        kastenklick(k, an);
    }
}

void Daten::kastenklick(Steuer k, bool an) {
    if (an) {
        for (const Steuer feld : regiert(k))
            m_zustand[feld].aktiv = true;
        return;
    }
    ankreuzen(Challes, false);
    for (const Steuer feld : regiert(k)) {
        m_zustand[feld].aktiv = false;
        textsetzen(feld, QString());
    }
}

void Daten::setzen(Steuer feld, const QString& text) {
    m_zustand[feld].text = text;
}

void Daten::textsetzen(Steuer feld, const QString& text) {
    setzen(feld, text);
    if (feld == Txtgeburtstag)
        geburtstagaenderung();
}

void Daten::geburtstagaenderung() {
    if (datum::gueltig(text(Txtgeburtstag), m_heute())) {
        m_zustand[Chhoroskop].aktiv = true;
        for (const Steuer f : sternfelder)
            m_zustand[f].aktiv = true;
        sternzeichen();
        return;
    }
    m_zustand[Chhoroskop].aktiv = false;
    ankreuzen(Chhoroskop, false);
    // Star signs of a birthday that is no longer there are gone with it.
    for (const Steuer f : sternfelder) {
        m_zustand[f].aktiv = false;
        setzen(f, QString());
    }
}

void Daten::sternzeichen() {
    const QString geburtstag = text(Txtgeburtstag);
    if (geburtstag.isEmpty())
        return;
    if (!angekreuzt(Chhoroskop)) {
        for (const Steuer f : sternfelder)
            setzen(f, QString());
        return;
    }
    // Loading may tick the box while the birthday box still holds a text that is no date:
    // then the boxes stay as they are until the birthday is loaded.
    const auto geburt = datum::lesen(geburtstag, m_heute());
    if (!geburt)
        return;
    setzen(Txthorochin, sternzeichen::chinesisch(*geburt));
    if (tagwert.isEmpty() || monatwert.isEmpty())
        datumswert();
    if (tagwert.isEmpty() || monatwert.isEmpty())
        return;
    const sternzeichen::Westlich w = sternzeichen::westlich(tagwert.toInt(), monatwert.toInt());
    setzen(Txthoroeuro, w.zeichen);
    setzen(Txthorohaus, w.haus);
    setzen(Txthoroplanet, w.planet);
    setzen(Txthoroelement, w.element);
}

void Daten::datumswert() {
    const auto wert = datum::datumswert(text(Txtgeburtstag), m_heute());
    if (!wert) {
        textsetzen(Txtgeburtstag, QString());
        return;
    }
    tagwert = QString::number(wert->tag);
    monatwert = QString::number(wert->monat);
    jahrwert = QString::number(wert->jahr);
    textsetzen(Txtgeburtstag, wert->text);
    jahrwert = wert->jahrwert;
}

void Daten::fokusverlust() {
    datumswert();
    if (datum::gueltig(text(Txtgeburtstag), m_heute()))
        sternzeichen();
}

QDate Daten::geburtstagdiesesjahr() {
    if (!datum::gueltig(text(Txtgeburtstag), m_heute()))
        return QDate();
    datumswert();
    // A birthday that datumswert refused leaves only the parts of an earlier one.
    if (text(Txtgeburtstag).isEmpty())
        return QDate();
    return QDate(m_heute().year(), monatwert.toInt(), tagwert.toInt());
}

void Daten::laden(const QMap<QString, QString>& satz) {
    const auto gespeichert = [&](Steuer feld) { return satz.contains(name(feld)); };
    bool alleangekreuzt = true;
    for (const Steuer k :
         {Chgeschlecht, Chgeburtstag, Chhaarfarbe, Chaugenfarbe, Chgeburtsort, Chvorname, Chnachname}) {
        const QList<Steuer> seine = regiert(k);
        const bool an = std::any_of(seine.begin(), seine.end(), gespeichert);
        m_zustand[k].an = an;
        for (const Steuer feld : seine)
            m_zustand[feld].aktiv = an;
        alleangekreuzt = alleangekreuzt && an;
    }
    // "alles auswählen" stays ticked only while every box it ticks is ticked.
    m_zustand[Challes].an = m_zustand[Challes].an && alleangekreuzt;

    for (const Steuer feld : felder())
        setzen(feld, satz.value(name(feld)));

    const QString geburtstag = text(Txtgeburtstag);
    const bool istdatum = datum::gueltig(geburtstag, m_heute());
    const bool sterne = std::any_of(std::begin(sternfelder), std::end(sternfelder), gespeichert);
    m_zustand[Chhoroskop].aktiv = istdatum;
    m_zustand[Chhoroskop].an = istdatum && sterne;
    for (const Steuer f : sternfelder) {
        m_zustand[f].aktiv = istdatum;
        if (!m_zustand[Chhoroskop].an)
            setzen(f, QString());
    }
    // The star signs go by this game's birthday from now on, not by one handled before.
    if (istdatum) {
        if (const auto wert = datum::datumswert(geburtstag, m_heute())) {
            tagwert = QString::number(wert->tag);
            monatwert = QString::number(wert->monat);
            jahrwert = wert->jahrwert;
        }
    }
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
    for (const Steuer k : {Chhoroskop, Chgeschlecht, Chgeburtstag, Chhaarfarbe, Chaugenfarbe, Chgeburtsort,
                           Chvorname, Chnachname, Challes}) {
        if (!angekreuzt(k) || k == Chhoroskop || k == Challes)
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
    setzen(Txtbasiszahl, ergebnis.anzeige);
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
