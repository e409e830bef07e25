#pragma once

#include "basis/uhr.h"
#include "store/datenordner.h"
#include "tippreihen/reihen.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

// The tip file die12.txt of a game: twelve coded lines, each ended by CR LF.
namespace ziehung {

// Coded byte = tippversatz - digit value - position (1..18). With 126 every code
// of a Tipptext lies in 99..125 (126 - 9 - 18 and 126 - 0 - 1): printable ASCII,
// never a control character or a line end. Files written with another value
// cannot be read with this one.
inline constexpr int tippversatz = 126;
// The bytes a coded row can hold: a 9 at the last position, a blank or comma at the first.
inline constexpr int kleinstercode = tippversatz - 9 - tipptextlaenge;
inline constexpr int groesstercode = tippversatz - 0 - 1;
inline constexpr int tippzeilenzahl = 12;

// An empty row, or 18 characters of digits, blanks and commas.
bool isttipptext(const QString& text);

// One line as bytes, without its line end; empty gives empty.
QByteArray tippzeilecodieren(const QString& tipptext);

// One line as read (one character per byte): value = tippversatz - code - position;
// 0 at a position p with p mod 3 = 0 is a comma, at p mod 3 = 1 a blank; every
// other value is written in decimal, also when it is negative or has more digits.
QString tippzeiledecodieren(const QString& zeile);

// The first twelve lines, decoded; fewer when there are fewer lines.
QStringList tippzeilendecodieren(const QStringList& zeilen);

// A tip file as the tip display and the command line both read it: its non-empty lines,
// still coded. A file that is missing, no regular file, unreadable, larger than 1 MiB,
// holding a control character other than the line ends, whose first twelve lines hold
// one longer than a coded row, or without any non-empty line is refused: fehler is then
// a German sentence naming the file, and zeilen is empty. Nothing is ever deleted.
struct Tippdateiinhalt {
    QStringList zeilen;
    QString fehler;
};
Tippdateiinhalt tippdateipruefen(const datenordner::Gelesen& gelesen);
Tippdateiinhalt tippdateilesen(const QString& pfad);

QString tippdateipfad(const QString& spielordner);
// A file die12.txt in the folder (a folder of that name is none).
bool tippdateivorhanden(const QString& spielordner);

// Writes the twelve rows into die12.txt in the game's folder, whole or not at all:
// a temporary file beside it is written, flushed to disk and renamed over it.
// A failed first open goes through datenordner::dateioeffnen with its retries and log
// in the data path.
// False, with nothing left behind and any earlier file untouched, when a row is no
// Tipptext or any step fails.
bool tippdateischreiben(const QString& datenpfad, const QString& spielordner,
                        const std::array<QString, 12>& tipptexte, Uhr& uhr = Uhr::instanz());

} // namespace ziehung
