/*
 * Bytes of a draw file go in through lesen(), which looks at the first character that is not white
 * space to pick the line scanner text() or the Json parser. Both cut the input into Stueck ranges
 * that point into the caller's buffer, turn them into numbers with datum() and zahl(), and append
 * to the same Ergebnis. A bad entry raises probleme and reading goes on, while a false return from
 * either reader discards the whole result. Once reading has succeeded, doppeltetage() settles days
 * that occur more than once, so it needs the complete list.
 */
#include "handleser.h"

#include <algorithm>
#include <cstring>

namespace handleser {

namespace {

// A half-open range [a, e) in the caller's buffer, which must outlive it. Default built, both ends
// are null, so it counts as empty.
struct Stueck {
    const char* a = nullptr;
    const char* e = nullptr;
    std::size_t laenge() const { return std::size_t(e - a); }
    bool leer() const { return a == e; }
};

bool blank(char c) {
    return c == ' ' || c == '\t';
}

bool ziffer(char c) {
    return c >= '0' && c <= '9';
}

// Strips blanks, then one pair of quotes, then the blanks inside them: ' " 7 " ' becomes '7'. A
// lone quote stays, as a pair needs two characters.
inline Stueck bereinigt(const char* a, const char* e) {
    while (a < e && blank(*a))
        ++a;
    while (e > a && blank(e[-1]))
        --e;
    if (e - a >= 2 && *a == '"' && e[-1] == '"') {
        ++a;
        --e;
        while (a < e && blank(*a))
            ++a;
        while (e > a && blank(e[-1]))
            --e;
    }
    return {a, e};
}

// The first c in [a, e), or null; the fields are short, so no call.
const char* finde(const char* a, const char* e, char c) {
    for (; a < e; ++a) {
        if (*a == c)
            return a;
    }
    return nullptr;
}

// Digits only, between mindest and hoechst of them; -1 otherwise.
int zahl(const char* a, const char* e, long mindest, long hoechst) {
    // Callers ask for at least one digit, so an empty range gives -1, and for at most four, so
    // wert cannot overflow.
    if (e - a < mindest || e - a > hoechst)
        return -1;
    int wert = 0;
    for (; a < e; ++a) {
        if (!ziffer(*a))
            return -1;
        wert = wert * 10 + (*a - '0');
    }
    return wert;
}

// Days from 1 March of the year 0 (proleptic Gregorian), for years 1000 and later.
std::int32_t tagzahl(int jahr, int monat, int tag) {
    // January and February count as months 11 and 12 of the year before, which puts the leap day
    // at the very end of a year.
    jahr -= monat <= 2;
    const int aera = jahr / 400;
    const int imzyklus = jahr - aera * 400;
    // (153 * m + 2) / 5 is the number of days before month m, with March as 0; April gives 155 / 5
    // = 31. So 29 February 2000 comes to 584388 + 145731 + 365 = 730484 and 1 March 2000 to 5 *
    // 146097 = 730485, the next day.
    const int imjahr = (153 * (monat + (monat > 2 ? -3 : 9)) + 2) / 5 + tag - 1;
    return aera * 146097 + imzyklus * 365 + imzyklus / 4 - imzyklus / 100 + imjahr;
}

// d.m.yyyy, d.m.yy (1930 to 2029) or yyyy-mm-dd; -1 when it is no real day of a year from 1000 on.
std::int32_t datum(const char* a, const char* e) {
    const long n = e - a;
    // The longest forms, dd.mm.yyyy and yyyy-mm-dd, have ten characters.
    if (n > 10)
        return -1;
    int tag = -1;
    int monat = -1;
    int jahr = -1;
    const char* strich = finde(a, e, '-');
    if (strich != nullptr) {
        // Four characters before the first dash make the fixed offsets a + 4 and a + 5 below
        // valid.
        if (strich - a != 4)
            return -1;
        const char* zweiter = finde(strich + 1, e, '-');
        if (zweiter == nullptr)
            return -1;
        jahr = zahl(a, a + 4, 4, 4);
        monat = zahl(a + 5, zweiter, 1, 2);
        tag = zahl(zweiter + 1, e, 1, 2);
    } else {
        const char* p1 = finde(a, e, '.');
        if (p1 == nullptr)
            return -1;
        const char* p2 = finde(p1 + 1, e, '.');
        if (p2 == nullptr)
            return -1;
        tag = zahl(a, p1, 1, 2);
        monat = zahl(p1 + 1, p2, 1, 2);
        const long jahrlaenge = e - p2 - 1;
        // zahl() below takes two to four digits, so a year of three has to be turned away here.
        if (jahrlaenge == 3)
            return -1;
        jahr = zahl(p2 + 1, e, 2, 4);
        // 29 becomes 2029 and 30 becomes 1930. A failed -1 must stay negative, hence the test of
        // jahr. Four digits such as 0030 are not shifted and fail the lower limit of 1000.
        if (jahrlaenge == 2 && jahr >= 0)
            jahr += jahr < 30 ? 2000 : 1900;
    }
    // The month has to be in range before it serves as an index into monatstage.
    if (tag < 1 || monat < 1 || monat > 12 || jahr < 1000)
        return -1;
    static constexpr int monatstage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    if (tag > monatstage[monat - 1] + (monat == 2 && schalt))
        return -1;
    return tagzahl(jahr, monat, tag);
}

// Tells a header line from a broken draw. Bytes from 0x80 on count as letters, so that UTF-8
// umlauts do too.
bool hatbuchstaben(const char* a, const char* e) {
    for (; a < e; ++a) {
        const auto b = static_cast<unsigned char>(*a);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b >= 0x80)
            return true;
    }
    return false;
}

// What a byte is to a line: 0 content, 1 field separator, 2 line end, 3 no text at all.
struct Bytearten {
    unsigned char art[256] = {};
    constexpr Bytearten() {
        // The order matters: all bytes below 32 are first marked as 3, then tab, LF and CR among
        // them get their own kinds.
        for (int b = 0; b < 32; ++b)
            art[b] = 3;
        art[127] = 3;
        art[std::size_t(';')] = 1;
        art[std::size_t(',')] = 1;
        art[std::size_t('\t')] = 1;
        art[std::size_t('\n')] = 2;
        art[std::size_t('\r')] = 2;
    }
};
constexpr Bytearten bytearten;

// False when the text holds a control character other than tab, CR and LF.
bool text(const char* p, const char* ende, Ergebnis& r) {
    // True until the first line that is not blank has been met; that line alone may be a header.
    bool erste = true;
    while (p < ende) {
        // One pass over the line: its fields and its end.
        Stueck felder[9];
        long anzahl = 0;
        // Index of the last field with content, kept beyond the ninth field as well, so that
        // trailing empty fields can be told from surplus values.
        long letztevolle = -1;
        const char* zeile = p;
        const char* anfang = p;
        unsigned char art = 0;
        for (;; ++p) {
            // The end of the data acts as a line end, so a last line without a line break is still
            // worked on and *p is not read there.
            art = p < ende ? bytearten.art[static_cast<unsigned char>(*p)] : 2;
            if (art == 0)
                continue;
            if (art == 3)
                return false;
            const Stueck feld = bereinigt(anfang, p);
            // Further fields are counted but not stored.
            if (anzahl < 9)
                felder[anzahl] = feld;
            if (!feld.leer())
                letztevolle = anzahl;
            ++anzahl;
            anfang = p + 1;
            if (art == 2)
                break;
        }
        const char* zeilenende = p;
        // CR LF is one line end; a CR or LF alone is one too.
        if (p < ende)
            p += (*p == '\r' && p + 1 < ende && p[1] == '\n') ? 2 : 1;

        // Blank lines leave erste untouched, so a header may follow them.
        if (bereinigt(zeile, zeilenende).leer())
            continue;
        const bool kopfmoeglich = erste;
        erste = false;
        // An overlong line is a problem even in the place of the header, since erste has been
        // cleared already.
        if (zeilenende - zeile > 256) {
            ++r.probleme;
            continue;
        }
        const std::int32_t tag = datum(felder[0].a, felder[0].e);
        if (tag < 0) {
            if (kopfmoeglich && hatbuchstaben(zeile, zeilenende))
                r.kopfzeile = true;
            else
                ++r.probleme;
            continue;
        }
        // Empty fields past the ninth are dropped: 12 fields with the last content at index 6
        // count as 9. Content at index 9 gives 10 and fails the check below. After that check
        // anzahl is at most 9, which keeps felder[anzahl - 1] inside the array.
        if (anzahl > 9)
            anzahl = std::max(9L, letztevolle + 1);
        const long zahlen = anzahl - 1;
        // The date is followed by six numbers and up to two more values. The last of those is read
        // as the Superzahl; with eight values the seventh is not looked at.
        if (zahlen < 6 || zahlen > 8) {
            ++r.probleme;
            continue;
        }
        Zug z;
        z.tag = tag;
        std::uint64_t schon = 0;
        bool gut = true;
        for (int k = 0; k < 6 && gut; ++k) {
            const int wert = zahl(felder[k + 1].a, felder[k + 1].e, 1, 2);
            // Bit n of schon stands for the number n already drawn. The range test comes first, so
            // the shift is valid; the next line masks with 63 because wert may be -1 or up to 99
            // there. The value stored then does not matter, as z is dropped.
            gut = wert >= 1 && wert <= 49 && !(schon >> wert & 1);
            schon |= std::uint64_t{1} << (wert & 63);
            z.zahlen[k] = std::uint8_t(wert);
        }
        // An empty last field leaves superzahl at -1, that is, none.
        if (gut && zahlen >= 7 && !felder[anzahl - 1].leer()) {
            const int wert = zahl(felder[anzahl - 1].a, felder[anzahl - 1].e, 1, 1);
            gut = wert >= 0;
            z.superzahl = std::int8_t(wert);
        }
        if (!gut) {
            ++r.probleme;
            continue;
        }
        r.zuege.push_back(z);
    }
    return true;
}

// The archive's JSON: the entries of its list taken apart, everything else stepped over.
class Json {
public:
    Json(const char* p, const char* ende, Ergebnis& r) : m_p(p), m_ende(ende), m_r(r) {}

    // False: broken, or no list of draws.
    bool lesen() {
        leer();
        if (m_p < m_ende && *m_p == '[') {
            if (!eintraege())
                return false;
        } else if (m_p < m_ende && *m_p == '{') {
            ++m_p;
            bool liste = false;
            const bool gut = objekt([this, &liste](Stueck schluessel) {
                // Keys are compared byte for byte, with escapes left undecoded. The value of
                // another key must still be stepped over, or the cursor would stand in front of
                // it.
                if (schluessel.laenge() != 4 || std::memcmp(schluessel.a, "data", 4) != 0)
                    return ueberspringen(1);
                leer();
                if (m_p >= m_ende || *m_p != '[')
                    return false;
                liste = true;
                return eintraege();
            });
            // An object without a "data" list is refused even if its syntax is sound.
            if (!gut || !liste)
                return false;
        } else {
            return false;
        }
        leer();
        // Anything but white space after the outer value makes the file broken.
        return m_p == m_ende;
    }

private:
    // The cursor shared by all methods. After a syntax error it is not set back, because false
    // travels up to lesen() and ends the parse.
    const char* m_p;
    const char* const m_ende;
    Ergebnis& m_r;

    void leer() {
        while (m_p < m_ende && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }

    // Also serves as a probe: without a match it has skipped white space at most, and the caller
    // can go on to try something else.
    bool zeichen(char c) {
        leer();
        if (m_p < m_ende && *m_p == c) {
            ++m_p;
            return true;
        }
        return false;
    }

    // The range leaves out the quotes and keeps escapes as they are written.
    bool zeichenkette(Stueck& wert) {
        leer();
        if (m_p >= m_ende || *m_p != '"')
            return false;
        const char* anfang = ++m_p;
        while (m_p < m_ende && *m_p != '"') {
            // The byte after a backslash is skipped, so \" does not end the string; a backslash as
            // the last byte of the input is an error.
            if (*m_p == '\\' && ++m_p == m_ende)
                return false;
            ++m_p;
        }
        if (m_p >= m_ende)
            return false;
        wert = {anfang, m_p};
        ++m_p;
        return true;
    }

    bool ziffernfolge() {
        const char* vorher = m_p;
        while (m_p < m_ende && ziffer(*m_p))
            ++m_p;
        return m_p > vorher;
    }

    // Takes fractions, exponents and leading zeros and hands back the raw text. Whether it is
    // usable is decided later by zahl(): 1e1 passes here but makes its draw a problem.
    bool nummer(Stueck& wert) {
        leer();
        const char* anfang = m_p;
        if (m_p < m_ende && *m_p == '-')
            ++m_p;
        if (!ziffernfolge())
            return false;
        if (m_p < m_ende && *m_p == '.') {
            ++m_p;
            if (!ziffernfolge())
                return false;
        }
        if (m_p < m_ende && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p < m_ende && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            if (!ziffernfolge())
                return false;
        }
        wert = {anfang, m_p};
        return true;
    }

    // Leaves the cursor in place when the word does not match, and skips no white space, so
    // callers run leer() first.
    bool wort(const char* w, std::size_t n) {
        if (std::size_t(m_ende - m_p) < n || std::memcmp(m_p, w, n) != 0)
            return false;
        m_p += n;
        return true;
    }

    // Expects the opening brace to be consumed already. The callback gets the key with the cursor
    // behind the colon and has to consume exactly the value. A comma before the closing brace
    // fails, as a key must follow it.
    template <typename Wert> bool objekt(Wert&& wert) {
        if (zeichen('}'))
            return true;
        do {
            Stueck schluessel;
            if (!zeichenkette(schluessel) || !zeichen(':') || !wert(schluessel))
                return false;
        } while (zeichen(','));
        return zeichen('}');
    }

    bool ueberspringen(int tiefe) {
        // Limits the recursion, so that deeply nested input cannot exhaust the stack. Callers
        // start with the depth they have already reached.
        if (tiefe > 64)
            return false;
        leer();
        if (m_p >= m_ende)
            return false;
        Stueck unbenutzt;
        switch (*m_p) {
        case '"':
            return zeichenkette(unbenutzt);
        case '{':
            ++m_p;
            return objekt([this, tiefe](Stueck) { return ueberspringen(tiefe + 1); });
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
            return wort("true", 4);
        case 'f':
            return wort("false", 5);
        case 'n':
            return wort("null", 4);
        default:
            return nummer(unbenutzt);
        }
    }

    bool eintraege() {
        ++m_p;
        if (zeichen(']'))
            return true;
        do {
            leer();
            if (m_p < m_ende && *m_p == '{') {
                ++m_p;
                if (!eintrag())
                    return false;
            } else {
                // An entry that is no object must still be valid JSON; it then counts as one
                // problem.
                if (!ueberspringen(2))
                    return false;
                ++m_r.probleme;
            }
        } while (zeichen(','));
        return zeichen(']');
    }

    static bool ist(Stueck s, const char* w, std::size_t n) {
        return s.laenge() == n && std::memcmp(s.a, w, n) == 0;
    }

    // Reads one draw after its opening brace. Broken syntax returns false and costs the whole
    // file, whereas unusable content adds a problem and returns true. If a key is repeated, its
    // last value holds.
    bool eintrag() {
        Stueck datumtext;
        bool datumda = false;
        bool datumisttext = true;
        Stueck zahlen[6];
        long zahlanzahl = 0;
        bool zahlenda = false;
        bool zahlenliste = true;
        Stueck superzahl;
        bool superzahlda = false;
        const bool gelesen = objekt([&](Stueck schluessel) {
            leer();
            if (m_p >= m_ende)
                return false;
            if (ist(schluessel, "date", 4)) {
                datumda = true;
                datumisttext = *m_p == '"';
                return datumisttext ? zeichenkette(datumtext) : ueberspringen(2);
            }
            if (ist(schluessel, "Lottozahl", 9)) {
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
                    Stueck z;
                    if (m_p < m_ende && (*m_p == '-' || ziffer(*m_p))) {
                        if (!nummer(z))
                            return false;
                    } else {
                        // Another kind of value keeps its raw text, so "7" arrives with its quotes
                        // and zahl() turns it down.
                        const char* anfang = m_p;
                        if (!ueberspringen(3))
                            return false;
                        z = {anfang, m_p};
                    }
                    // Surplus numbers are counted without being stored, and the count then fails
                    // the comparison with 6.
                    if (zahlanzahl < 6)
                        zahlen[zahlanzahl] = z;
                    ++zahlanzahl;
                } while (zeichen(','));
                return zeichen(']');
            }
            if (ist(schluessel, "Superzahl", 9)) {
                // null means the same as a missing key: the draw stays valid without a Superzahl.
                if (wort("null", 4)) {
                    superzahlda = false;
                    return true;
                }
                superzahlda = true;
                const char* anfang = m_p;
                if (!ueberspringen(2))
                    return false;
                superzahl = {anfang, m_p};
                return true;
            }
            return ueberspringen(2);
        });
        if (!gelesen)
            return false;

        Zug z;
        z.tag = datumda && datumisttext ? datum(datumtext.a, datumtext.e) : -1;
        bool gut = z.tag >= 0 && zahlenda && zahlenliste && zahlanzahl == 6;
        std::uint64_t schon = 0;
        for (int k = 0; k < 6 && gut; ++k) {
            // Only as far as it can be a number: 1 or 2 digits.
            const int wert = zahl(zahlen[k].a, zahlen[k].e, 1, 2);
            gut = wert >= 1 && wert <= 49 && !(schon >> wert & 1);
            schon |= std::uint64_t{1} << (wert & 63);
            z.zahlen[k] = std::uint8_t(wert);
        }
        if (gut && superzahlda) {
            // One raw character that is a digit: 7 passes, 10 and the quoted "7" do not.
            gut = superzahl.laenge() == 1 && ziffer(*superzahl.a);
            z.superzahl = std::int8_t(*superzahl.a - '0');
        }
        if (gut)
            m_r.zuege.push_back(z);
        else
            ++m_r.probleme;
        return true;
    }
};

// One bit per number, which makes the comparison independent of their order. Numbers run from 1 to
// 49 and so fit into 64 bits.
std::uint64_t maske(const Zug& z) {
    std::uint64_t m = 0;
    for (const std::uint8_t n : z.zahlen)
        m |= std::uint64_t{1} << n;
    return m;
}

// A day named more than once: the same draw counts once, differing draws not at all.
void doppeltetage(Ergebnis& r) {
    std::vector<Zug>& zuege = r.zuege;
    if (zuege.size() < 2)
        return;
    std::int32_t erster = zuege[0].tag;
    std::int32_t letzter = erster;
    for (const Zug& z : zuege) {
        erster = std::min(erster, z.tag);
        letzter = std::max(letzter, z.tag);
    }
    // One bit a day of the file's range, and one for the days seen twice.
    const std::size_t tage = std::size_t(letzter - erster) + 1;
    // Years 1000 to 9999 span about 3.3 million days, so this takes some 400 KB at most.
    std::vector<std::uint64_t> gesehen((tage + 63) / 64);
    std::vector<std::uint64_t> doppelt;
    for (const Zug& z : zuege) {
        const std::size_t t = std::size_t(z.tag - erster);
        const std::uint64_t bit = std::uint64_t{1} << (t & 63);
        if (gesehen[t >> 6] & bit) {
            // Allocated at the first repeat, so an empty doppelt means that no day occurs twice
            // and the sort can be skipped.
            if (doppelt.empty())
                doppelt.assign(gesehen.size(), 0);
            doppelt[t >> 6] |= bit;
        }
        gesehen[t >> 6] |= bit;
    }
    if (doppelt.empty())
        return;
    std::vector<std::uint64_t> schluessel;
    for (std::size_t i = 0; i < zuege.size(); ++i) {
        const std::size_t t = std::size_t(zuege[i].tag - erster);
        // Day in the upper 32 bits, index in the lower: sorting brings equal days together and
        // keeps the order of the file within each day.
        if (doppelt[t >> 6] >> (t & 63) & 1)
            schluessel.push_back(std::uint64_t(t) << 32 | i);
    }
    std::sort(schluessel.begin(), schluessel.end());
    constexpr std::int32_t weg = -1;
    for (std::size_t a = 0; a < schluessel.size();) {
        std::size_t b = a + 1;
        while (b < schluessel.size() && schluessel[b] >> 32 == schluessel[a] >> 32)
            ++b;
        const Zug& vorn = zuege[schluessel[a] & 0xFFFFFFFFu];
        bool einig = true;
        for (std::size_t k = a + 1; k < b && einig; ++k) {
            const Zug& z = zuege[schluessel[k] & 0xFFFFFFFFu];
            einig = maske(z) == maske(vorn) && z.superzahl == vorn.superzahl;
        }
        // Three equal draws of a day give two repeats and keep the first. If one of them differs,
        // in its Superzahl too, all three are problems and none stays.
        if (einig)
            r.wiederholungen += std::int64_t(b - a - 1);
        else
            r.probleme += std::int64_t(b - a);
        // Draws are marked here and erased after the loop, because erasing at once would shift the
        // indices held in schluessel. No accepted day is negative, so -1 is free as a mark.
        for (std::size_t k = einig ? a + 1 : a; k < b; ++k)
            zuege[schluessel[k] & 0xFFFFFFFFu].tag = weg;
        a = b;
    }
    zuege.erase(std::remove_if(zuege.begin(), zuege.end(), [](const Zug& z) { return z.tag == weg; }),
                zuege.end());
}

} // namespace

// Whether the bytes hold no control character other than tab, CR and LF. Eight bytes at a time,
// looked at one by one only where one of them may be such.
bool steuerzeichenfrei(const char* p, const char* ende) {
    constexpr std::uint64_t eins = 0x0101010101010101ULL;
    constexpr std::uint64_t hoch = 0x8080808080808080ULL;
    const auto gut = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b >= 32 || b == '\t' || b == '\r' || b == '\n') && b != 127;
    };
    for (; ende - p >= 8; p += 8) {
        std::uint64_t w;
        // memcpy reads the word whatever the alignment of p.
        std::memcpy(&w, p, 8);
        // Bytes below 32 and bytes equal to 127, now and then also a byte next to such a one.
        const std::uint64_t klein = (w - 0x20 * eins) & ~w & hoch;
        // x has a zero byte where the input has 127. Tab, CR and LF also trigger the test, and a
        // borrow can flag a space next to one of them, so all_of() has the final word. No bad byte
        // is missed.
        const std::uint64_t x = w ^ (0x7F * eins);
        if (((klein | ((x - eins) & ~x & hoch))) != 0 && !std::all_of(p, p + 8, gut))
            return false;
    }
    // The last seven bytes or fewer.
    return std::all_of(p, ende, gut);
}

Ergebnis lesen(const char* p, std::size_t laenge) {
    Ergebnis r;
    const char* ende = p + laenge;
    if (laenge >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0)
        p += 3;
    // A look ahead for choosing the format; the readers themselves start at p.
    const char* erstes = p;
    while (erstes < ende && (*erstes == ' ' || *erstes == '\t' || *erstes == '\r' || *erstes == '\n'))
        ++erstes;
    bool gelesen = false;
    if (erstes < ende && (*erstes == '{' || *erstes == '[')) {
        r.json = true;
        // The shortest draw, {"date":"1.1.55","Lottozahl":[1,2,3,4,5,6]}, and its comma: 44 bytes.
        r.zuege.reserve(laenge / 44 + 1);
        // The parser would accept control characters inside strings, so they are ruled out
        // beforehand. text() checks for them during its own pass.
        gelesen = steuerzeichenfrei(p, ende) && Json(p, ende, r).lesen();
    } else {
        // The shortest line of a draw, "1.1.55;1;2;3;4;5;6", and its line end: 19 bytes.
        r.zuege.reserve(laenge / 19 + 1);
        gelesen = text(p, ende, r);
    }
    if (!gelesen) {
        // Draws and counts gathered before the failure are thrown away; just the detected format
        // survives.
        const bool json = r.json;
        r = Ergebnis{};
        r.json = json;
        r.abgelehnt = true;
        return r;
    }
    doppeltetage(r);
    // Without a draw left the file is refused too, here with its counts kept, for example when the
    // draws of its single day contradict each other.
    r.abgelehnt = r.zuege.empty();
    return r;
}

} // namespace handleser
