#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Files written whole or not at all: the new content goes into a file beside the old
// one, reaches the disk, and then takes the old file's place in one step. A full disk,
// a read-only folder or a crash leaves the old file as it was.
namespace sicherschreiben {

// Where a write to pfad lands. A symbolic link is followed only to a file with the same owner
// as the link (every link of a chain), as the kernel's protected links do: a link someone else
// laid to a file of theirs (or to none) never lets this program write there, also not as root.
struct Ziel {
    QString pfad;           // the file to replace; empty when a link is not followed
    QString fremderverweis; // else the link that is not followed
};
Ziel zielfinden(const QString& pfad);

struct Ersetzung {
    enum class Art {
        ersetzt,
        fehlgeschlagen, // a step failed (full disk, read-only folder or file)
        fremderverweis, // a link that is not followed (verweis); nothing was written
        fremderbesitzer // the old file's owner or group cannot be given to the new one (only root
                        // may give a file away): a group-writable file of another user
    };
    Art art = Art::fehlgeschlagen;
    QString verweis;
    explicit operator bool() const { return art == Art::ersetzt; }
};

// Replaces the file at pfad by inhalt. An old file keeps its owner, group and mode (when they
// cannot be kept, it is not replaced); a new one is readable by all and writable by its owner,
// who is the owner of its folder. A symbolic link stays and its target is replaced, as
// zielfinden allows; a file marked read-only is refused. Nothing is left behind on failure.
Ersetzung ersetzen(const QString& pfad, const QByteArray& inhalt);

// For a caller that opened the file beside ziel itself: writes inhalt into it, brings it
// to disk and renames it over ziel. On failure the file beside is removed.
bool abschliessen(QFile& neu, const QByteArray& inhalt, const QString& ziel);

// Makes the folder and those above it that are missing. A folder made by another user than
// the owner of the folder it is made in (root through sudo in a user's home) is given to that
// owner, so the user keeps the use of it.
bool ordneranlegen(const QString& ordner);

// A file just made in ordner through fd: given to the owner of the folder when that is
// another user than the one running. False when that failed.
bool ordnerbesitzergeben(int fd, const QString& ordner);

} // namespace sicherschreiben
