#pragma once

#include "basis/uhr.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <optional>

// The data folder of Fortolan and the folders of the games in it.
namespace datenordner {

// The fixed per-user data folder, with its trailing separator.
QString standardpfad();

// A game name that can be one folder of its own directly inside the data folder
// and one settings key: not empty, not "." or "..", no "/", "\", "|" or control character.
bool spielnamegueltig(const QString& name);

// The longest folder name the file system takes, in bytes of the file name encoding.
inline constexpr int namenshoechstlaenge = 255;
// A name whose folder name would be longer than the file system allows.
bool spielnamezulang(const QString& name);

// The folder of a game, only for a valid name inside a set data folder.
std::optional<QString> spielordner(const QString& datenpfad, const QString& name);

// A game's folder that exists as a real folder (a link or a file of that name is none).
bool spielordnervorhanden(const QString& datenpfad, const QString& name);

enum class Anlage {
    vorhanden,
    angelegt,
    unmoeglich,    // the path is not found: a name no folder can have, or no data folder
    fehlgeschlagen // the system refused the folder (no permission, read-only, full, a file in the way)
};
// Creates one folder directly inside the data folder; never creates the data folder itself.
// With fehlgeschlagen, fehler (when given) holds the system's error number.
Anlage spielordneranlegen(const QString& datenpfad, const QString& name, int* fehler = nullptr);
// Why a folder could not be made, as a German sentence, from the system's error number.
QString anlagegrund(int fehler, const QString& datenpfad);

// Deletes the files directly inside a folder, stopping at the first that will not go.
// Returns how many folders were found and left in place.
int dateienloeschen(const QString& ordner);

// Retries before dateioeffnen gives up, and the pause between them in seconds.
inline constexpr int oeffnungsversuche = 10;
inline constexpr double oeffnungspause = 0.1;

// The routines the game files go through. Each takes the data path and the game it works
// on, and tells its outcome by what it returns; none of them touches the drawing's stop flag.

// Empties the folder of a game; with "teilnehmer" removes it as well. Returns how many
// folders were found inside and left there (each gets a message from the caller).
int verzloeschen(const QString& art, const QString& datenpfad, const QString& spiel);

// Opens pfad on kanal after the caller's own attempt failed, logging each attempt
// to fehler.txt in the data path. mode "append", "output", anything else reads.
// False when the file did not open within the bounded attempts or the log could not be opened.
bool dateioeffnen(const QString& datenpfad, const QString& pfad, const QString& modus, QFile& kanal,
                  Uhr& uhr = Uhr::instanz());

inline constexpr qint64 zeilenlesengrenze = 1 << 20;
inline constexpr int zeilenhoechstzahl = 100;

enum class Lesefehler {
    keiner,
    fehlt,      // there is no such file
    keinedatei, // a folder, a pipe or a device of that name
    unlesbar,   // it cannot be opened or read
    zugross,    // larger than zeilenlesengrenze
};

struct Gelesen {
    QString pfad;
    // The bytes read, when the file could be read.
    QByteArray inhalt;
    // The non-empty lines, at most zeilenhoechstzahl, one character per byte.
    QStringList zeilen;
    Lesefehler fehler = Lesefehler::keiner;
};

// Reads the non-empty lines of a file; a file larger than zeilenlesengrenze is not read.
// Nothing is ever deleted, whatever the outcome.
Gelesen dateilesen(const QString& pfad);
// The same for bytes already read (one byte past zeilenlesengrenze is enough to tell a file
// that is too large); pfad only names the file.
Gelesen inhaltlesen(const QByteArray& inhalt, const QString& pfad);
// The same for a file of the current game's folder, named with a leading "/" ("/die12.txt").
Gelesen zeilenlesen(const QString& datenpfad, const QString& spielname, const QString& dateiname);

// The non-empty lines of a file's bytes: lines end at CR, LF or CR LF, each byte is one
// character (Latin-1), at most zeilenhoechstzahl lines.
QStringList zeilenteilen(const QByteArray& inhalt);

} // namespace datenordner
