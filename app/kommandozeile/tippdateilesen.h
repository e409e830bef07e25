#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <optional>

// Reading a tip file by its path, for the command line: the lines the tip display would
// show, without touching any game's folder.
namespace reihenprogramm {

// One decoded line.
struct Dateireihe {
    // The decoded text, as the tip display shows it.
    QString text;
    // The six numbers, when the text is a Tipptext (18 characters: tens digit or blank,
    // units digit, comma, six times).
    std::optional<std::array<int, 6>> zahlen;
    // The ordinal number, when the six numbers form a row; 0 otherwise.
    qint32 ordnungsnummer = 0;
};

struct Tippdatei {
    QList<Dateireihe> reihen;
    // A German sentence when the file cannot be read or is no tip file; then reihen is empty.
    QString fehler;
};

// Reads the file as the tip display does (ziehung::tippdateilesen): the non-empty lines
// (CR, LF or CR LF), one character per byte, the first twelve decoded. A file it refuses
// comes back with the reason. Nothing is deleted.
Tippdatei tippdateilesen(const QString& pfad);

// The same rules on bytes already read (at most one byte past 1 MiB is enough to tell a file
// that is too large); pfad only names the file in the reasons.
Tippdatei tippinhaltlesen(const QByteArray& inhalt, const QString& pfad);

} // namespace reihenprogramm
