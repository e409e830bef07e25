#pragma once

#include <QDate>
#include <QString>
#include <optional>

// German dates as the program reads and writes them, whatever the machine's locale.
// Today's date is always passed in: nothing here reads the clock.
namespace datum {

// Two-digit years fall in 1930 to 2029, one-digit years in 2000 to 2009.
inline constexpr int jahrfensteranfang = 1930;

// Accepted forms: d.m.yyyy, d.m.yy, d.m.y, and d.m. or d.m for that day in heute's year.
// Day and month have one or two digits, leading zeros allowed; a four-digit year lies
// in 1000 to 9999 (so that its normalised form reads back the same). Anything else, a day
// that does not exist, or the empty text: nullopt.
std::optional<QDate> lesen(const QString& text, QDate heute);
bool gueltig(const QString& text, QDate heute);

// A valid birthday taken apart: day, month, the year after the after-today rule, the
// normalised text (5.2.1975) and jahrwert, the year counted from 1900 ("75", "05", "100").
struct Datumswert {
    int tag = 0;
    int monat = 0;
    int jahr = 0;
    QString text;
    QString jahrwert;
};

// nullopt for a text that is not a valid date, and also when the after-today rule would
// move the date into a year without it (29.2.2000 read before that day becomes 29.2.1900):
// such a birthday counts as not valid, so no text that is no date is ever written back.
std::optional<Datumswert> datumswert(const QString& text, QDate heute);

// The short date form dd.MM.yyyy; lesen() reads it back for the years 1000 to 9999.
// Empty for an invalid date.
QString kurzform(QDate tag);

} // namespace datum
