#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Files written whole or not at all: the new content goes into a file beside the old
// one, reaches the disk, and then takes the old file's place in one step. A full disk,
// a read-only folder or a crash leaves the old file as it was.
namespace sicherschreiben {

// Replaces the file at pfad by inhalt; a new file gets the permissions a new file gets, an
// old one keeps its own. A symbolic link stays and its target is replaced; a file marked
// read-only is refused. False when any step failed; nothing is left behind then.
bool ersetzen(const QString& pfad, const QByteArray& inhalt);

// For a caller that opened the file beside ziel itself: writes inhalt into it, brings it
// to disk and renames it over ziel. On failure the file beside is removed.
bool abschliessen(QFile& neu, const QByteArray& inhalt, const QString& ziel);

} // namespace sicherschreiben
