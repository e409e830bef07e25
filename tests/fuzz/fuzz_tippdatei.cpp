// The tip file on any bytes, read as the window reads it and as the command line reads it, and
// the coding of a line both ways. Input: the file's bytes; the rows coded for the round trips
// are made from the same bytes.

#include "fuzzhilfe.h"
#include "kommandozeile/tippdateilesen.h"
#include "store/datenordner.h"
#include "tippreihen/reihen.h"
#include "tippreihen/tippdatei.h"

#include <QRegularExpression>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A Tipptext: six times a tens digit 1 to 9 or a blank, a units digit and a comma.
const QRegularExpression tippform(QRegularExpression::anchoredPattern(u"(?:[ 1-9][0-9],){6}"_s));

// What a decoded line can hold: decimal values (negative ones too), commas and blanks.
const QRegularExpression decodiertform(QRegularExpression::anchoredPattern(u"[-0-9, ]*"_s));

// The window's reading of a tip file as the tip display does it: the lines read, held to the tip
// file's form, the first twelve decoded; nullopt when it refuses the file.
std::optional<QStringList> fensterlesen(const QByteArray& inhalt) {
    const ziehung::Tippdateiinhalt gelesen =
        ziehung::tippdateipruefen(datenordner::inhaltlesen(inhalt, u"die12.txt"_s));
    if (!gelesen.fehler.isEmpty())
        return std::nullopt;
    return ziehung::tippzeilendecodieren(gelesen.zeilen);
}

// The command line's reading of the same bytes, past the file access.
reihenprogramm::Tippdatei zeilelesen(const QByteArray& inhalt) {
    return reihenprogramm::tippinhaltlesen(inhalt, u"die12.txt"_s);
}

QStringList texte(const reihenprogramm::Tippdatei& datei) {
    QStringList t;
    for (const reihenprogramm::Dateireihe& r : datei.reihen)
        t.append(r.text);
    return t;
}

QString beschreibung(const QByteArray& inhalt) {
    return fuzzhilfe::sichtbar(QString::fromLatin1(inhalt));
}

// The one place where the two readings are held against each other: both refuse alike, and what
// both accept gives the same rows.
void lesartenvergleichen(const QByteArray& inhalt, const std::optional<QStringList>& fenster,
                         const reihenprogramm::Tippdatei& zeile) {
    EIGENSCHAFT(fenster.has_value() == zeile.fehler.isEmpty(),
                beschreibung(inhalt) + u" Kommandozeile: "_s + zeile.fehler);
    if (!zeile.fehler.isEmpty())
        return;
    const auto was = [&] {
        return beschreibung(inhalt) + u"\n    Fenster: "_s +
               (fenster ? fenster->join(u'|') : u"abgelehnt"_s) + u"\n    Kommandozeile: "_s +
               texte(zeile).join(u'|');
    };
    EIGENSCHAFT(fenster && *fenster == texte(zeile), was());
}

// What the readers are documented to refuse: more than 1 MiB, a control character other than the
// line ends, one of the first twelve non-empty lines holding a byte outside the codes of a row
// (99..125) or longer than a coded row (18), or no non-empty line.
bool zeileannehmen(const QByteArray& inhalt) {
    if (inhalt.size() > (1 << 20))
        return false;
    bool zeichen = false;
    int zeilen = 0;
    int laenge = 0;
    for (const char c : inhalt) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '\r' || b == '\n') {
            if (laenge > 0)
                ++zeilen;
            laenge = 0;
            continue;
        }
        if (b < 32 || b == 127)
            return false;
        ++laenge;
        if ((laenge > 18 || b < 99 || b > 125) && zeilen < 12)
            return false;
        zeichen = true;
    }
    return zeichen;
}

// Each row the command line gives: its numbers exactly when its text is a Tipptext, and an
// ordinal number exactly when they form a row, which leads back to the same numbers.
void reihenpruefen(const QByteArray& inhalt, const reihenprogramm::Tippdatei& datei) {
    for (const reihenprogramm::Dateireihe& r : datei.reihen) {
        const auto was = [&] { return beschreibung(inhalt) + u" Reihe "_s + fuzzhilfe::sichtbar(r.text); };
        EIGENSCHAFT(decodiertform.match(r.text).hasMatch(), was());
        EIGENSCHAFT(r.zahlen.has_value() == tippform.match(r.text).hasMatch(), was());
        if (!r.zahlen) {
            EIGENSCHAFT(r.ordnungsnummer == 0, was());
            continue;
        }
        for (int k = 0; k < 6; ++k)
            EIGENSCHAFT((*r.zahlen)[k] == QStringView(r.text).sliced(3 * k, 2).trimmed().toInt(), was());
        if (!ziehung::istreihe(*r.zahlen)) {
            EIGENSCHAFT(r.ordnungsnummer == 0, was());
            continue;
        }
        EIGENSCHAFT(r.ordnungsnummer >= 1 && r.ordnungsnummer <= ziehung::reihenzahl, was());
        EIGENSCHAFT(ziehung::reihe(r.ordnungsnummer) == r.zahlen, was());
    }
}

// A Tipptext from six bytes, each taken as a number 0 to 99.
QString tipptextaus(QByteArrayView sechs) {
    QString t;
    for (int k = 0; k < 6; ++k) {
        const int zahl = static_cast<unsigned char>(sechs[k]) % 100;
        t += zahl < 10 ? u' ' : QChar(u'0' + zahl / 10);
        t += QChar(u'0' + zahl % 10);
        t += u',';
    }
    return t;
}

// Coding and decoding give the Tipptext back, with codes that are printable ASCII.
void rundweg(const QString& tipptext, const QByteArray& inhalt) {
    const auto was = [&] { return beschreibung(inhalt) + u" Tipptext "_s + fuzzhilfe::sichtbar(tipptext); };
    EIGENSCHAFT(ziehung::isttipptext(tipptext), was());
    const QByteArray code = ziehung::tippzeilecodieren(tipptext);
    EIGENSCHAFT(code.size() == tipptext.size(), was());
    for (const char c : code)
        EIGENSCHAFT(c >= 99 && c <= 125, was() + u" Code "_s + QString::fromLatin1(code));
    EIGENSCHAFT(ziehung::tippzeiledecodieren(QString::fromLatin1(code)) == tipptext,
                was() + u" Code "_s + QString::fromLatin1(code));
}

// Twelve Tipptexts written as the program writes them, coded, each line ended by CR LF: both
// readers give back the rows that are not empty, in their order.
void dateirundweg(const std::array<QString, 12>& tipptexte, const QByteArray& inhalt) {
    QByteArray datei;
    QStringList erwartet;
    for (const QString& t : tipptexte) {
        rundweg(t, inhalt);
        datei += ziehung::tippzeilecodieren(t) + "\r\n";
        if (!t.isEmpty())
            erwartet.append(t);
    }
    const reihenprogramm::Tippdatei zeile = zeilelesen(datei);
    const auto was = [&] { return beschreibung(inhalt) + u" erwartet "_s + erwartet.join(u'|'); };
    EIGENSCHAFT(zeile.fehler.isEmpty() == !erwartet.isEmpty(), was() + u" Fehler "_s + zeile.fehler);
    EIGENSCHAFT(texte(zeile) == erwartet, was() + u" gelesen "_s + texte(zeile).join(u'|'));
    // A file of empty rows only holds no row: both refuse it.
    EIGENSCHAFT(fensterlesen(datei) ==
                    (erwartet.isEmpty() ? std::nullopt : std::optional<QStringList>(erwartet)),
                was());
    reihenpruefen(datei, zeile);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));

    const std::optional<QStringList> fenster = fensterlesen(inhalt);
    const reihenprogramm::Tippdatei zeile = zeilelesen(inhalt);
    const auto was = [&] { return beschreibung(inhalt) + u" Fehler "_s + zeile.fehler; };

    EIGENSCHAFT(zeile.fehler.isEmpty() == zeileannehmen(inhalt), was());
    if (zeile.fehler.isEmpty())
        EIGENSCHAFT(!zeile.reihen.isEmpty() && zeile.reihen.size() <= ziehung::tippzeilenzahl, was());
    else
        EIGENSCHAFT(zeile.reihen.isEmpty(), was());
    if (fenster) {
        EIGENSCHAFT(fenster->size() <= ziehung::tippzeilenzahl, was());
        for (const QString& r : *fenster)
            EIGENSCHAFT(!r.isEmpty() && decodiertform.match(r).hasMatch(), was() + u" Fensterreihe "_s + r);
    }
    lesartenvergleichen(inhalt, fenster, zeile);
    reihenpruefen(inhalt, zeile);

    // Round trips: the rows made from the bytes, six bytes a row (the rows the bytes do not reach
    // stay empty, as a row the drawing did not meet), and the row of an ordinal number taken from
    // the first four bytes in a place of the twelve.
    std::array<QString, 12> tipptexte;
    for (qsizetype j = 0; j < 12 && 6 * j + 6 <= inhalt.size(); ++j)
        tipptexte[static_cast<std::size_t>(j)] = tipptextaus(QByteArrayView(inhalt).sliced(6 * j, 6));
    if (inhalt.size() >= 4) {
        quint32 wert = 0;
        for (int k = 0; k < 4; ++k)
            wert = wert << 8 | static_cast<unsigned char>(inhalt[k]);
        const qint32 nummer = static_cast<qint32>(wert % static_cast<quint32>(ziehung::reihenzahl)) + 1;
        const std::optional<ziehung::Reihe> reihe = ziehung::reihe(nummer);
        EIGENSCHAFT(reihe && ziehung::istreihe(*reihe) && ziehung::ordnungsnummer(*reihe) == nummer,
                    u"Ordnungsnummer %1"_s.arg(nummer));
        tipptexte[static_cast<std::size_t>(wert % 12)] = ziehung::tipptext(ziehung::kommaliste(*reihe));
    }
    dateirundweg(tipptexte, inhalt);
    return 0;
}
