/*
 * Renders finished results either as aligned text columns or as one JSON object, both as UTF-8
 * bytes. The functions come in pairs that take the same data, so a change to one form usually
 * concerns the other. Those that count over many draws first narrow them to the period and take
 * counts and date range from that one selection, which keeps the figures consistent. A value that
 * is absent shows as "-" or a German word in text, and as null or a left-out key in JSON.
 */
#include "ausgabe.h"

#include "personal/datum.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace reihenprogramm {

namespace {

// index counts from 0, the printed place from 1. The text is put in last, so a marker such as %1
// inside it is printed as it stands.
QString zeile(qsizetype index, const QString& ordnungsnummer, const QString& text) {
    return u"%1  %2  %3\n"_s.arg(index + 1, 2).arg(ordnungsnummer, 8).arg(text);
}

// A template because the callers pass arrays of different lengths: six numbers, nine classes or
// the counts by hits.
template <typename Zahlen> QJsonArray zahlenliste(const Zahlen& zahlen) {
    QJsonArray liste;
    for (const int z : zahlen)
        liste.append(z);
    return liste;
}

// One line, for pipes and scripts; a reader such as jq lays it out for the eye.
QByteArray json(const QJsonObject& objekt) {
    // The compact form has no line breaks, and JSON escapes those inside strings, so the added
    // line feed is the only one.
    return QJsonDocument(objekt).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace

QByteArray textausgabe(const Ergebnis& e) {
    QString text = u"Basiszahl: "_s + e.basiszahl + u'\n';
    // Without star signs the five lines are left out, whereas the JSON form keeps its key with
    // null.
    if (e.sternzeichen) {
        text += u"Tierkreis: "_s + e.sternzeichen->tierkreis + u'\n';
        text += u"Chinesisch: "_s + e.sternzeichen->chinesisch + u'\n';
        text += u"Planet: "_s + e.sternzeichen->planet + u'\n';
        text += u"Haus: "_s + e.sternzeichen->haus + u'\n';
        text += u"Element: "_s + e.sternzeichen->element + u'\n';
    }
    for (std::size_t r = 0; r < e.reihen.size(); ++r)
        text += zeile(qsizetype(r), QString::number(e.reihen[r].ordnungsnummer), e.reihen[r].tipptext);
    return text.toUtf8();
}

QByteArray jsonausgabe(const Ergebnis& e) {
    QJsonObject objekt;
    objekt.insert(u"basiszahl"_s, e.basiszahl);
    if (e.sternzeichen) {
        objekt.insert(u"sternzeichen"_s, QJsonObject{{u"tierkreis"_s, e.sternzeichen->tierkreis},
                                                     {u"chinesisch"_s, e.sternzeichen->chinesisch},
                                                     {u"planet"_s, e.sternzeichen->planet},
                                                     {u"haus"_s, e.sternzeichen->haus},
                                                     {u"element"_s, e.sternzeichen->element}});
    } else {
        objekt.insert(u"sternzeichen"_s, QJsonValue::Null);
    }
    QJsonArray reihen;
    for (const Tippreihe& t : e.reihen) {
        QJsonObject reihe{{u"ordnungsnummer"_s, t.ordnungsnummer}};
        // The key is written even for a row without numbers, unlike in dateijsonausgabe, where it
        // is left out.
        reihe.insert(u"zahlen"_s, t.zahlen ? QJsonValue(zahlenliste(*t.zahlen)) : QJsonValue::Null);
        reihen.append(reihe);
    }
    objekt.insert(u"reihen"_s, reihen);
    return json(objekt);
}

QByteArray dateitextausgabe(const QList<Dateireihe>& reihen) {
    QString text;
    for (qsizetype r = 0; r < reihen.size(); ++r) {
        const Dateireihe& d = reihen[r];
        // An ordinal of 0 or less means the text is no row. The "-" is padded to the same 8
        // places, so the texts still line up.
        text += zeile(r, d.ordnungsnummer > 0 ? QString::number(d.ordnungsnummer) : u"-"_s, d.text);
    }
    return text.toUtf8();
}

QByteArray dateijsonausgabe(const QList<Dateireihe>& reihen) {
    QJsonArray liste;
    for (const Dateireihe& d : reihen) {
        QJsonObject reihe{{u"text"_s, d.text}};
        // Numbers and ordinal are tested separately: a text may yield numbers that form no row,
        // and then has "zahlen" but no "ordnungsnummer".
        if (d.zahlen)
            reihe.insert(u"zahlen"_s, zahlenliste(*d.zahlen));
        if (d.ordnungsnummer > 0)
            reihe.insert(u"ordnungsnummer"_s, d.ordnungsnummer);
        liste.append(reihe);
    }
    return json(QJsonObject{{u"reihen"_s, liste}});
}

namespace {

// The test asks whether there is a value, not whether it differs from zero: a digit 0 is written
// as 0, and only a missing one as null.
QJsonValue ziffer(std::optional<int> wert) {
    return wert ? QJsonValue(*wert) : QJsonValue(QJsonValue::Null);
}

QString zahlentext(const std::array<int, 6>& zahlen) {
    QStringList teile;
    for (const int z : zahlen)
        teile.append(QString::number(z));
    return teile.join(u' ');
}

// The first and last day of some draws; both dates are invalid when there are none.
struct Umfang {
    QDate erste;
    QDate letzte;
};

// Looks at each draw, so the list need not be sorted by date. An invalid date stands for "nothing
// seen yet", which makes the first draw set both ends; with a single draw they are equal.
Umfang umfang(const QList<pruefung::Ziehung>& ziehungen) {
    Umfang u;
    for (const pruefung::Ziehung& z : ziehungen) {
        if (!u.erste.isValid() || z.datum() < u.erste)
            u.erste = z.datum();
        if (!u.letzte.isValid() || z.datum() > u.letzte)
            u.letzte = z.datum();
    }
    return u;
}

// A day as text, or null for none.
QJsonValue tagwert(QDate tag) {
    return tag.isValid() ? QJsonValue(datum::kurzform(tag)) : QJsonValue(QJsonValue::Null);
}

// Keeps each row at its own index, so that entry r of the tally made from the list belongs to
// reihen[r]. With fewer than twelve rows the other places keep their default value; with 14 the
// last two are left out.
pruefung::Reihenliste reihenliste(const QList<Pruefreihe>& reihen) {
    pruefung::Reihenliste liste{};
    for (qsizetype r = 0; r < reihen.size() && r < 12; ++r)
        liste[std::size_t(r)] = reihen[r].zahlen;
    return liste;
}

} // namespace

QByteArray pruefungstextausgabe(const QList<Pruefreihe>& reihen, const pruefung::Ziehung& ziehung,
                                std::optional<int> endziffer) {
    QString text = u"Gewinnzahlen: "_s + zahlentext(ziehung.zahlen());
    text += u"; Superzahl: "_s + (ziehung.superzahl() ? QString::number(*ziehung.superzahl()) : u"keine"_s);
    text += u"; Endziffer: "_s + (endziffer ? QString::number(*endziffer) : u"keine"_s);
    // Whether the Superzahl counts is asked of superzahlzaehlt here and in the JSON form, so both
    // always give the same verdict.
    text += pruefung::superzahlzaehlt(ziehung.superzahl(), endziffer) ? u" (die Superzahl zählt)\n"_s
                                                                      : u" (die Superzahl zählt nicht)\n"_s;
    // Goes over all rows given, without the limit of twelve that the tables over many draws have.
    for (qsizetype r = 0; r < reihen.size(); ++r) {
        const Pruefreihe& p = reihen[r];
        const QString ergebnis =
            p.zahlen ? pruefung::ergebnistext(pruefung::vergleichen(*p.zahlen, ziehung, endziffer))
                     : u"keine Reihe"_s;
        // A Tipptext such as " 1, 2, 3, 4, 5, 7," is 18 characters long, six times two places and
        // a comma, so the results line up behind it. A longer text is not cut and pushes its
        // result to the right. Both texts go in with one arg call, so a marker inside the first is
        // not filled with the second.
        text += u"%1  %2  %3\n"_s.arg(r + 1, 2).arg(p.text.leftJustified(18), ergebnis);
    }
    return text.toUtf8();
}

QByteArray pruefungsjsonausgabe(const QList<Pruefreihe>& reihen, const pruefung::Ziehung& ziehung,
                                std::optional<int> endziffer) {
    const QJsonObject gezogen{
        {u"zahlen"_s, zahlenliste(ziehung.zahlen())},
        {u"superzahl"_s, ziffer(ziehung.superzahl())},
        {u"endziffer"_s, ziffer(endziffer)},
        {u"superzahlzaehlt"_s, pruefung::superzahlzaehlt(ziehung.superzahl(), endziffer)}};
    QJsonArray liste;
    for (const Pruefreihe& p : reihen) {
        QJsonObject reihe{{u"text"_s, p.text}};
        if (p.zahlen) {
            const pruefung::Ergebnis e = pruefung::vergleichen(*p.zahlen, ziehung, endziffer);
            reihe.insert(u"zahlen"_s, zahlenliste(*p.zahlen));
            reihe.insert(u"treffer"_s, e.treffer);
            reihe.insert(u"trefferzahlen"_s, zahlenliste(pruefung::trefferzahlen(*p.zahlen, e)));
            reihe.insert(u"superzahl"_s, e.superzahl);
            // Class 0 stands for no prize and becomes null, so that a reader does not take it for
            // a class of its own.
            reihe.insert(u"klasse"_s, e.klasse > 0 ? QJsonValue(e.klasse) : QJsonValue(QJsonValue::Null));
        } else {
            // The same keys as in the branch above: a reader finds each field in every entry, and
            // a key added there must be added here.
            for (const QString& feld :
                 {u"zahlen"_s, u"treffer"_s, u"trefferzahlen"_s, u"superzahl"_s, u"klasse"_s})
                reihe.insert(feld, QJsonValue::Null);
        }
        liste.append(reihe);
    }
    return json(QJsonObject{{u"ziehung"_s, gezogen}, {u"reihen"_s, liste}});
}

QByteArray ziehungentextausgabe(const QList<Pruefreihe>& reihen, const pruefung::Ziehungsdaten& daten,
                                const pruefung::Zeitraum& zeitraum, std::optional<int> endziffer) {
    // Tally and date range both use this selection; taking daten.ziehungen for one of them would
    // make the header disagree with the table.
    const QList<pruefung::Ziehung> auswahl = pruefung::imzeitraum(daten.ziehungen, zeitraum);
    const auto bilanz = pruefung::bilanz(reihenliste(reihen), auswahl, endziffer);
    const Umfang u = umfang(auswahl);
    // The dates in u are invalid when the selection is empty, so they are formatted only when
    // there is a draw.
    QString text = u"Ziehungen: %1; Endziffer: %2\n"_s.arg(
        auswahl.isEmpty() ? u"keine"_s
                          : u"%1 vom %2 bis %3"_s.arg(auswahl.size())
                                .arg(datum::kurzform(u.erste), datum::kurzform(u.letzte)),
        endziffer ? QString::number(*endziffer) : u"keine"_s);
    text += u"Zeitraum: "_s + pruefung::zeitraumkopf(zeitraum, auswahl) + u'\n';
    text += u"Reihe  3 Tr.  4 Tr.  5 Tr.  6 Tr.  Kl.1  Kl.2  Kl.3  Kl.4  Kl.5  Kl.6  Kl.7  Kl.8  Kl.9  "
            u"Bestes Ergebnis\n"_s;
    // The same limit as in reihenliste: rows after the twelfth were not handed to the tally.
    for (qsizetype r = 0; r < reihen.size() && r < 12; ++r) {
        const pruefung::Reihenbilanz& b = bilanz[std::size_t(r)];
        // The widths follow the heading: 5 places for "Reihe" and "3 Tr.", 4 for "Kl.1", with two
        // blanks between columns. A changed heading needs changed widths.
        QString zeile = u"%1"_s.arg(r + 1, 5);
        // nachtreffer is indexed by the number of hits, so t = 3 reads the draws with three hits.
        // Fewer hits appear only in the JSON form.
        for (int t = 3; t <= 6; ++t)
            zeile += u"  %1"_s.arg(b.gewertet ? QString::number(b.nachtreffer[std::size_t(t)]) : u"-"_s, 5);
        for (int k = 1; k <= 9; ++k)
            zeile += u"  %1"_s.arg(b.gewertet ? QString::number(b.nachklasse[std::size_t(k)]) : u"-"_s, 4);
        // A text that is no row is named as such first, even when the period holds no draws. The
        // "-" is for a real row with nothing to compare it with.
        zeile += u"  "_s + (!b.gewertet         ? u"keine Reihe"_s
                            : auswahl.isEmpty() ? u"-"_s
                                                : pruefung::bestestext(b));
        text += zeile + u'\n';
    }
    return text.toUtf8();
}

QByteArray ziehungenjsonausgabe(const QList<Pruefreihe>& reihen, const pruefung::Ziehungsdaten& daten,
                                const pruefung::Zeitraum& zeitraum, std::optional<int> endziffer) {
    const QList<pruefung::Ziehung> auswahl = pruefung::imzeitraum(daten.ziehungen, zeitraum);
    const auto bilanz = pruefung::bilanz(reihenliste(reihen), auswahl, endziffer);
    const Umfang u = umfang(auswahl);
    QJsonArray uebersprungen;
    // Skipped and repeated lines are reported for daten as a whole, whatever the period; only the
    // draw counts follow the selection.
    for (const pruefung::Zeilenproblem& p : daten.probleme)
        uebersprungen.append(QJsonObject{{u"zeile"_s, qint64(p.zeile)}, {u"grund"_s, p.grund}});
    QJsonArray wiederholt;
    for (const pruefung::Zeilenproblem& p : daten.wiederholungen)
        wiederholt.append(QJsonObject{{u"zeile"_s, qint64(p.zeile)}, {u"grund"_s, p.grund}});
    // The day the period begins, null if it has none. It can lie before "erste", which is the day
    // of the first draw found in it.
    const QDate ab = pruefung::zeitraumbeginn(zeitraum);
    const QJsonObject ziehungen{{u"anzahl"_s, qint64(auswahl.size())},
                                {u"erste"_s, tagwert(u.erste)},
                                {u"letzte"_s, tagwert(u.letzte)},
                                {u"zeitraum"_s, pruefung::zeitraumkopf(zeitraum, auswahl)},
                                {u"ab"_s, tagwert(ab)},
                                {u"endziffer"_s, ziffer(endziffer)},
                                {u"uebersprungen"_s, uebersprungen},
                                {u"uebersprungenzahl"_s, qint64(daten.problemzahl)},
                                {u"wiederholt"_s, wiederholt},
                                {u"wiederholtzahl"_s, qint64(daten.wiederholungszahl)}};
    QJsonArray liste;
    for (qsizetype r = 0; r < reihen.size() && r < 12; ++r) {
        const pruefung::Reihenbilanz& b = bilanz[std::size_t(r)];
        QJsonObject reihe{{u"text"_s, reihen[r].text}};
        if (b.gewertet) {
            // Relies on a scored row having numbers: the optional is read here without a test of
            // its own.
            reihe.insert(u"zahlen"_s, zahlenliste(*reihen[r].zahlen));
            reihe.insert(u"treffer"_s, zahlenliste(b.nachtreffer));
            // Classes count from 1, the JSON list from 0: nachklasse[1] goes to place 0 and
            // nachklasse[9] to place 8. Entry 0 is no prize class and is left out.
            reihe.insert(u"klassen"_s,
                         zahlenliste(std::array<int, 9>{b.nachklasse[1], b.nachklasse[2], b.nachklasse[3],
                                                        b.nachklasse[4], b.nachklasse[5], b.nachklasse[6],
                                                        b.nachklasse[7], b.nachklasse[8], b.nachklasse[9]}));
            // Null only when there was no draw to compare with. With draws but no prize the object
            // is there, its "klasse" is null, and "treffer" and "datum" still tell the best draw.
            reihe.insert(u"bestes"_s,
                         auswahl.isEmpty()
                             ? QJsonValue(QJsonValue::Null)
                             : QJsonObject{{u"klasse"_s, b.besteklasse > 0 ? QJsonValue(b.besteklasse)
                                                                           : QJsonValue(QJsonValue::Null)},
                                           {u"treffer"_s, b.bestetreffer},
                                           {u"datum"_s, datum::kurzform(b.bestesdatum)}});
            QJsonArray gewinne;
            for (const pruefung::Gewinn& g : b.gewinne)
                gewinne.append(QJsonObject{{u"datum"_s, datum::kurzform(g.datum)},
                                           {u"zahlen"_s, zahlenliste(g.zahlen)},
                                           {u"superzahl"_s, ziffer(g.superzahl)},
                                           {u"treffer"_s, g.treffer},
                                           {u"klasse"_s, g.klasse}});
            reihe.insert(u"gewinne"_s, gewinne);
        } else {
            // Must name the same keys as the scored branch, so that the entries keep one shape.
            for (const QString& feld : {u"zahlen"_s, u"treffer"_s, u"klassen"_s, u"bestes"_s, u"gewinne"_s})
                reihe.insert(feld, QJsonValue::Null);
        }
        liste.append(reihe);
    }
    return json(QJsonObject{{u"ziehungen"_s, ziehungen}, {u"reihen"_s, liste}});
}

QByteArray haeufigkeitstextausgabe(const pruefung::Ziehungsdaten& daten, const pruefung::Zeitraum& zeitraum) {
    const QList<pruefung::Ziehung> auswahl = pruefung::imzeitraum(daten.ziehungen, zeitraum);
    const Umfang u = umfang(auswahl);
    const auto h = pruefung::haeufigkeit(auswahl);
    QString text = u"Ziehungen: %1\n"_s.arg(
        auswahl.isEmpty() ? u"keine"_s
                          : u"%1 vom %2 bis %3"_s.arg(auswahl.size())
                                .arg(datum::kurzform(u.erste), datum::kurzform(u.letzte)));
    text += u"Zeitraum: "_s + pruefung::zeitraumname(zeitraum) + u'\n';
    text += u"Zahl  Anzahl  zuletzt\n"_s;
    // h is indexed by the number itself, so the loop starts at 1. All 49 lines are printed even
    // for an empty selection, each number never drawn with "-" as its day.
    for (int z = 1; z <= 49; ++z) {
        const pruefung::Zahlhaeufigkeit& e = h[std::size_t(z)];
        // 4 and 6 places match the headings "Zahl" and "Anzahl".
        text += u"%1  %2  %3\n"_s.arg(z, 4)
                    .arg(e.anzahl, 6)
                    .arg(e.zuletzt.isValid() ? datum::kurzform(e.zuletzt) : u"-"_s);
    }
    return text.toUtf8();
}

QByteArray haeufigkeitsjsonausgabe(const pruefung::Ziehungsdaten& daten, const pruefung::Zeitraum& zeitraum) {
    const QList<pruefung::Ziehung> auswahl = pruefung::imzeitraum(daten.ziehungen, zeitraum);
    const Umfang u = umfang(auswahl);
    const auto h = pruefung::haeufigkeit(auswahl);
    QJsonArray zahlen;
    // Numbers never drawn are listed too, with null as their last day, so the list has 49 entries
    // whatever the period.
    for (int z = 1; z <= 49; ++z)
        zahlen.append(QJsonObject{{u"zahl"_s, z},
                                  {u"anzahl"_s, h[std::size_t(z)].anzahl},
                                  {u"zuletzt"_s, tagwert(h[std::size_t(z)].zuletzt)}});
    // There is no Endziffer and no list of skipped lines here, as the frequencies involve no rows
    // to check.
    const QJsonObject ziehungen{{u"anzahl"_s, qint64(auswahl.size())},
                                {u"erste"_s, tagwert(u.erste)},
                                {u"letzte"_s, tagwert(u.letzte)},
                                {u"zeitraum"_s, pruefung::zeitraumname(zeitraum)},
                                {u"ab"_s, tagwert(pruefung::zeitraumbeginn(zeitraum))}};
    return json(QJsonObject{{u"ziehungen"_s, ziehungen}, {u"zahlen"_s, zahlen}});
}

} // namespace reihenprogramm
