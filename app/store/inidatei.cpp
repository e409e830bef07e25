/*
 * Cuts the bytes of an INI file in the QSettings format into pieces that can be changed singly and
 * joined again with the rest left as it was. The constructor walks the data with zeilelesen and
 * keeps for each logical line its raw bytes, what stood before it, its group and, for an entry,
 * the decoded key and value. Lookups go by the decoded fields while inhalt() joins the raw ones,
 * so a change must set zeile and wert together. Removing only marks a piece, and inhalt() leaves
 * the marked lines out. Encoders and decoders are pairs: whoever changes one must change its
 * counterpart.
 */
#include "inidatei.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace inidatei {

namespace {

constexpr char hexziffern[] = "0123456789ABCDEF";

// Line ends count as blanks, so skipping the blanks before a logical line also passes over empty
// lines.
bool istleer(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The bytes zeilelesen has to act on; its inner loop runs past the others. A byte added here needs
// its own branch there, because the last branch takes whatever is left for ";".
bool istbesonders(char c) {
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

// Takes the whole UTF-16 unit: cut down to a char, U+0141 would become 0x41 and pass for the digit
// "A".
bool isthex(uint c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The -1 for a byte that is no digit is what ends the digit loop in wertlesen; oktalwert follows
// the same rule.
int hexwert(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int oktalwert(char c) {
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// One logical line from pos on, as QSettings cuts them: leading blanks and comment lines
// (";" at the start) are skipped, a quoted part may hold line ends and "=", a backslash
// takes the next character (a line end too) with it, an unquoted ";" ends the line.
struct Zeilenstelle {
    qsizetype anfang = 0;
    // The line end is not counted in; it falls to what stands before the next line.
    qsizetype laenge = 0;
    qsizetype gleich = -1; // the first "=" outside quotes, counted in the data
    bool offen = false;    // it ran to the end inside a quote or right after a lone backslash
};

// Leaves pos right behind the line, where the next call goes on; false means that only blanks and
// comments were left. With "a=1;rest" the first call gives "a=1" and stops on the ";", and the
// second skips ";rest" as a comment.
bool zeilelesen(QByteArrayView daten, qsizetype& pos, Zeilenstelle& z) {
    const qsizetype n = daten.size();
    bool inanfuehrung = false;
    z.gleich = -1;
    z.offen = false;
    z.anfang = pos;
    while (z.anfang < n && istleer(daten[z.anfang]))
        ++z.anfang;
    qsizetype i = z.anfang;
    while (i < n) {
        char c = daten[i];
        while (!istbesonders(c)) {
            if (++i == n)
                goto ende;
            c = daten[i];
        }
        ++i;
        if (c == '=') {
            if (!inanfuehrung && z.gleich == -1)
                z.gleich = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == z.anfang + 1) {
                ++z.anfang;
            } else if (!inanfuehrung) {
                // Steps back so that the line end stays outside the line; the next call skips it
                // as a leading blank.
                --i;
                goto ende;
            }
        } else if (c == '\\') {
            if (i == n)
                z.offen = true;
            // The byte after the backslash is taken unexamined: an escaped quote does not switch
            // inanfuehrung, and an escaped line end does not cut the line. CR LF counts as one
            // line end here, or its second half would end the line after all.
            if (i < n) {
                const char c1 = daten[i++];
                if (i < n) {
                    const char c2 = daten[i];
                    if ((c1 == '\n' && c2 == '\r') || (c1 == '\r' && c2 == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            inanfuehrung = !inanfuehrung;
        } else { // ';'
            // The start moves behind the comment and the blanks after it, and the loop goes on, so
            // one call passes several comment lines in a row.
            if (i == z.anfang + 1) {
                while (i < n && daten[i] != '\n' && daten[i] != '\r')
                    ++i;
                while (i < n && istleer(daten[i]))
                    ++i;
                z.anfang = i;
            } else if (!inanfuehrung) {
                --i;
                goto ende;
            }
        }
    }
ende:
    if (i == n && inanfuehrung)
        z.offen = true;
    pos = i;
    z.laenge = i - z.anfang;
    return z.laenge > 0;
}

// The group a "[...]" line opens: "General" is the top level, "%General" a group of that name.
QString gruppenname(QByteArrayView zeile) {
    // Without a closing bracket the rest of the line is the name. The caller passes only lines
    // that begin with "[", so zu is at least 1 and sliced(1) stays in range.
    qsizetype zu = zeile.indexOf(']');
    if (zu < 0)
        zu = zeile.size();
    const QByteArrayView innen = zeile.first(zu).sliced(1).trimmed();
    if (innen.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (innen.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(innen.sliced(1));
    return schluesselentschluesseln(innen);
}

// What lies before grenze came from an escape or a quoted part and is kept: the value \x20
// followed by two plain blanks keeps the first blank and loses the other two.
void leerstellenkuerzen(QString& text, qsizetype grenze) {
    qsizetype n = text.size() - 1;
    while (n >= grenze && (text.at(n) == u' ' || text.at(n) == u'\t'))
        text.truncate(n--);
}

// The value as QSettings reads it: a list when it has a "," outside quotes.
bool wertlesen(QByteArrayView str, QString& text, QStringList& liste) {
    static constexpr char ersatz[][2]{{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                      {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                      {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    // On true the items are in liste, on false the value is in text. Both must come in empty,
    // since text is appended to.
    bool istliste = false;
    bool inanfuehrung = false;
    bool angefuehrt = false;
    // A backslash at the very end keeps the blanks before it.
    bool ungekuerzt = false;
    qsizetype i = 0;
    char16_t zeichenwert = 0;
    QStringDecoder ausutf8(QStringDecoder::Utf8);

    const auto leerueberspringen = [&] {
        while (i < str.size() && (str[i] == ' ' || str[i] == '\t'))
            ++i;
    };
    leerueberspringen();
    qsizetype grenze = text.size();
    while (i < str.size()) {
        const char c = str[i];
        if (c == '\\') {
            ++i;
            if (i >= str.size()) {
                ungekuerzt = true;
                break;
            }
            const char e = str[i++];
            bool ersetzt = false;
            for (const auto& paar : ersatz) {
                if (e == paar[0]) {
                    text += QLatin1Char(paar[1]);
                    ersetzt = true;
                    break;
                }
            }
            if (ersetzt) {
                grenze = text.size();
                continue;
            }
            // The basis stays 0 for an escaped line end and for an unknown letter; both then
            // vanish together with their backslash.
            int basis = 0;
            if (e == 'x' && i < str.size() && hexwert(str[i]) >= 0) {
                basis = 16;
                zeichenwert = 0;
            } else if (oktalwert(e) >= 0) {
                basis = 8;
                zeichenwert = char16_t(oktalwert(e));
            } else if (e == '\n' || e == '\r') {
                if (i < str.size() && (str[i] == '\n' || str[i] == '\r') && str[i] != e)
                    ++i;
            }
            if (basis != 0) {
                // Takes as many digits as follow and keeps the low 16 bits: \x12345 becomes
                // U+2345. This greed is why wertverschluesseln must escape a hex digit that comes
                // after such an escape.
                while (i < str.size()) {
                    const int w = basis == 16 ? hexwert(str[i]) : oktalwert(str[i]);
                    if (w < 0)
                        break;
                    zeichenwert = char16_t(zeichenwert * basis + w);
                    ++i;
                }
                text += QChar(zeichenwert);
            }
            grenze = text.size();
        } else if (c == '"') {
            ++i;
            angefuehrt = true;
            inanfuehrung = !inanfuehrung;
            if (!inanfuehrung) {
                leerueberspringen();
                grenze = text.size();
            }
        } else if (c == ',' && !inanfuehrung) {
            if (!angefuehrt)
                leerstellenkuerzen(text, grenze);
            if (!istliste) {
                istliste = true;
                liste.clear();
            }
            liste.append(text);
            text.clear();
            angefuehrt = false;
            ++i;
            leerueberspringen();
            grenze = 0;
        } else {
            // A plain stretch ends only at an ASCII byte, which never occurs inside a UTF-8
            // sequence, so no valid character is torn apart.
            qsizetype j = i + 1;
            while (j < str.size() && str[j] != '\\' && str[j] != '"' && str[j] != ',')
                ++j;
            text += ausutf8(str.sliced(i, j - i));
            i = j;
        }
    }
    if (!angefuehrt && !ungekuerzt)
        leerstellenkuerzen(text, grenze);
    if (istliste)
        liste.append(text);
    return istliste;
}

// The text a stored value stands for, as QSettings gives it as a string.
QString alstext(const QString& s) {
    if (!s.startsWith(u'@'))
        return s;
    if (s.endsWith(u')')) {
        // Here each character stands for one byte: @ByteArray(\xc3\xa4) arrives as two characters,
        // toLatin1 turns them into the bytes C3 A4, and these read as UTF-8 are "ä".
        if (s.startsWith("@ByteArray("_L1))
            return QString::fromUtf8(QStringView(s).sliced(11).chopped(1).toLatin1());
        if (s.startsWith("@String("_L1))
            return QStringView(s).sliced(8).chopped(1).toString();
        if (s == "@Invalid()"_L1)
            return {};
    }
    if (s.startsWith("@@"_L1))
        return s.sliced(1);
    return s;
}

// Comments above a removed line survive: of "\n; Notiz\n" only the last line end goes.
QByteArray zeilenende(const QByteArray& vorspann) {
    // Removing a line takes the line end before it along, so no empty line is left.
    if (vorspann.endsWith("\r\n"))
        return vorspann.chopped(2);
    if (vorspann.endsWith('\n') || vorspann.endsWith('\r'))
        return vorspann.chopped(1);
    return vorspann;
}

} // namespace

// The number counts from 1; 0 means no such line, and Speicher::aendern tells the two apart. A
// line that holds a line end counts too, because a forgotten quote may be closed by one further
// down; the number then names the place where it began.
qsizetype ersteoffenezeile(QByteArrayView inhalt) {
    qsizetype pos = inhalt.startsWith("\xef\xbb\xbf") ? 3 : 0;
    Zeilenstelle z;
    while (zeilelesen(inhalt, pos, z)) {
        const QByteArrayView zeile = inhalt.sliced(z.anfang, z.laenge);
        if (!z.offen && !zeile.contains('\n') && !zeile.contains('\r'))
            continue;
        // Lines are counted as an editor counts them: LF, CR LF or a lone CR ends one.
        const QByteArrayView davor = inhalt.first(z.anfang);
        qsizetype nummer = 1;
        for (qsizetype k = 0; k < davor.size(); ++k) {
            if (davor[k] == '\n' || (davor[k] == '\r' && (k + 1 == davor.size() || davor[k + 1] != '\n')))
                ++nummer;
        }
        return nummer;
    }
    return 0;
}

// "a/ä" becomes a\%E4, and U+0142 becomes %U0142. The "%" itself is written %25, so that it is not
// read back as the start of an escape.
QByteArray schluesselverschluesseln(const QString& schluessel) {
    QByteArray ergebnis;
    ergebnis.reserve(schluessel.size() * 3 / 2);
    for (const QChar z : schluessel) {
        uint c = z.unicode();
        if (c == '/') {
            ergebnis += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                   c == '-' || c == '.') {
            ergebnis += char(c);
        } else if (c <= 0xFF) {
            ergebnis += '%';
            ergebnis += hexziffern[c / 16];
            ergebnis += hexziffern[c % 16];
        } else {
            ergebnis += "%U";
            char vier[4];
            for (int j = 3; j >= 0; --j) {
                vier[j] = hexziffern[c % 16];
                c >>= 4;
            }
            ergebnis.append(vier, 4);
        }
    }
    return ergebnis;
}

QString schluesselentschluesseln(QByteArrayView text) {
    const QString roh = QString::fromUtf8(text);
    QString ergebnis;
    ergebnis.reserve(roh.size());
    qsizetype i = 0;
    while (i < roh.size()) {
        const QChar c = roh[i];
        if (c == u'\\') {
            ergebnis += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i == roh.size() - 1) {
            ergebnis += c;
            ++i;
            continue;
        }
        qsizetype erste = i + 1;
        int stellen = 2;
        if (roh[i + 1] == u'U') {
            ++erste;
            stellen = 4;
        }
        // Stays false when too few characters are left for the digits. The "%" is then taken
        // literally, so a key "%4" written by hand reads as "%4".
        bool ok = false;
        const ushort wert =
            erste + stellen > roh.size() ? 0 : QStringView(roh).sliced(erste, stellen).toUShort(&ok, 16);
        if (!ok) {
            ergebnis += u'%';
            ++i;
            continue;
        }
        ergebnis += QChar(wert);
        i = erste + stellen;
    }
    return ergebnis;
}

QByteArray wertverschluesseln(const QString& wert) {
    // A text that begins with "@" would be read as a typed value; QSettings doubles the "@".
    const QString text = wert.startsWith(u'@') ? u'@' + wert : wert;
    QByteArray ergebnis;
    ergebnis.reserve(text.size() * 3 / 2);
    // Lives outside the loop because a character beyond U+FFFF comes as two units: the encoder
    // holds the first until the second arrives.
    QStringEncoder inutf8(QStringEncoder::Utf8);
    bool anfuehren = false;
    bool hexnachfolger = false;
    for (const QChar z : text) {
        const uint c = z.unicode();
        if (c == ';' || c == ',' || c == '=')
            anfuehren = true;
        // A hex digit right after \x.. or \0 would be read as part of that escape.
        if (hexnachfolger && isthex(c)) {
            // The flag stays set, since this escape would also swallow a following hex digit:
            // U+0001 and "ab" become \x1\x61\x62.
            ergebnis += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        hexnachfolger = false;
        switch (c) {
        case '\0':
            ergebnis += "\\0";
            hexnachfolger = true;
            break;
        case '\a':
            ergebnis += "\\a";
            break;
        case '\b':
            ergebnis += "\\b";
            break;
        case '\f':
            ergebnis += "\\f";
            break;
        // With line ends escaped, a stored value never runs over more than one line of the file.
        case '\n':
            ergebnis += "\\n";
            break;
        case '\r':
            ergebnis += "\\r";
            break;
        case '\t':
            ergebnis += "\\t";
            break;
        case '\v':
            ergebnis += "\\v";
            break;
        case '"':
        case '\\':
            ergebnis += '\\';
            ergebnis += char(c);
            break;
        default:
            if (c <= 0x1F) {
                ergebnis += "\\x" + QByteArray::number(c, 16);
                hexnachfolger = true;
            } else {
                ergebnis += inutf8(QStringView(&z, 1));
            }
        }
    }
    // Unquoted, a ";" would end the line, a "," would make a list, and blanks at the edges would
    // be trimmed on reading. Tabs are escaped by now, so only spaces need the check.
    if (anfuehren || ergebnis.startsWith(' ') || ergebnis.endsWith(' ')) {
        ergebnis.prepend('"');
        ergebnis += '"';
    }
    return ergebnis;
}

QString wertentschluesseln(QByteArrayView text) {
    QString einzeln;
    QStringList liste;
    // An unquoted 1,2 is a list of two and reads as a null string, but its raw line stays in the
    // file until the key is set or removed.
    if (!wertlesen(text, einzeln, liste))
        return alstext(einzeln);
    // A list is a string only when it has one item, as QVariant converts it.
    return liste.size() == 1 ? alstext(liste.first()) : QString();
}

Datei::Datei(const QByteArray& inhalt) {
    const QByteArrayView daten(inhalt);
    // The byte order mark is skipped for reading, or a first "[" would not be seen. As bisher
    // starts at 0, it still lands in the bytes before the first line and is written back.
    qsizetype pos = daten.startsWith("\xef\xbb\xbf") ? 3 : 0;
    qsizetype bisher = 0;
    QString gruppe;
    Zeilenstelle z;
    while (zeilelesen(daten, pos, z)) {
        Stueck s;
        s.vorspann = inhalt.sliced(bisher, z.anfang - bisher);
        s.zeile = inhalt.sliced(z.anfang, z.laenge);
        bisher = z.anfang + z.laenge;
        const QByteArrayView zeile(s.zeile);
        if (zeile.startsWith('[')) {
            s.art = Stueck::Art::kopf;
            gruppe = gruppenname(zeile);
        } else if (z.gleich >= 0) {
            s.art = Stueck::Art::eintrag;
            // z.gleich counts from the start of the data, the slices below from the start of the
            // line.
            const qsizetype gleich = z.gleich - z.anfang;
            s.schluessel = schluesselentschluesseln(zeile.first(gleich).trimmed());
            s.wert = wertentschluesseln(zeile.sliced(gleich + 1));
        }
        // Lines before the first header have the empty group, the same one that "[General]" opens.
        s.gruppe = gruppe;
        m_stuecke.append(s);
    }
    m_nachspann = inhalt.sliced(bisher);
}

// Speicher::aendern compares two results of this method, not the bytes on disk, so a line end
// added at the close does not count as a change.
QByteArray Datei::inhalt() const {
    QByteArray text;
    for (const Stueck& s : m_stuecke) {
        if (s.entfernt) {
            text += zeilenende(s.vorspann);
            continue;
        }
        text += s.vorspann;
        text += s.zeile;
    }
    text += m_nachspann;
    if (!text.isEmpty() && !text.endsWith('\n'))
        text += '\n';
    return text;
}

// Of a key that stands twice, the later value wins but keeps the place of the first. Keys with a
// "/" are left out here, though wert() finds them.
QList<Eintrag> Datei::gruppe(const QString& gruppe) const {
    QList<Eintrag> eintraege;
    for (const Stueck& s : m_stuecke) {
        if (s.entfernt || s.art != Stueck::Art::eintrag || s.gruppe != gruppe || s.schluessel.contains(u'/'))
            continue;
        bool schonda = false;
        for (Eintrag& e : eintraege) {
            if (e.schluessel == s.schluessel) {
                e.wert = s.wert;
                schonda = true;
                break;
            }
        }
        if (!schonda)
            eintraege.append({s.schluessel, s.wert});
    }
    return eintraege;
}

std::optional<QString> Datei::wert(const QString& gruppe, const QString& schluessel) const {
    std::optional<QString> gefunden;
    for (const Stueck& s : m_stuecke) {
        if (!s.entfernt && s.art == Stueck::Art::eintrag && s.gruppe == gruppe && s.schluessel == schluessel)
            gefunden = s.wert;
    }
    return gefunden;
}

// Removed entries and lines that are neither header nor entry do not count. Headers are never
// marked as removed, so a group emptied of its keys still has its place.
qsizetype Datei::letztesindergruppe(const QString& gruppe) const {
    qsizetype letztes = -1;
    for (qsizetype k = 0; k < m_stuecke.size(); ++k) {
        if (!m_stuecke[k].entfernt && m_stuecke[k].gruppe == gruppe && m_stuecke[k].art != Stueck::Art::sonst)
            letztes = k;
    }
    return letztes;
}

// The group must have a name, as the empty one stands for the top level; the assertion checks this
// only in builds that have assertions on.
void Datei::setzen(const QString& gruppe, const QString& schluessel, const QString& wert) {
    Q_ASSERT(!gruppe.isEmpty());
    const QByteArray zeile = schluesselverschluesseln(schluessel) + '=' + wertverschluesseln(wert);
    qsizetype letzter = -1;
    for (qsizetype k = 0; k < m_stuecke.size(); ++k) {
        Stueck& s = m_stuecke[k];
        if (s.entfernt || s.art != Stueck::Art::eintrag || s.gruppe != gruppe || s.schluessel != schluessel)
            continue;
        // Of a key that stands twice only the line that counts stays.
        if (letzter >= 0)
            m_stuecke[letzter].entfernt = true;
        letzter = k;
    }
    if (letzter >= 0) {
        // The bytes before the line are not touched, so comments above it stay.
        m_stuecke[letzter].zeile = zeile;
        m_stuecke[letzter].wert = wert;
        return;
    }

    Stueck neu;
    neu.art = Stueck::Art::eintrag;
    neu.gruppe = gruppe;
    neu.schluessel = schluessel;
    neu.wert = wert;
    neu.zeile = zeile;
    neu.vorspann = "\n";
    // With "[Liste]\na=1\n" and b=2 the new piece goes behind a=1 and brings its own "\n" along;
    // the old last line end then closes the file.
    qsizetype nach = letztesindergruppe(gruppe);
    if (nach < 0) {
        Stueck kopf;
        kopf.art = Stueck::Art::kopf;
        kopf.gruppe = gruppe;
        const QByteArray name = schluesselverschluesseln(gruppe);
        // A group called "General" needs the "%", or gruppenname would read its header as the top
        // level.
        kopf.zeile = '[' + (gruppe.compare(u"general"_s, Qt::CaseInsensitive) == 0 ? '%' + name : name) + ']';
        // In an empty or blank file the header comes first, without blank lines before it;
        // otherwise an empty line sets it off from the group above.
        const bool leer = m_stuecke.isEmpty() && m_nachspann.trimmed().isEmpty();
        kopf.vorspann = leer ? QByteArray() : QByteArrayLiteral("\n\n");
        if (leer)
            m_nachspann.clear();
        m_stuecke.append(kopf);
        nach = m_stuecke.size() - 1;
    }
    m_stuecke.insert(nach + 1, neu);
}

// Marks every line with this key: if one of a double were left, its value would come back on the
// next read. False means the key was not there.
bool Datei::entfernen(const QString& gruppe, const QString& schluessel) {
    bool gefunden = false;
    for (Stueck& s : m_stuecke) {
        if (!s.entfernt && s.art == Stueck::Art::eintrag && s.gruppe == gruppe &&
            s.schluessel == schluessel) {
            s.entfernt = true;
            gefunden = true;
        }
    }
    return gefunden;
}

} // namespace inidatei
