/*
 * Finds, creates, empties and reads the game folders inside the data folder. A game's name becomes
 * a path only through spielordner(), which refuses unusable names, and the routines that create,
 * delete or read by game name rely on that check. Reading runs from zeilenlesen() through
 * dateilesen() and inhaltlesen() to zeilenteilen(), with failures carried in the returned Gelesen.
 * No state is kept between calls; dateioeffnen() stands apart, as it takes a finished path and
 * writes a log.
 */
#include "datenordner.h"

#include "store/sicherschreiben.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace datenordner {

QString standardpfad() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Fortolan/"_s;
}

// A separator would lead into another folder, "." is the data folder itself and ".." its parent;
// deleting by name depends on these being refused.
bool spielnamegueltig(const QString& name) {
    if (name.isEmpty() || name == u"."_s || name == u".."_s)
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u'|' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// Counts bytes, not characters: in UTF-8 a name of 128 "ä" takes 256 bytes and is too long.
bool spielnamezulang(const QString& name) {
    return QFile::encodeName(name).size() > namenshoechstlaenge;
}

std::optional<QString> spielordner(const QString& datenpfad, const QString& name) {
    if (datenpfad.isEmpty() || !spielnamegueltig(name))
        return std::nullopt;
    // Plain joining, so datenpfad must end with its separator; without it the folder would lie
    // beside the data folder instead of in it.
    return datenpfad + name;
}

bool spielordnervorhanden(const QString& datenpfad, const QString& name) {
    const auto ordner = spielordner(datenpfad, name);
    if (!ordner)
        return false;
    const QFileInfo info(*ordner);
    // isDir() follows links, so a link to a folder has to be excluded separately.
    return info.isDir() && !info.isSymLink();
}

Anlage spielordneranlegen(const QString& datenpfad, const QString& name, int* fehler) {
    if (spielordnervorhanden(datenpfad, name))
        return Anlage::vorhanden;
    const auto ordner = spielordner(datenpfad, name);
    if (!ordner || !QFileInfo(datenpfad).isDir())
        return Anlage::unmoeglich;
    // The system's own call, for the reason of a refusal.
    if (::mkdir(QFile::encodeName(*ordner).constData(), 0777) == 0) {
        // Made by root with a user's paths, it is the user's, as the data folder is.
        const int fd = ::open(QFile::encodeName(*ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // The folder exists by now, so failing to open it only skips the change of owner; the
        // result is still angelegt.
        if (fd >= 0) {
            sicherschreiben::ordnerbesitzergeben(fd, datenpfad);
            ::close(fd);
        }
        return Anlage::angelegt;
    }
    // Saved at once, as later calls may overwrite errno. A file or link of that name passes the
    // check at the top and ends up here with EEXIST.
    const int grund = errno;
    if (grund == ENOENT || grund == ENOTDIR)
        return Anlage::unmoeglich;
    if (fehler)
        *fehler = grund;
    return Anlage::fehlgeschlagen;
}

QString anlagegrund(int fehler, const QString& datenpfad) {
    switch (fehler) {
    case EACCES:
    case EPERM:
        return u"Es fehlt die Berechtigung, im Ordner „%1“ zu schreiben."_s.arg(datenpfad);
    case EROFS:
        return u"Der Ordner „%1“ liegt auf einem schreibgeschützten Laufwerk."_s.arg(datenpfad);
    case ENOSPC:
    case EDQUOT:
        return u"Auf dem Laufwerk ist kein Platz mehr frei."_s;
    case EEXIST:
        return u"Dort steht schon eine Datei oder Verknüpfung dieses Namens."_s;
    case ENAMETOOLONG:
        return u"Der Name ist zu lang für einen Ordner."_s;
    default:
        return u"Das System meldet: %1 (Fehler %2)."_s.arg(QString::fromLocal8Bit(std::strerror(fehler)))
            .arg(fehler);
    }
}

int dateienloeschen(const QString& ordner) {
    const QDir dir(ordner);
    if (!dir.exists())
        return 0;
    int ordnerzahl = 0;
    // Hidden and system entries are included, since a single one left behind would keep
    // verzloeschen() from removing the folder.
    const auto eintraege =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& eintrag : eintraege) {
        // Subfolders are counted and kept; a link to a folder is treated as a file and removed.
        if (eintrag.isDir() && !eintrag.isSymLink()) {
            ++ordnerzahl;
            continue;
        }
        // A link is removed itself; what it points to is left alone.
        if (!QFile::remove(eintrag.absoluteFilePath()))
            break;
    }
    return ordnerzahl;
}

int verzloeschen(const QString& art, const QString& datenpfad, const QString& spiel) {
    // A name that is no game folder must not reach anything on disk.
    if (!spielordnervorhanden(datenpfad, spiel))
        return 0;
    const int ordnerzahl = dateienloeschen(datenpfad + spiel);
    // rmdir() removes only an empty folder, so a game folder that still holds something stays; the
    // returned count tells of subfolders.
    if (art == u"teilnehmer"_s)
        QDir(datenpfad).rmdir(spiel);
    return ordnerzahl;
}

bool dateioeffnen(const QString& datenpfad, const QString& pfad, const QString& modus, QFile& kanal,
                  Uhr& uhr) {
    // Before the data path is known the log would land in the current folder.
    if (datenpfad.isEmpty())
        return false;
    // The log is opened before the first attempt; when that fails, pfad is not tried at all.
    QFile protokoll(datenpfad + u"fehler.txt"_s);
    if (!protokoll.open(QIODevice::Append))
        return false;

    QIODevice::OpenMode art = QIODevice::ReadOnly;
    if (modus == u"append"_s)
        art = QIODevice::Append;
    else if (modus == u"output"_s)
        art = QIODevice::WriteOnly | QIODevice::Truncate;

    bool offen = false;
    // Ten attempts with a pause before each but the first: at most 9 * 0.1 = 0.9 seconds of
    // waiting. On success kanal stays open for the caller.
    for (qint32 versuch = 1; !offen && versuch <= oeffnungsversuche; ++versuch) {
        if (versuch > 1)
            uhr.pause(oeffnungspause);
        // A file name may only be set on a closed QFile, and the caller may hand over an open one.
        kanal.close();
        kanal.setFileName(pfad);
        offen = kanal.open(art);
        const QString zeile = QString::number(versuch) + u".Versuch beim Öffnen von  "_s + pfad +
                              u"Uhrzeit: "_s + uhr.uhrzeit().toString(u"hh:mm:ss"_s) + u"\r\n"_s;
        protokoll.write(zeile.toUtf8());
    }
    protokoll.close();
    return offen;
}

Gelesen dateilesen(const QString& pfad) {
    Gelesen g;
    g.pfad = pfad;
    const QFileInfo info(pfad);
    if (!info.exists()) {
        g.fehler = Lesefehler::fehlt;
        return g;
    }
    // A folder, a pipe or a device is no file to read; a pipe could also block the read for ever.
    if (!info.isFile()) {
        g.fehler = Lesefehler::keinedatei;
        return g;
    }
    QFile kanal(pfad);
    if (!kanal.open(QIODevice::ReadOnly)) {
        g.fehler = Lesefehler::unlesbar;
        return g;
    }
    // One byte more than the bound tells a file that is too large from one that just fits.
    const QByteArray inhalt = kanal.read(zeilenlesengrenze + 1);
    // An empty result can also come from an empty file, so only the error state tells a failed
    // read.
    if (kanal.error() != QFileDevice::NoError) {
        g.fehler = Lesefehler::unlesbar;
        return g;
    }
    return inhaltlesen(inhalt, pfad);
}

Gelesen inhaltlesen(const QByteArray& inhalt, const QString& pfad) {
    Gelesen g;
    g.pfad = pfad;
    // A file of exactly 1048576 bytes still passes; a larger one returns with neither inhalt nor
    // zeilen filled.
    if (inhalt.size() > zeilenlesengrenze) {
        g.fehler = Lesefehler::zugross;
        return g;
    }
    g.inhalt = inhalt;
    g.zeilen = zeilenteilen(inhalt);
    return g;
}

Gelesen zeilenlesen(const QString& datenpfad, const QString& spielname, const QString& dateiname) {
    const auto ordner = spielordner(datenpfad, spielname);
    if (!ordner) {
        Gelesen g;
        g.fehler = Lesefehler::fehlt;
        return g;
    }
    // dateiname usually brings its own "/": "/d/Spiel" and "/die12.txt" first give
    // "/d/Spiel//die12.txt", and the doubled separator is then reduced to one.
    QString pfad = *ordner + u'/' + dateiname;
    pfad.replace(u"//"_s, u"/"_s);
    return dateilesen(pfad);
}

// Only non-empty lines count towards the limit, and a last line without a line end is kept. For
// "7", CR LF, CR LF, "8" the start moves from 0 to 3 to 5, and the result is "7" and "8".
QStringList zeilenteilen(const QByteArray& inhalt) {
    QStringList gelesen;
    qsizetype anfang = 0;
    while (anfang < inhalt.size() && gelesen.size() < zeilenhoechstzahl) {
        qsizetype ende = anfang;
        while (ende < inhalt.size() && inhalt[ende] != '\r' && inhalt[ende] != '\n')
            ++ende;
        if (ende > anfang)
            gelesen.append(QString::fromLatin1(inhalt.mid(anfang, ende - anfang)));
        if (ende < inhalt.size() && inhalt[ende] == '\r' && ende + 1 < inhalt.size() &&
            inhalt[ende + 1] == '\n')
            ++ende;
        anfang = ende + 1;
    }
    return gelesen;
}

} // namespace datenordner
