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
        gespeichert,      // every change is on disk
        unlesbar,         // the file cannot be read, so it is not overwritten (lesefehler told so)
        nichtgeschrieben, // the new file could not be written (full disk, read-only folder or file)
        zeilenfehler,     // a line written by hand cannot be read from letzterausgang().zeile on, and
                          // would swallow the change; the file stays as it is
        fremderverweis,   // the file is reached through a link to a file of another owner (or to
                          // none): letzterausgang().verweis; nothing is written through it
        belegt,           // another writer held the lock longer than sperrwartezeit seconds
        fremderbesitzer,  // the file belongs to another user or group, and the new one could not be
                          // given the same owner; the file stays as it is
        sperrefehlt       // something that cannot be opened lies where the lock file belongs:
                          // letzterausgang().verweis is the lock file when that is a link
    };
    // What the last aendern came to, with the line or the link it names.
    struct Ausgang {
        Schreiben schreiben = Schreiben::gespeichert;
        qsizetype zeile = 0;
        QString verweis;
    };

    // Applies every change in one write: the file holds all of them afterwards, or none.
    // Unless gespeichert, the file on disk is as it was. The file is read, changed and
    // replaced under the lock (sperrpfad), so a change of another writer meanwhile is kept.
    Schreiben aendern(const QString& gruppe, const QList<Aenderung>& aenderungen);
    const Ausgang& letzterausgang() const { return m_ausgang; }

    // The lock file beside the settings file; it stays there.
    QString sperrpfad() const { return m_pfad + QStringLiteral(".lock"); }
    // How long a store waits for the lock before it gives up.
    static constexpr double sperrwartezeit = 3.0;

    // Removes the copies beside the file that a writer killed in the middle left behind
    // (Fortolan.conf.XXXXXX, each the whole file); six small letters are a name of the user's
    // (Fortolan.conf.backup) and stay. Nothing is removed while another writer holds the lock:
    // its copy is in the making.
    void resteentfernen();

    // The next read that fails is told again (lesefehler), though it was told already: an action
    // of the user's that needs the file says so before it starts, so it never fails without a word.
    void erneutmelden() { m_gemeldet = false; }

signals:
    // The file is there but cannot be read: told once, and again only after it could be read
    // meanwhile or erneutmelden asked for it.
    void lesefehler(const QString& pfad);

private:
    Schreiben scheitern(Schreiben schreiben, qsizetype zeile = 0, const QString& verweis = {});

    QString m_pfad;
    bool m_gemeldet = false;
    Ausgang m_ausgang;
};

} // namespace einstellungen
