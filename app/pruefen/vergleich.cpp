/*
 * Checks rows of six numbers against lottery draws and puts the outcome into German text. Typed
 * fields become a draw through eingabelesen; vergleichen then measures one row against one draw,
 * while bilanz runs up to twelve rows over a list of draws. Both turn the numbers into bit masks
 * and share superzahlzaehlt and gewinnklasse, so a single check and the long count cannot disagree
 * about a class. The period functions choose and describe the draws by date, and the text
 * functions format finished results without counting again. Class 0 stands for no win throughout,
 * and a lower class above 0 is the better one.
 */
#include "vergleich.h"

#include "personal/datum.h"

#include <algorithm>
#include <bit>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace pruefung {

namespace {

// A text quoted in a message: short, and on one line.
QString zitat(const QString& text) {
    // A text of 25 characters becomes its first 20 and an ellipsis; one of exactly 20 stays whole.
    QString kurz = text.size() > 20 ? text.left(20) + u'…' : text;
    // A pasted line break or tab would otherwise split the one-line message, so each control
    // character turns into a question mark.
    for (QChar& c : kurz) {
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    return u"„"_s + kurz + u"“"_s;
}

// 1..49 in one or two ASCII digits; nullopt for anything else.
std::optional<int> zahllesen(const QString& text) {
    // The length limit also keeps the sum below tiny: at most 99, so it cannot overflow. A leading
    // zero is allowed, so "07" and "7" both give 7, while "0", "00" and "50" fail the range check
    // at the end.
    if (text.isEmpty() || text.size() > 2)
        return std::nullopt;
    int wert = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        wert = wert * 10 + (c.unicode() - u'0');
    }
    if (wert < 1 || wert > 49)
        return std::nullopt;
    return wert;
}

// Bit z stands for number z, so 1, 2 and 5 set the bits worth 2, 4 and 32. Two masks joined with &
// leave exactly the common numbers. Values must lie in 0..63, as a wider shift of a 64-bit value
// is undefined.
std::uint64_t maske(const std::array<int, 6>& zahlen) {
    std::uint64_t m = 0;
    for (const int z : zahlen)
        m |= std::uint64_t{1} << z;
    return m;
}

} // namespace

Ziehung::Ziehung(const std::array<int, 6>& zahlen, std::optional<int> superzahl, QDate datum) {
    for (std::size_t k = 0; k < zahlen.size(); ++k)
        setzezahl(k, zahlen[k]);
    setzesuperzahl(superzahl);
    setzedatum(datum);
}

std::array<int, 6> Ziehung::zahlen() const {
    std::array<int, 6> liste{};
    for (std::size_t k = 0; k < liste.size(); ++k)
        liste[k] = m_zahlen[k];
    return liste;
}

// The smallest int32 is reserved for "no date". Being below every real day number, it puts draws
// without a date before all dated ones when the numbers are compared.
std::int32_t Ziehung::tagnummer(QDate datum) {
    constexpr std::int32_t keiner = std::numeric_limits<std::int32_t>::min();
    if (!datum.isValid())
        return keiner;
    const qint64 tag = datum.toJulianDay();
    // A day outside the int32 range counts as no date instead of being cut to a wrong day. The
    // strict > keeps a real day from taking the reserved value.
    return tag > keiner && tag <= std::numeric_limits<std::int32_t>::max() ? std::int32_t(tag) : keiner;
}

// The way back from tagnummer: the reserved number gives an invalid QDate, anything else the day
// it was made from.
QDate Ziehung::datum() const {
    return m_tag == std::numeric_limits<std::int32_t>::min() ? QDate() : QDate::fromJulianDay(m_tag);
}

void Ziehung::setzedatum(QDate datum) {
    m_tag = tagnummer(datum);
}

// Each class above 0 belongs to exactly one pair of hits and Superzahl. Callers rely on this: rows
// or draws of equal winning class also have equal hits. Two hits win only with the Superzahl
// (class 9); fewer than two never win.
int gewinnklasse(int treffer, bool superzahl) {
    switch (treffer) {
    case 6:
        return superzahl ? 1 : 2;
    case 5:
        return superzahl ? 3 : 4;
    case 4:
        return superzahl ? 5 : 6;
    case 3:
        return superzahl ? 7 : 8;
    case 2:
        return superzahl ? 9 : 0;
    default:
        return 0;
    }
}

bool superzahlzaehlt(std::optional<int> superzahl, std::optional<int> endziffer) {
    // Both values must be present before they are compared. A plain comparison of the two
    // optionals would call two missing ones equal and count a Superzahl nobody gave.
    return superzahl && endziffer && *superzahl == *endziffer;
}

Ergebnis vergleichen(const ziehung::Reihe& reihe, const Ziehung& ziehung, std::optional<int> endziffer) {
    Ergebnis e;
    const std::uint64_t gezogen = maske(ziehung.zahlen());
    for (std::size_t i = 0; i < reihe.size(); ++i) {
        const int z = reihe[i];
        // The range test comes first because z is used as a shift width; a number outside 1..49 is
        // simply no hit.
        e.getroffen[i] = z >= 1 && z <= 49 && (gezogen >> z & 1) != 0;
        e.treffer += e.getroffen[i] ? 1 : 0;
    }
    e.superzahl = superzahlzaehlt(ziehung.superzahl(), endziffer);
    e.klasse = gewinnklasse(e.treffer, e.superzahl);
    return e;
}

// The result must come from the same row, since its flags are matched by position. The numbers
// keep the order of the row.
QList<int> trefferzahlen(const ziehung::Reihe& reihe, const Ergebnis& ergebnis) {
    QList<int> liste;
    for (std::size_t i = 0; i < reihe.size(); ++i) {
        if (ergebnis.getroffen[i])
            liste.append(reihe[i]);
    }
    return liste;
}

// Three hits with a matching Superzahl read "3 Treffer + Superzahl, Gewinnklasse 7"; one hit with
// it reads "1 Treffer, kein Gewinn".
QString ergebnistext(const Ergebnis& ergebnis) {
    QString text = u"%1 Treffer"_s.arg(ergebnis.treffer);
    // The Superzahl is the ticket's, the same for every row: named where it makes the class.
    if (ergebnis.klasse == 0)
        return text + u", kein Gewinn"_s;
    if (ergebnis.superzahl)
        text += u" + Superzahl"_s;
    return text + u", Gewinnklasse %1"_s.arg(ergebnis.klasse);
}

// The cases follow superzahlzaehlt: only the third, with both digits present and equal, says that
// the Superzahl counts.
QString superzahltext(std::optional<int> superzahl, std::optional<int> endziffer) {
    if (!superzahl)
        return u"Ohne Superzahl zählen nur die Treffer."_s;
    if (!endziffer)
        return u"Ohne Endziffer der Losnummer zählt die Superzahl %1 nicht."_s.arg(*superzahl);
    if (*superzahl == *endziffer)
        return u"Die Superzahl %1 stimmt mit der Endziffer der Losnummer überein: sie zählt."_s.arg(
            *superzahl);
    return u"Die Superzahl %1 stimmt nicht mit der Endziffer %2 überein: sie zählt nicht."_s.arg(*superzahl)
        .arg(*endziffer);
}

// Empty input is valid but has no value, which callers must tell apart from invalid input: gueltig
// says whether the text is acceptable, wert whether there is a digit.
Ziffer zifferlesen(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {true, std::nullopt};
    if (t.size() != 1 || t[0] < u'0' || t[0] > u'9')
        return {false, std::nullopt};
    return {true, t[0].unicode() - u'0'};
}

// Reads the fields from first to last and stops at the first fault, with feld naming the field to
// correct and fehler the message. The draw and the Endziffer are stored only at the very end, so a
// result with a fault carries neither from the input.
Eingabe eingabelesen(const QStringList& zahlen, const QString& superzahl, const QString& endziffer) {
    Eingabe e;
    const auto fehler = [&e](int feld, const QString& text) {
        e.feld = feld;
        e.fehler = text;
        return e;
    };
    const auto fehlend = [](qsizetype gegeben) {
        return gegeben == 0 ? u"Bitte geben Sie die sechs Gewinnzahlen ein."_s
                            : u"Bitte geben Sie sechs Gewinnzahlen ein; es sind erst %1."_s.arg(gegeben);
    };
    // Counted beforehand because a blank field is a fault only when fewer than six numbers were
    // given. With 3, 12, blank, 12 the count is 3, so the blank third field is reported before the
    // loop reaches the repeated 12.
    qsizetype gegeben = 0;
    for (const QString& text : zahlen)
        gegeben += text.trimmed().isEmpty() ? 0 : 1;
    // The first fault in the order of the fields.
    Ziehung z;
    std::uint64_t schon = 0;
    qsizetype stelle = 0;
    for (qsizetype i = 0; i < zahlen.size(); ++i) {
        const QString text = zahlen[i].trimmed();
        // The list may hold more than six texts; a fault in a later one is shown at the last
        // number field.
        const int feld = int(std::min<qsizetype>(i, 5));
        if (text.isEmpty()) {
            if (gegeben < 6)
                return fehler(feld, fehlend(gegeben));
            continue;
        }
        const std::optional<int> wert = zahllesen(text);
        if (!wert)
            return fehler(feld, zitat(text) + u" ist keine Zahl von 1 bis 49."_s);
        // Compares values, not texts, so "7" and "07" count as a repeat; the later field is the
        // one reported.
        if (schon >> *wert & 1)
            return fehler(feld, u"Die Zahl %1 steht zweimal da."_s.arg(*wert));
        schon |= std::uint64_t{1} << *wert;
        // Numbers are stored without gaps, whatever blanks lie between them. Beyond the sixth they
        // are still checked but not stored; the count is refused after the loop.
        if (stelle < 6)
            z.setzezahl(std::size_t(stelle), *wert);
        ++stelle;
    }
    if (gegeben > 6)
        return fehler(5, u"Eine Ziehung hat sechs Gewinnzahlen, nicht %1."_s.arg(gegeben));
    // Reached only when the list itself has fewer than six texts and none is blank; the fault then
    // points to the next field.
    if (gegeben < 6)
        return fehler(int(gegeben), fehlend(gegeben));
    const Ziffer sz = zifferlesen(superzahl);
    if (!sz.gueltig)
        return fehler(feldsuperzahl, u"Die Superzahl ist eine Ziffer von 0 bis 9 oder bleibt leer; "_s +
                                         zitat(superzahl.trimmed()) + u" ist keine."_s);
    const Ziffer ez = zifferlesen(endziffer);
    if (!ez.gueltig)
        return fehler(feldendziffer, u"Die Endziffer der Losnummer ist eine Ziffer von 0 bis 9 oder bleibt "
                                     u"leer; "_s +
                                         zitat(endziffer.trimmed()) + u" ist keine."_s);
    z.setzesuperzahl(sz.wert);
    e.ziehung = z;
    e.endziffer = ez.wert;
    return e;
}

// Computes the mask of each row once and then goes through the draws a single time, so the cost
// per row and draw is one & and a bit count. Rows without numbers stay unrated with zero counts.
// The draws are taken as given: limiting them to a period is up to the caller, for instance with
// imzeitraum.
std::array<Reihenbilanz, 12> bilanz(const Reihenliste& reihen, const QList<Ziehung>& ziehungen,
                                    std::optional<int> endziffer) {
    std::array<Reihenbilanz, 12> bilanzen{};
    std::array<std::uint64_t, 12> masken{};
    for (std::size_t r = 0; r < reihen.size(); ++r) {
        bilanzen[r].gewertet = reihen[r].has_value();
        if (reihen[r])
            masken[r] = maske(*reihen[r]);
    }
    // A class is better the lower its number; without one, more hits are better. Among draws
    // alike the latest counts, so the order of the file does not change the answer.
    const auto besser = [](int klasse, int treffer, QDate tag, const Reihenbilanz& b) {
        // Different classes: a win beats none, and among wins the lower number does. Against a
        // best of class 8, a draw of class 9 loses and one of class 6 replaces it.
        if (klasse != b.besteklasse) {
            if (klasse > 0)
                return b.besteklasse == 0 || klasse < b.besteklasse;
            return false;
        }
        // Hits need comparing only without a class, since equal winning classes imply equal hits.
        if (klasse == 0 && treffer != b.bestetreffer)
            return treffer > b.bestetreffer;
        return tag > b.bestesdatum;
    };
    // The first draw of a row is taken without comparison, so the initial values of the record
    // never compete with a real draw.
    std::array<bool, 12> hatbestes{};
    for (const Ziehung& z : ziehungen) {
        const std::uint64_t gezogen = maske(z.zahlen());
        const bool sz = superzahlzaehlt(z.superzahl(), endziffer);
        const QDate tag = z.datum();
        for (std::size_t r = 0; r < reihen.size(); ++r) {
            Reihenbilanz& b = bilanzen[r];
            if (!b.gewertet)
                continue;
            const int treffer = std::popcount(masken[r] & gezogen);
            const int klasse = gewinnklasse(treffer, sz);
            ++b.nachtreffer[std::size_t(treffer)];
            // Index 0 collects the draws without a win, so the classes of a rated row add up to
            // the number of draws.
            ++b.nachklasse[std::size_t(klasse)];
            if (klasse > 0)
                b.gewinne.append({tag, z.zahlen(), z.superzahl(), treffer, sz, klasse});
            if (!hatbestes[r] || besser(klasse, treffer, tag, b)) {
                hatbestes[r] = true;
                b.besteklasse = klasse;
                b.bestetreffer = treffer;
                // A matching Superzahl is kept only where it belongs to a win; with one hit it
                // stays false.
                b.bestesuperzahl = klasse > 0 && sz;
                b.bestesdatum = tag;
            }
        }
    }
    // Newest win first. The stable sort leaves wins of the same day in the order of the draws
    // passed in.
    for (Reihenbilanz& b : bilanzen)
        std::stable_sort(b.gewinne.begin(), b.gewinne.end(),
                         [](const Gewinn& x, const Gewinn& y) { return x.datum > y.datum; });
    return bilanzen;
}

QString bestestext(const Reihenbilanz& b) {
    if (!b.gewertet)
        return u"–"_s;
    if (b.besteklasse > 0) {
        QString text = u"Kl. %1"_s.arg(b.besteklasse);
        if (b.bestesdatum.isValid())
            text += u" am "_s + datum::kurzform(b.bestesdatum);
        return text;
    }
    return u"%1 Treffer"_s.arg(b.bestetreffer);
}

// Borrows ergebnistext so that a listed win reads the same as a direct check. Only the three
// fields that function reads are filled; the flags for single numbers are not.
QString gewinntext(const Gewinn& g) {
    Ergebnis e;
    e.treffer = g.treffer;
    e.superzahl = g.superzahlzaehlt;
    e.klasse = g.klasse;
    return ergebnistext(e);
}

// An invalid date means the period has no beginning, and imzeitraum then keeps every draw.
QDate zeitraumbeginn(const Zeitraum& zeitraum) {
    switch (zeitraum.art) {
    case Zeitraumart::heutigeklassen:
        return heutigeklassenab;
    case Zeitraumart::alle:
        return {};
    case Zeitraumart::seiterstellung:
    case Zeitraumart::abdatum:
        return zeitraum.ab;
    }
    return {};
}

QList<Ziehung> imzeitraum(const QList<Ziehung>& ziehungen, const Zeitraum& zeitraum) {
    const QDate ab = zeitraumbeginn(zeitraum);
    if (!ab.isValid())
        return ziehungen;
    // The start is converted once and compared as a number, which spares making a QDate for each
    // draw. The first day itself belongs to the period.
    const std::int32_t erster = Ziehung::tagnummer(ab);
    QList<Ziehung> auswahl;
    for (const Ziehung& z : ziehungen) {
        if (z.tag() >= erster)
            auswahl.append(z);
    }
    return auswahl;
}

QString zeitraumname(const Zeitraum& zeitraum) {
    switch (zeitraum.art) {
    case Zeitraumart::seiterstellung:
        return u"seit Erstellung der Tipps (%1)"_s.arg(datum::kurzform(zeitraum.ab));
    case Zeitraumart::heutigeklassen:
        return u"seit %1 (heutige Gewinnklassen)"_s.arg(datum::kurzform(heutigeklassenab));
    case Zeitraumart::alle:
        return u"alle Ziehungen"_s;
    case Zeitraumart::abdatum:
        return u"ab %1"_s.arg(datum::kurzform(zeitraum.ab));
    }
    return {};
}

QString ziehungsumfang(const QList<Ziehung>& ziehungen) {
    if (ziehungen.isEmpty())
        return u"keine Ziehung"_s;
    // Searches for both ends, so the draws need not be sorted by date.
    QDate erste = ziehungen.first().datum();
    QDate letzte = erste;
    for (const Ziehung& z : ziehungen) {
        erste = std::min(erste, z.datum());
        letzte = std::max(letzte, z.datum());
    }
    if (ziehungen.size() == 1)
        return u"1 Ziehung am %1"_s.arg(datum::kurzform(erste));
    return u"%1 Ziehungen vom %2 bis %3"_s.arg(ziehungen.size())
        .arg(datum::kurzform(erste), datum::kurzform(letzte));
}

QString zeitraumkopf(const Zeitraum& zeitraum, const QList<Ziehung>& imzeitraum) {
    // The name of the period since today's classes says that already.
    const QString name = zeitraum.art == Zeitraumart::heutigeklassen
                             ? u"seit %1"_s.arg(datum::kurzform(heutigeklassenab))
                             : zeitraumname(zeitraum);
    const QString text = name + u", nach den heutigen Gewinnklassen"_s;
    // Over draws before the classes of today it tells what those draws would bring now.
    const bool frueher = std::any_of(imzeitraum.begin(), imzeitraum.end(),
                                     [](const Ziehung& z) { return z.datum() < heutigeklassenab; });
    if (frueher)
        return text + u", die erst seit %1 gelten"_s.arg(datum::kurzform(heutigeklassenab));
    return text;
}

std::optional<Ziehung> neuesteziehung(const QList<Ziehung>& ziehungen) {
    if (ziehungen.isEmpty())
        return std::nullopt;
    const auto neueste =
        std::max_element(ziehungen.begin(), ziehungen.end(),
                         [](const Ziehung& a, const Ziehung& b) { return a.tag() < b.tag(); });
    // Of several draws on the newest day, max_element gives the first in the list.
    return *neueste;
}

// Names all rows that share the best class. If row 2 has class 8 and rows 5 and 9 class 6, row 2
// is noted first, dropped when row 5 beats it, and row 9 joins: "Reihen 5 und 9 mit 4 Treffern,
// Gewinnklasse 6".
QString letzteziehungtext(const Reihenliste& reihen, const Ziehung& ziehung, std::optional<int> endziffer,
                          bool kurz) {
    int beste = 0;
    Ergebnis ergebnis;
    QStringList nummern;
    for (std::size_t r = 0; r < reihen.size(); ++r) {
        if (!reihen[r])
            continue;
        const Ergebnis e = vergleichen(*reihen[r], ziehung, endziffer);
        // beste is 0 until a row has won, so it must not be compared as a class before that.
        if (e.klasse == 0 || (beste > 0 && e.klasse > beste))
            continue;
        if (e.klasse < beste || beste == 0) {
            beste = e.klasse;
            // One result is enough for all rows named, since the same class means the same hits
            // and Superzahl.
            ergebnis = e;
            nummern.clear();
        }
        nummern.append(QString::number(r + 1));
    }
    QString text = u"Letzte Ziehung vom %1: "_s.arg(datum::kurzform(ziehung.datum()));
    if (beste == 0)
        return text + u"keine Gewinnklasse"_s;
    if (nummern.size() == 1)
        text += u"Reihe "_s + nummern.first();
    else
        text += u"Reihen "_s + nummern.mid(0, nummern.size() - 1).join(u", "_s) + u" und "_s + nummern.last();
    // The plural always fits, because no class is reached with fewer than two hits.
    text += u" mit %1 Treffern"_s.arg(ergebnis.treffer);
    if (ergebnis.superzahl)
        text += u" + Superzahl"_s;
    return text + (kurz ? u", Kl. %1"_s : u", Gewinnklasse %1"_s).arg(beste);
}

// The index is the number itself, so entry 0 stays empty and entry 49 is the last. Numbers outside
// 1..49 are passed over, which also keeps the index within the array.
std::array<Zahlhaeufigkeit, 50> haeufigkeit(const QList<Ziehung>& ziehungen) {
    std::array<Zahlhaeufigkeit, 50> liste{};
    for (const Ziehung& z : ziehungen) {
        const QDate tag = z.datum();
        for (const int zahl : z.zahlen()) {
            if (zahl < 1 || zahl > 49)
                continue;
            Zahlhaeufigkeit& h = liste[std::size_t(zahl)];
            ++h.anzahl;
            // Keeps the latest day whatever the order of the draws.
            if (!h.zuletzt.isValid() || tag > h.zuletzt)
                h.zuletzt = tag;
        }
    }
    return liste;
}

} // namespace pruefung
