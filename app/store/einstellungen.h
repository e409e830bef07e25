#pragma once

#include "store/inidatei.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

// Fortolan's settings file: the game records in the group "Liste" and the product's
// settings in "Produkt". Every operation reads the file afresh, so nothing that failed
// to reach the disk is ever read back as if stored.
namespace einstellungen {

// Fortolan/Fortolan.conf in the user's configuration folder (under $XDG_CONFIG_HOME when set),
// where QSettings keeps the organisation and application "Fortolan".
QString standardpfad();

// A file larger than this is no settings file of ours; it counts as unreadable.
inline constexpr qint64 hoechstgroesse = 16 << 20;

// One key to set, or to remove when wert is empty.
struct Aenderung {
    QString schluessel;
    std::optional<QString> wert;
};

class Speicher : public QObject {
    Q_OBJECT
public:
    explicit Speicher(QString pfad = standardpfad(), QObject* eltern = nullptr);

    const QString& pfad() const { return m_pfad; }

    // The file as it stands; a missing file is an empty one. Nothing when the file is
    // there but cannot be read (a folder, no permission, a read error).
    std::optional<inidatei::Datei> laden();
    // The keys of one group as saved, in file order; nothing when the file cannot be read.
    std::optional<QList<inidatei::Eintrag>> abschnitt(const QString& gruppe);
    // True when the file can be read (or is not there yet).
    bool lesbar();

    enum class Schreiben {
        gespeichert,     // every change is on disk
        unlesbar,        // the file cannot be read, so it is not overwritten (lesefehler told so)
        nichtgeschrieben // the new file could not be written (full disk, read-only folder), or a file
                         // broken by hand could not hold the change
    };
    // Applies every change in one write: the file holds all of them afterwards, or none.
    // Unless gespeichert, the file on disk is as it was.
    Schreiben aendern(const QString& gruppe, const QList<Aenderung>& aenderungen);

    // The next read that fails is told again (lesefehler), though it was told already: an action
    // of the user's that needs the file says so before it starts, so it never fails without a word.
    void erneutmelden() { m_gemeldet = false; }

signals:
    // The file is there but cannot be read: told once, and again only after it could be read
    // meanwhile or erneutmelden asked for it.
    void lesefehler(const QString& pfad);

private:
    QString m_pfad;
    bool m_gemeldet = false;
};

} // namespace einstellungen
