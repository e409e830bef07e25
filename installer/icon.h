#pragma once

#include <QString>
#include <QStringList>

// fortoset: puts Fortolan, fortolan-reihen, the menu entry and the icon into the user's home, prepares the
// data folder and starts Fortolan. It has no window; it talks only through message boxes.
namespace icon {

// The files of the bundle, beside fortoset.
inline const QString programmdatei = QStringLiteral("Fortolan");
inline const QString reihendatei = QStringLiteral("fortolan-reihen");
inline const QString eintragsdatei = QStringLiteral("de.fortolan.fortolan.desktop");
inline const QString symboldatei = QStringLiteral("fortolan.svg");
// The name under which earlier versions put the menu entry into the group.
inline const QString alteeintragsdatei = QStringLiteral("Fortolan.desktop");

// The title of the installer's own boxes.
inline const QString installertitel = QStringLiteral("Fortolan-Installation");

// What one run has found and done so far; each run has its own.
struct Lauf {
    bool installiertok = true; // every copy so far succeeded; Fortolan is started only then
    QString gruppenname;       // the group folder inside the applications folder
    QString zielordner;        // the folder of the program file, no trailing separator
    QString programmordner;    // the user's applications folder ending in "/", or empty
    bool gruppevorhanden = false;
};

// The run, from top to bottom; what it found and did, installiertok telling whether it all succeeded.
Lauf installiere();
// Copies the menu entry from the own folder into the group folder.
void verknuepfungkopieren(Lauf& lauf);
// Removes the entry an earlier version put into the group folder under the old name; a failure
// is shown in a message box and leaves installiertok as it is.
void alteverknuepfungentfernen(const Lauf& lauf);
// Copies one file from quelle to ziel (folders without trailing separator) and reports a failure
// in a message box; any failure sets the run's installiertok to false.
void dateikopieren(Lauf& lauf, const QString& quelle, const QString& ziel, const QString& datei);
// The Debian packages of what Fortolan needs beyond fortoset's own libraries and cannot load,
// each once, in a fixed order: libraries, without which it does not run, and fonts, without
// which it runs with fallback fonts.
struct Fehlendepakete {
    QStringList bibliotheken;
    QStringList schriften;
};
Fehlendepakete fehlendepakete();

// The installer runs on Linux only.
bool systemtauglich();
// Sets the run's programmordner and gruppevorhanden, looking for its gruppenname.
void gruppesuchen(Lauf& lauf);
// The user's applications folder of the desktop menu with a trailing "/", or empty
// when neither a home nor a data home is known.
QString programmordnerlesen();
// The text before its first NUL character.
QString nullabschneiden(const QString& text);
// Ends a folder path with "/" (after removing trailing blanks) unless it ends with one.
void trennerergaenzen(QString& text);
// Creates every missing folder along an absolute path. True when the whole path is a folder
// at the end; the process's current folder is not changed.
bool verzeichnisanlegen(const QString& pfad);

// Where the run puts things, from the environment; empty when no home is known.
QString programmzielordner();
QString datenordner();
QString symbolordner();

} // namespace icon
