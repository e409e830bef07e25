#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// Fortolan's settings file as text, in the INI form that QSettings reads and writes:
// [Gruppe] lines, keys with %XX escapes ("|" is %7C), values with backslash escapes and
// quotes. A file of an earlier version loads as it is, and QSettings reads what this
// writes. Lines that are not changed keep their bytes, also those this reader does not
// understand, so a rewrite never loses what the file held.
namespace inidatei {

struct Eintrag {
    QString schluessel;
    QString wert;
    bool operator==(const Eintrag&) const = default;
};

// "Oma Käthe|Stamm" as the file holds it: Oma%20K%E4the%7CStamm.
QByteArray schluesselverschluesseln(const QString& schluessel);
QString schluesselentschluesseln(QByteArrayView text);
// A text value as the file holds it, quoted where it has to be.
QByteArray wertverschluesseln(const QString& wert);
QString wertentschluesseln(QByteArrayView text);

// The 1-based number of the first line that does not end where its line ends: a quote left open
// or a backslash at the end runs it on into the lines after it (or to the end of the file), so
// a line written after it would be read as part of it. 0 when every line ends at its end, as in
// every file QSettings or this writer made.
qsizetype ersteoffenezeile(QByteArrayView inhalt);

class Datei {
public:
    Datei() = default;
    // Reads the bytes of a file; never fails: what cannot be read as a key is kept as it is.
    explicit Datei(const QByteArray& inhalt);

    // The file's bytes with the changes made since it was read.
    QByteArray inhalt() const;

    // The keys directly in a group (not in a sub-group), in file order; a key that stands
    // twice counts once, with its last value, as QSettings reads it.
    QList<Eintrag> gruppe(const QString& gruppe) const;
    std::optional<QString> wert(const QString& gruppe, const QString& schluessel) const;

    // Sets a key of a named group; a new key goes to the end of its group, a new group to the
    // end of the file.
    void setzen(const QString& gruppe, const QString& schluessel, const QString& wert);
    // Removes every line of the key; false when there was none.
    bool entfernen(const QString& gruppe, const QString& schluessel);

private:
    struct Stueck {
        enum class Art { kopf, eintrag, sonst };
        Art art = Art::sonst;
        QByteArray vorspann; // blank lines and comments before the line, with the line end before it
        QByteArray zeile;    // the line itself, without its line end
        QString gruppe;      // the group the line opens or stands in
        QString schluessel;  // of an entry, "/" for a sub-group's separator
        QString wert;
        bool entfernt = false;
    };

    qsizetype letztesindergruppe(const QString& gruppe) const;

    QList<Stueck> m_stuecke;
    QByteArray m_nachspann;
};

} // namespace inidatei
