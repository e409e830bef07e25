/*
 * Formats finished results as UTF-8 bytes, in one pair of functions for a computed result and one
 * for the lines of a tip file, each as text and as JSON. The text forms share zeile and therefore
 * the same columns; the JSON forms share zahlenliste and json. Nothing is calculated or checked
 * here, and absent values are shown as such.
 */
#include "ausgabe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace reihenprogramm {

namespace {

QString zeile(qsizetype index, const QString& ordnungsnummer, const QString& text) {
    // Index 0 with "2" gives " 1", two blanks, "2" right-aligned in eight places, two blanks, the
    // text. The widths are minimums, so longer numbers are not cut. text goes in last, because a
    // "%1" inside it would be taken for a marker by a later arg.
    return u"%1  %2  %3\n"_s.arg(index + 1, 2).arg(ordnungsnummer, 8).arg(text);
}

template <typename Zahlen> QJsonArray zahlenliste(const Zahlen& zahlen) {
    QJsonArray liste;
    for (const int z : zahlen)
        liste.append(z);
    return liste;
}

// One line, for pipes and scripts; a reader such as jq lays it out for the eye.
QByteArray json(const QJsonObject& objekt) {
    return QJsonDocument(objekt).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace

QByteArray textausgabe(const Ergebnis& e) {
    QString text = u"Basiszahl: "_s + e.basiszahl + u'\n';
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
        // The key is always present, so a reader can tell "no signs" by null.
        objekt.insert(u"sternzeichen"_s, QJsonValue::Null);
    }
    QJsonArray reihen;
    for (const Tippreihe& t : e.reihen) {
        QJsonObject reihe{{u"ordnungsnummer"_s, t.ordnungsnummer}};
        // Null when the row has no numbers, unlike dateijsonausgabe, which leaves the key out.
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
        // A number of 0 or less means that the line yields no row; the line is still printed, so
        // the numbering stays unbroken.
        text += zeile(r, d.ordnungsnummer > 0 ? QString::number(d.ordnungsnummer) : u"-"_s, d.text);
    }
    return text.toUtf8();
}

QByteArray dateijsonausgabe(const QList<Dateireihe>& reihen) {
    QJsonArray liste;
    for (const Dateireihe& d : reihen) {
        QJsonObject reihe{{u"text"_s, d.text}};
        // Tested separately from the number below: a text can hold six numbers and still form no
        // row.
        if (d.zahlen)
            reihe.insert(u"zahlen"_s, zahlenliste(*d.zahlen));
        if (d.ordnungsnummer > 0)
            reihe.insert(u"ordnungsnummer"_s, d.ordnungsnummer);
        liste.append(reihe);
    }
    return json(QJsonObject{{u"reihen"_s, liste}});
}

} // namespace reihenprogramm
