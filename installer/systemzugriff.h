#pragma once

#include <QString>

namespace icon {

enum class Kopierergebnis { erfolg, nichtgefunden, geoeffnet, schreibgeschuetzt, fehlgeschlagen };
// Which end of a copy an error came from: the same error means something else at each.
enum class Kopierseite { quelle, ziel };

// What an error number of a failed copy means for the user.
Kopierergebnis fehlerergebnis(int fehlernummer, Kopierseite seite);

// Copies a regular file over zielpfad through a temporary file in the target folder that is
// renamed into place, so an interrupted copy never leaves a broken file behind. The file keeps
// its permission bits. A source that is a link, a folder or anything but a regular file counts
// as not found.
Kopierergebnis dateiersetzen(const QString& quellpfad, const QString& zielpfad);

// A running Fortolan holds its single-instance lock.
bool fortolanlaeuft();

// Everything the installer asks of the system, in one place so tests can stand in for any of it.
class Systemzugriff {
public:
    virtual ~Systemzugriff() = default;

    // The kernel's name for itself, as uname gives it ("Linux").
    virtual QString systemname();
    // The folder fortoset was started from, without a trailing separator.
    virtual QString eigenerordner();
    // Copies one file into place; the program file is not replaced while Fortolan runs.
    virtual Kopierergebnis kopieren(const QString& quellpfad, const QString& zielpfad);
    // A Qt library by its base name ("Qt6Svg") can be loaded.
    virtual bool bibliothekladbar(const QString& name);
    // The font database knows this family.
    virtual bool schriftvorhanden(const QString& familie);
    // Starts a program without waiting for it; false when it could not be started.
    virtual bool starten(const QString& programm);
    // Removes a file or a link (not what it points to); false when it could not be removed.
    virtual bool entfernen(const QString& pfad);

    static Systemzugriff& instanz();
    // Null puts the real system back.
    static void setzeinstanz(Systemzugriff* zugriff);
};

} // namespace icon
