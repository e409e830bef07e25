/*
 * Turns the archive's JSON into draws in one pass over the bytes, and writes draws back in the
 * same form. json() hands the bytes to a Jsonleser, whose methods share one cursor: they move it
 * over what they accept and return false where the syntax breaks. That false travels up to
 * lesen(), which refuses the whole file, while a well-formed entry that is no valid draw is only
 * noted as a problem and reading goes on. An accepted draw is stored together with its entry
 * number, so both lists must grow in step. archivjson() works without the reader.
 */
#include "pruefen/ziehungslesen.h"

#include "personal/datum.h"

using namespace Qt::StringLiterals;

namespace pruefung {

namespace {

// Values nested deeper than this are no archive; the limit keeps the stack small.
constexpr int hoechsttiefe = 64;

// A reader of exactly the JSON the archive needs: it takes apart the entries of the list
// and steps over everything else without building anything.
class Jsonleser {
public:
    // Keeps pointers into the bytes of text and references to d and stellen, so all three must
    // outlive the reader.
    Jsonleser(QByteArrayView text, Ziehungsdaten& d, lesen::Stellen& stellen)
        : m_anfang(text.data()), m_p(text.data()), m_ende(text.data() + text.size()), m_d(d),
          m_stellen(stellen) {}

    // The first byte after blanks decides: "[" opens a bare list of entries, "{" an object whose
    // "data" holds the list. Anything else, an empty text included, is refused.
    void lesen() {
        leer();
        if (m_p < m_ende && *m_p == '[') {
            if (!eintraege())
                return kaputt();
        } else if (m_p < m_ende && *m_p == '{') {
            ++m_p;
            bool liste = false;
            if (!objekt([this, &liste](QByteArrayView schluessel) {
                    if (schluessel != "data")
                        return ueberspringen(1);
                    leer();
                    if (m_p >= m_ende || *m_p != '[')
                        return false;
                    liste = true;
                    return eintraege();
                }))
                return kaputt();
            // Well-formed JSON without the list gets its own message, because a position in the
            // text would explain nothing.
            if (!liste) {
                m_d.fehler = u"Sie ist keine Liste von Ziehungen: ihr fehlt der Eintrag „data“."_s;
                return;
            }
        } else {
            return kaputt();
        }
        leer();
        // Only blanks may follow the closing bracket; a second value after it refuses the file.
        if (m_p != m_ende)
            kaputt();
    }

private:
    const char* const m_anfang;
    // The shared cursor. It never passes m_ende, and it is checked against m_ende before a byte is
    // read. After a failure it stays where reading stopped, which is the place kaputt() reports.
    const char* m_p;
    const char* const m_ende;
    Ziehungsdaten& m_d;
    lesen::Stellen& m_stellen;

    // Drops the draws, their numbers and the problems gathered so far, so a refused file leaves no
    // partial result. A cursor at the end means the text was cut off; otherwise the message names
    // the byte, counted from 1: in [1 2] reading stops at the 2, at offset 3, and 4 is reported.
    void kaputt() {
        m_d.ziehungen.clear();
        m_stellen.leeren();
        m_d.probleme.clear();
        m_d.problemzahl = 0;
        m_d.fehler = m_p >= m_ende ? u"Ihr JSON bricht mitten im Text ab: die Datei ist unvollständig."_s
                                   : u"Ihr JSON ist bei Zeichen %1 fehlerhaft."_s.arg(m_p - m_anfang + 1);
    }

    void leer() {
        while (m_p < m_ende && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }

    bool zeichen(char c) {
        leer();
        if (m_p < m_ende && *m_p == c) {
            ++m_p;
            return true;
        }
        return false;
    }

    // A string at m_p, its content as written (escapes stay; no draw needs one).
    bool text(QByteArrayView& wert) {
        leer();
        if (m_p >= m_ende || *m_p != '"')
            return false;
        const char* anfang = ++m_p;
        while (m_p < m_ende && *m_p != '"') {
            // A backslash takes the next byte with it, so an escaped quote does not end the
            // string. A backslash as the last byte counts as a text cut off.
            if (*m_p == '\\' && ++m_p == m_ende)
                return false;
            ++m_p;
        }
        if (m_p >= m_ende)
            return false;
        wert = QByteArrayView(anfang, m_p - anfang);
        ++m_p;
        return true;
    }

    static bool ziffer(char c) { return c >= '0' && c <= '9'; }

    // Checks the form and hands back the digits as written, without converting them, so a number
    // of any length cannot overflow here; eintrag() judges the range.
    bool zahl(QByteArrayView& wert) {
        leer();
        const char* anfang = m_p;
        if (m_p < m_ende && *m_p == '-')
            ++m_p;
        const auto ziffern = [this] {
            const char* vorher = m_p;
            while (m_p < m_ende && ziffer(*m_p))
                ++m_p;
            return m_p > vorher;
        };
        if (!ziffern())
            return false;
        if (m_p < m_ende && *m_p == '.') {
            ++m_p;
            if (!ziffern())
                return false;
        }
        if (m_p < m_ende && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p < m_ende && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            if (!ziffern())
                return false;
        }
        wert = QByteArrayView(anfang, m_p - anfang);
        return true;
    }

    // The length is compared first, so the view cannot reach past the end. On a mismatch the
    // cursor stays put, which lets eintrag() try "null" and then read the value in another way.
    bool wort(QByteArrayView w) {
        if (m_ende - m_p < w.size() || QByteArrayView(m_p, w.size()) != w)
            return false;
        m_p += w.size();
        return true;
    }

    // The members of an object whose "{" is read: each value is left to wert, which reads it.
    template <typename Wert> bool objekt(Wert&& wert) {
        if (zeichen('}'))
            return true;
        // After a comma text() insists on another key, so {"a":1,} is broken. wert is called right
        // behind the colon, must consume exactly one value and has to skip blanks itself.
        do {
            QByteArrayView schluessel;
            if (!text(schluessel) || !zeichen(':') || !wert(schluessel))
                return false;
        } while (zeichen(','));
        return zeichen('}');
    }

    // tiefe is the level of the value about to be read: 1 beside "data", 2 for an entry or its
    // members, 3 inside "Lottozahl". A value at level 65 returns false and thereby refuses the
    // whole file.
    bool ueberspringen(int tiefe) {
        if (tiefe > hoechsttiefe)
            return false;
        leer();
        if (m_p >= m_ende)
            return false;
        QByteArrayView unbenutzt;
        switch (*m_p) {
        case '"':
            return text(unbenutzt);
        case '{':
            ++m_p;
            return objekt([this, tiefe](QByteArrayView) { return ueberspringen(tiefe + 1); });
        case '[':
            ++m_p;
            if (zeichen(']'))
                return true;
            do {
                if (!ueberspringen(tiefe + 1))
                    return false;
            } while (zeichen(','));
            return zeichen(']');
        case 't':
            return wort("true");
        case 'f':
            return wort("false");
        case 'n':
            return wort("null");
        default:
            return zahl(unbenutzt);
        }
    }

    // The list of entries, at its "[".
    bool eintraege() {
        ++m_p;
        if (zeichen(']'))
            return true;
        qsizetype nummer = 0;
        do {
            // Entries that are no draws are counted too, so the number in a message is the entry's
            // place in the list.
            ++nummer;
            leer();
            if (m_p < m_ende && *m_p == '{') {
                ++m_p;
                if (!eintrag(nummer))
                    return false;
            } else {
                if (!ueberspringen(2))
                    return false;
                lesen::problem(m_d, nummer, u"er ist keine Ziehung."_s);
            }
        } while (zeichen(','));
        return zeichen(']');
    }

    // One entry, after its "{": {"id": 1, "date": "09.10.1955", "Lottozahl": [3, …], "Superzahl": 3}.
    bool eintrag(qsizetype nummer) {
        // These views point into the file's bytes. The members may come in any order, so they are
        // only collected here and judged after the closing brace; of a member named twice the last
        // one counts.
        QByteArrayView datum;
        bool datumda = false;
        bool datumtext = true;
        std::array<QByteArrayView, 6> zahlen{};
        qsizetype zahlanzahl = 0;
        bool zahlenda = false;
        bool zahlenliste = true;
        QByteArrayView superzahl;
        bool superzahlda = false;
        const bool gelesen = objekt([&](QByteArrayView schluessel) {
            leer();
            if (m_p >= m_ende)
                return false;
            if (schluessel == "date") {
                datumda = true;
                datumtext = *m_p == '"';
                return datumtext ? text(datum) : ueberspringen(2);
            }
            if (schluessel == "Lottozahl") {
                zahlenda = true;
                zahlanzahl = 0;
                zahlenliste = *m_p == '[';
                if (!zahlenliste)
                    return ueberspringen(2);
                ++m_p;
                if (zeichen(']'))
                    return true;
                do {
                    leer();
                    QByteArrayView z;
                    // Anything but a number, such as "3" in quotes, is kept as written: the check
                    // below refuses it and the message can quote it.
                    if (m_p < m_ende && (*m_p == '-' || ziffer(*m_p))) {
                        if (!zahl(z))
                            return false;
                    } else {
                        const char* anfang = m_p;
                        if (!ueberspringen(3))
                            return false;
                        z = QByteArrayView(anfang, m_p - anfang);
                    }
                    // The array holds six; further numbers are only counted, so a list of seven is
                    // reported as having 7.
                    if (zahlanzahl < 6)
                        zahlen[std::size_t(zahlanzahl)] = z;
                    ++zahlanzahl;
                } while (zeichen(','));
                return zeichen(']');
            }
            if (schluessel == "Superzahl") {
                // A null means the same as a missing member: the draw has no Superzahl.
                if (wort("null")) {
                    superzahlda = false;
                    return true;
                }
                superzahlda = true;
                const char* anfang = m_p;
                if (!ueberspringen(2))
                    return false;
                superzahl = QByteArrayView(anfang, m_p - anfang);
                return true;
            }
            return ueberspringen(2);
        });
        if (!gelesen)
            return false;

        // Returns true because the entry was read to its end: the fault costs this entry only, and
        // eintraege() carries on behind it.
        const auto fehler = [&](const QString& grund) {
            lesen::problem(m_d, nummer, grund);
            return true;
        };
        if (!datumda)
            return fehler(u"das Datum („date“) fehlt."_s);
        const std::optional<QDate> tag = datumtext ? lesen::datum(datum) : std::nullopt;
        if (!tag)
            return fehler(datumtext ? lesen::zitat(datum) + u" ist kein Datum (etwa 04.05.2013)."_s
                                    : u"das Datum („date“) ist kein Text."_s);
        if (!zahlenda || !zahlenliste)
            return fehler(zahlenda ? u"die Gewinnzahlen („Lottozahl“) sind keine Liste."_s
                                   : u"die Gewinnzahlen („Lottozahl“) fehlen."_s);
        if (zahlanzahl != 6)
            return fehler(u"„Lottozahl“ hat %1 statt sechs Zahlen."_s.arg(zahlanzahl));
        Ziehung z;
        z.setzedatum(*tag);
        for (std::size_t k = 0; k < 6; ++k) {
            const QByteArrayView feld = zahlen[k];
            int wert = 0;
            // At most two digits pass, so wert stays below 100: "41" gives 4, then 4 * 10 + 1 =
            // 41.
            bool gut = feld.size() >= 1 && feld.size() <= 2;
            // A field of any length is looked at only as far as it can be a number.
            for (const char c : feld) {
                gut = gut && ziffer(c);
                if (!gut)
                    break;
                wert = wert * 10 + (c - '0');
            }
            if (!gut || wert < 1 || wert > 49)
                return fehler(lesen::zitat(feld) + u" ist keine Zahl von 1 bis 49."_s);
            z.setzezahl(k, wert);
        }
        if (const QString grund = lesen::zahlenpruefen(z.zahlen()); !grund.isEmpty())
            return fehler(grund);
        if (superzahlda) {
            // The text itself is compared, so 10, -1, 3.0 and a quoted "3" all fail on their
            // length.
            if (superzahl.size() != 1 || !ziffer(superzahl.front()))
                return fehler(lesen::zitat(superzahl) + u" ist keine Superzahl von 0 bis 9."_s);
            z.setzesuperzahl(superzahl.front() - '0');
        }
        // Draw and number are appended together, which keeps their indexes equal. If the second of
        // three entries is faulty, the draws 0 and 1 get the numbers 1 and 3.
        m_d.ziehungen.append(z);
        m_stellen.anhaengen(nummer);
        return true;
    }
};

} // namespace

namespace lesen {

// klammern only sizes the reservation: for 440 bytes with 500 braces, room is made for 440 / 44 +
// 1 = 11 draws.
void json(QByteArrayView text, qsizetype klammern, Ziehungsdaten& d, Stellen& stellen) {
    d.art = Dateiart::json;
    // Room for all draws at once and no more: each opens an object, and the shortest,
    // {"date":"1.1.55","Lottozahl":[1,2,3,4,5,6]} with its comma, takes 44 bytes.
    d.ziehungen.reserve(std::min(klammern, text.size() / 44 + 1));
    Jsonleser(text, d, stellen).lesen();
}

} // namespace lesen

QByteArray archivjson(const QList<Ziehung>& ziehungen) {
    QByteArray text;
    text.reserve(ziehungen.size() * 80 + 16);
    text += "{\"data\":[";
    qsizetype id = 0;
    for (const Ziehung& z : ziehungen) {
        // id still holds the number of the previous entry here, so only the first one goes without
        // a comma.
        text += id == 0 ? "\n" : ",\n";
        text += "{\"id\":" + QByteArray::number(++id) + ",\"date\":\"" +
                datum::kurzform(z.datum()).toLatin1() + "\",\"Lottozahl\":[";
        for (std::size_t k = 0; k < 6; ++k) {
            if (k > 0)
                text += ',';
            text += QByteArray::number(z.zahl(k));
        }
        text += ']';
        // A draw without Superzahl gets no such member, which eintrag() reads back as none.
        if (const std::optional<int> superzahl = z.superzahl())
            text += ",\"Superzahl\":" + QByteArray::number(*superzahl);
        text += '}';
    }
    text += "\n]}\n";
    return text;
}

} // namespace pruefung
