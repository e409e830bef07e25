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

enum class Anlage { vorhanden, angelegt, unmoeglich };
// Creates one folder directly inside the data folder; never creates the data folder itself.
Anlage spielordneranlegen(const QString& datenpfad, const QString& name);

// Deletes the files directly inside a folder, stopping at the first that will not go.
// Returns how many folders were found and left in place.
int dateienloeschen(const QString& ordner);

// Retries before dateiöffnen gives up, and the pause between them in seconds.
inline constexpr int oeffnungsversuche = 10;
inline constexpr double oeffnungspause = 0.1;

} // namespace datenordner

namespace lotto {

// Empties the folder of the game named by spieltext; with "teilnehmer" removes it as well.
// Returns how many folders were found inside and left there (each gets a message).
int verzlöschen(const QString& art, const QString& spieltext);

// Opens pfad on kanal after the caller's own attempt failed, logging each attempt
// to fehler.txt. mode "append", "output", anything else reads.
// False when the file did not open within the bounded attempts or the log could not be opened.
bool dateiöffnen(const QString& pfad, const QString& modus, QFile& kanal, Uhr& uhr = Uhr::instanz());

// Reads the non-empty lines of a file of the current game into zeilen, at most 100
// and at most zeilenlesengrenze bytes of the file. On failure deletes the game's
// files and sets abbruch.
void zeilenlesen(const QString& dateiname);

inline constexpr qint64 zeilenlesengrenze = 1 << 20;
inline constexpr int zeilenhoechstzahl = 100;

// The non-empty lines of a file's bytes as zeilenlesen keeps them: lines end at CR, LF
// or CR LF, each byte is one character (Latin-1), at most zeilenhoechstzahl lines.
// Reads nothing and deletes nothing, so readers outside a game can share it.
QStringList zeilenteilen(const QByteArray& inhalt);

} // namespace lotto
