// The German date parser on any text and any day: what it accepts is a real date of the
// documented forms, what it refuses is none, and datumswert's normalised text reads back as
// the same date. Input: the day to reckon with (fuzzhilfe::tag), then the text in UTF-8.

#include "fuzzhilfe.h"
#include "personal/datum.h"

#include <QRegularExpression>
#include <cstddef>
#include <cstdint>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The accepted forms, written out apart from the parser: day and month of one or two ASCII
// digits, then nothing, a dot, or a dot and a year of one, two or four digits (four not
// beginning with 0).
const QRegularExpression form(
    QRegularExpression::anchoredPattern(u"([0-9]{1,2})\\.([0-9]{1,2})(?:\\.([0-9]{1,2}|[1-9][0-9]{3})?)?"_s));

// The normalised form: no leading zeros, a four-digit year.
const QRegularExpression
    normalform(QRegularExpression::anchoredPattern(u"[1-9][0-9]?\\.[1-9][0-9]?\\.[1-9][0-9]{3}"_s));

bool schaltjahr(int jahr) {
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

bool gibtes(int jahr, int monat, int tag) {
    constexpr int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat < 1 || monat > 12 || tag < 1)
        return false;
    return tag <= tage[monat - 1] + (monat == 2 && schaltjahr(jahr) ? 1 : 0);
}

// The date the text stands for by the documented rules, or none.
std::optional<QDate> erwartet(const QString& text, QDate heute) {
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int tag = m.captured(1).toInt();
    const int monat = m.captured(2).toInt();
    const QString j = m.captured(3);
    int jahr = heute.year();
    if (j.size() == 4)
        jahr = j.toInt();
    else if (!j.isEmpty())
        jahr = j.toInt() < 30 ? 2000 + j.toInt() : 1900 + j.toInt(); // the window 1930 to 2029
    if (!gibtes(jahr, monat, tag))
        return std::nullopt;
    return QDate(jahr, monat, tag);
}

QString beschreibung(const QString& text, QDate heute) {
    return fuzzhilfe::sichtbar(text) + u" am "_s + heute.toString(Qt::ISODate);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArrayView bytes(daten, static_cast<qsizetype>(groesse));
    const QDate heute = fuzzhilfe::tag(bytes);
    const QString text = QString::fromUtf8(bytes.size() > 8 ? bytes.sliced(8) : QByteArrayView());
    const auto was = [&] { return beschreibung(text, heute); };

    const std::optional<QDate> gelesen = datum::lesen(text, heute);
    const std::optional<QDate> soll = erwartet(text, heute);
    EIGENSCHAFT(gelesen == soll,
                was() + u" gelesen "_s + (gelesen ? gelesen->toString(Qt::ISODate) : u"nichts"_s));
    EIGENSCHAFT(datum::gueltig(text, heute) == gelesen.has_value(), was());

    const std::optional<datum::Datumswert> wert = datum::datumswert(text, heute);
    if (!gelesen) {
        EIGENSCHAFT(!wert, was());
        return 0;
    }
    EIGENSCHAFT(gelesen->isValid(), was());

    // The short form reads back as the same day.
    const QString kurz = datum::kurzform(*gelesen);
    EIGENSCHAFT(datum::lesen(kurz, heute) == gelesen, was() + u" kurz "_s + kurz);

    // After today the year falls back into the 1900s; only 29 February can be lost by that.
    const bool danach = *gelesen > heute;
    const int jahr = danach ? 1900 + gelesen->year() % 100 : gelesen->year();
    if (!wert) {
        EIGENSCHAFT(danach && gelesen->month() == 2 && gelesen->day() == 29 && !schaltjahr(jahr), was());
        return 0;
    }
    EIGENSCHAFT(wert->tag == gelesen->day() && wert->monat == gelesen->month() && wert->jahr == jahr,
                was() + u" gibt "_s + wert->text);
    if (heute.year() >= 2000)
        EIGENSCHAFT(QDate(wert->jahr, wert->monat, wert->tag) <= heute, was() + u" gibt "_s + wert->text);

    // The normalised text reads back as the same date and is normalised again unchanged.
    EIGENSCHAFT(normalform.match(wert->text).hasMatch(), was() + u" gibt "_s + wert->text);
    EIGENSCHAFT(datum::lesen(wert->text, heute) == QDate(wert->jahr, wert->monat, wert->tag),
                was() + u" gibt "_s + wert->text);
    const std::optional<datum::Datumswert> nochmal = datum::datumswert(wert->text, heute);
    EIGENSCHAFT(nochmal && nochmal->text == wert->text && nochmal->jahrwert == wert->jahrwert,
                was() + u" gibt "_s + wert->text);

    // jahrwert: the last two digits, after a "1" when the year does not begin with 1; for the
    // years 1900 to 2099 that is the year counted from 1900.
    const QString jahrtext = QString::number(wert->jahr);
    const QString letzte = jahrtext.right(2);
    EIGENSCHAFT(wert->jahrwert == (jahrtext.startsWith(u'1') ? letzte : u'1' + letzte),
                was() + u" jahrwert "_s + wert->jahrwert);
    if (wert->jahr >= 1900 && wert->jahr <= 2099)
        EIGENSCHAFT(wert->jahrwert.toInt() == wert->jahr - 1900, was() + u" jahrwert "_s + wert->jahrwert);
    return 0;
}
