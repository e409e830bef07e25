/*
 * Holds tick, enabled flag and text of the controls in one array indexed by Steuer, and applies
 * the rules that tie them together. Ticks enter through ankreuzen and texts through textsetzen,
 * and the two set each other off: unticking a box empties its fields, and a birthday that stops
 * being a date unticks the star signs. The day and month parts written by datumswert are shared
 * state that sternzeichen reads, so they must be up to date before it runs. basiszahlermitteln
 * gathers the ticked data, hands them to basiszahl::berechnen and keeps the result.
 */
#include "persdaten.h"

#include "personal/basiszahl.h"
#include "personal/datum.h"
#include "personal/sternzeichen.h"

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
    // Chhoroskop and Challes govern no field here; their effects are handled in ankreuzen.
    default:
        return {};
    }
}

// The field a check box asks about when it is ticked and empty.
Steuer hauptfeld(Steuer kasten) {
    // first() needs a list with an entry, so Chhoroskop and Challes must not be passed;
    // basiszahlermitteln skips both beforehand.
    return regiert(kasten).first();
}

constexpr Steuer sternfelder[]{Txthorochin, Txthoroeuro, Txthorohaus, Txthoroplanet, Txthoroelement};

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
    // Lower case on both sides lets comgeschlecht find Chgeschlecht, as both shrink to
    // "geschlecht". Comhaarart or Comaug2 would find nothing this way and need their cases above.
    for (int s = 0; s < steueranzahl; ++s) {
        if (istkasten(Steuer(s)) && name(Steuer(s)).mid(2).toLower() == teil)
            return Steuer(s);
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

void Daten::ankreuzen(Steuer k, bool an) {
    // Repeating a state does nothing. laden relies on this when it ticks Chaugenfarbe for several
    // fields in turn.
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
    // With one box unticked, not all are selected any more. This only clears the tick of Challes,
    // since its handling acts on ticking alone.
    ankreuzen(Challes, false);
    for (const Steuer feld : regiert(k)) {
        m_zustand[feld].aktiv = false;
        // Goes through textsetzen rather than setzen so that emptying the birthday also disables
        // and unticks the star signs.
        textsetzen(feld, QString());
    }
}

void Daten::setzen(Steuer feld, const QString& text) {
    // Stores the text without change handling, which lets sternzeichen fill its boxes without
    // starting the rules again.
    m_zustand[feld].text = text;
}

void Daten::textsetzen(Steuer feld, const QString& text) {
    setzen(feld, text);
    if (feld == Txtgeburtstag)
        geburtstagaenderung();
}

void Daten::geburtstagaenderung() {
    // Runs on each keystroke, so the state can change while typing: "5.2.19" is a date, "5.2.197"
    // is not, and "5.2.1975" is one again.
    if (datum::gueltig(text(Txtgeburtstag), m_heute())) {
        m_zustand[Chhoroskop].aktiv = true;
        for (const Steuer f : sternfelder)
            m_zustand[f].aktiv = true;
        sternzeichen();
        return;
    }
    m_zustand[Chhoroskop].aktiv = false;
    // If the box was ticked, this runs sternzeichen, which empties the five boxes as long as the
    // birthday still holds some text.
    ankreuzen(Chhoroskop, false);
    for (const Steuer f : sternfelder)
        m_zustand[f].aktiv = false;
}

void Daten::sternzeichen() {
    const QString geburtstag = text(Txtgeburtstag);
    // Comes before the unticked case, so with an empty birthday the five boxes keep their texts.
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
    // The parts are empty until a first birthday was accepted. datumswert may refuse this one and
    // leave them empty, hence the second check.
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
    // Day and month must be set before textsetzen, which leads back into sternzeichen: it reads
    // them there, and finding them filled it does not call datumswert again.
    tagwert = QString::number(wert->tag);
    monatwert = QString::number(wert->monat);
    jahrwert = QString::number(wert->jahr);
    textsetzen(Txtgeburtstag, wert->text);
    jahrwert = wert->jahrwert;
}

void Daten::fokusverlust() {
    // Comes first so that the signs follow from the text now in the box and not from the parts of
    // an earlier birthday.
    datumswert();
    if (datum::gueltig(text(Txtgeburtstag), m_heute()))
        sternzeichen();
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

void Daten::laden(const std::function<std::optional<QString>(const QString& feld)>& lesen) {
    // The order matters for the star signs. A ticked Chhoroskop makes the loaded birthday
    // recompute them, while Txthoroplanet comes after it and takes its stored text. If that key is
    // missing, the box is unticked and the signs are emptied again.
    for (const Steuer feld : felder()) {
        const std::optional<QString> wert = lesen(name(feld));
        const std::optional<Steuer> k = kasten(feld);
        if (wert) {
            if (k)
                ankreuzen(*k, true);
            textsetzen(feld, *wert);
        } else if (k) {
            ankreuzen(*k, false);
        } else {
            // Reached only by Txtbasiszahl, the one field without a box.
            textsetzen(feld, QString());
        }
    }
}

bool Daten::basiszahlermitteln(const std::function<Antwort(const QString& feld)>& frage) {
    // Clears the wish of an earlier run, so that the caller does not move the focus for it.
    fokus.reset();
    basiszahl::Angaben a;
    for (const Steuer k : {Chhoroskop, Chgeschlecht, Chgeburtstag, Chhaarfarbe, Chaugenfarbe, Chgeburtsort,
                           Chvorname, Chnachname, Challes}) {
        if (!angekreuzt(k) || k == Chhoroskop || k == Challes)
            continue;
        const Steuer haupt = hauptfeld(k);
        const QString eintrag = text(haupt);
        if (eintrag.isEmpty()) {
            // "Txtvorname" becomes "vorname" and then "Vorname", the name shown in the question.
            QString feldname = name(haupt).mid(3);
            feldname[0] = feldname[0].toUpper();
            const Antwort antwort = frage(feldname);
            if (antwort == Antwort::nein) {
                // Unticking also empties the fields of the box, and this stays so even if a later
                // question is broken off.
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
    // Read after the loop, because datumswert may refuse the birthday there and so untick the star
    // signs.
    a.horoskop = angekreuzt(Chhoroskop);

    const basiszahl::Ergebnis ergebnis = basiszahl::berechnen(a, m_heute());
    // On failure the box shows the keineangabe text, while ordnungsnummern keeps the rows of the
    // last success.
    setzen(Txtbasiszahl, ergebnis.anzeige);
    if (!ergebnis.ok)
        return false;
    ordnungsnummern = ergebnis.ordnungsnummern;
    return true;
}

} // namespace persdaten
