#pragma once

#include "pruefen/vergleich.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A file of past draws that the user has: one draw a line, a German date, the six numbers
// and, optionally, the Superzahl.
namespace pruefung {

// A line that could not be read: its number (the first line is 1) and why, in German.
struct Zeilenproblem {
    qsizetype zeile = 0;
    QString grund;
};

// How the file was written: lines of text, or the archive's JSON, whose entries are counted
// instead of its lines.
enum class Dateiart { text, json };

struct Ziehungsdaten {
    QList<Ziehung> ziehungen;
    Dateiart art = Dateiart::text;
    // The first problems, in the order of the lines; problemzahl counts all of them.
    QList<Zeilenproblem> probleme;
    qsizetype problemzahl = 0;
    // Lines that repeat a draw of an earlier line: it counts once. The first of them, and
    // how many there were.
    QList<Zeilenproblem> wiederholungen;
    qsizetype wiederholungszahl = 0;
    // The first line was a header and was passed over.
    bool kopfzeile = false;
    // Set when the whole file is refused (no text, or no draw in it); ziehungen is empty then.
    QString fehler;
};

// At most this many problems are kept; the rest are only counted.
inline constexpr qsizetype problemhoechstzahl = 100;
// A line longer than this is no draw: it is reported without being taken apart.
inline constexpr qsizetype zeilenhoechstlaenge = 256;
// Larger files are not read.
inline constexpr qint64 dateihoechstgroesse = 64 * 1024 * 1024;

// Reads draws from the bytes of a file: the archive's JSON ({"data": [{"date": "09.10.1955",
// "Lottozahl": [3, 12, 13, 16, 23, 41], "Superzahl": 3}, …]}, also a bare list of such entries),
// or text in UTF-8 or, after its byte order mark, UTF-16. Lines end with LF, CR LF or CR; empty
// lines do not count. Fields are separated by ";", "," or a tab, blanks around a field and
// double quotes around it do not count. A line is: a date d.m.yyyy, d.m.yy or yyyy-mm-dd, six
// distinct numbers 1..49
// in any order, then nothing, one field (the Superzahl 0..9, or empty) or two fields (the
// Zusatzzahl of draws before May 2013, ignored, and the Superzahl); empty fields after
// those are trailing separators. The first non-empty line may be a header: one that holds a
// letter and does not start with a date. Any other line that cannot be read is a problem
// and is skipped. Bytes that no text holds (NUL and the other control characters but tab,
// CR and LF) refuse the whole file, and so does a file without a single draw, and JSON that is
// broken or no list of draws.
// A day named twice: the same draw (the same numbers and Superzahl) counts once and the later
// lines are repeats; different draws on one day are a problem of each of those lines, and none
// of them counts. The draws keep the order of the file.
Ziehungsdaten ziehungenlesen(const QByteArray& inhalt);

// The same for a file by its path; a file that is missing, no regular file, unreadable or
// larger than hoechstgroesse is refused. fehler names the file.
Ziehungsdaten ziehungsdateilesen(const QString& pfad, qint64 hoechstgroesse = dateihoechstgroesse);

// A size as the messages name it: "64 MiB", "4 KiB", "100 Bytes".
QString groessentext(qint64 bytes);

// "Zeile 4: … " lines for the first problems (at most hoechstens), then how many more;
// "Eintrag 4: …" for JSON. Lines separated by CR.
QString problemtext(const Ziehungsdaten& daten, qsizetype hoechstens);
// The same for the repeated draws.
QString wiederholungstext(const Ziehungsdaten& daten, qsizetype hoechstens);

// The draws as the archive writes them, one entry a line: what reads back as the same draws.
QByteArray archivjson(const QList<Ziehung>& ziehungen);

} // namespace pruefung
