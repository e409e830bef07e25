/*
 * Turns game names into folders directly under the data path and creates, empties, removes or
 * reads them. The lotto functions take that path from the shared datenpfad, which must be set
 * first: while it is empty they touch nothing on disk. Creating and emptying by name both go
 * through spielordnervorhanden. zeilenlesen returns nothing and leaves its result in the shared
 * zeilen and abbruch.
 */
#include "datenordner.h"

#include "lotto.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace datenordner {

QString standardpfad() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Fortolan/"_s;
}

bool spielnamegueltig(const QString& name) {
    if (name.isEmpty() || name == u"."_s || name == u".."_s)
        return false;
    // "|" is refused because it separates game and field in a settings key: "A|B" would be read
    // back as game "A".
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u'|' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// Counts encoded bytes, not characters: in UTF-8 an "ü" takes two, so 128 of them make 256 and are
// too long.
bool spielnamezulang(const QString& name) {
    return QFile::encodeName(name).size() > namenshoechstlaenge;
}

std::optional<QString> spielordner(const QString& datenpfad, const QString& name) {
    if (datenpfad.isEmpty() || !spielnamegueltig(name))
        return std::nullopt;
    // Plain joining works because the data path ends in a slash: "/data/" and "Anna" give
    // "/data/Anna".
    return datenpfad + name;
}

bool spielordnervorhanden(const QString& datenpfad, const QString& name) {
    const auto ordner = spielordner(datenpfad, name);
    if (!ordner)
        return false;
    const QFileInfo info(*ordner);
    // isDir follows links, so without the second test a link would pass and verzlöschen would
    // empty a folder elsewhere.
    return info.isDir() && !info.isSymLink();
}

Anlage spielordneranlegen(const QString& datenpfad, const QString& name) {
    if (spielordnervorhanden(datenpfad, name))
        return Anlage::vorhanden;
    if (!spielordner(datenpfad, name) || !QFileInfo(datenpfad).isDir())
        return Anlage::unmoeglich;
    // mkdir makes one level only and fails when a file or link already has the name, which then
    // counts as unmoeglich.
    return QDir(datenpfad).mkdir(name) ? Anlage::angelegt : Anlage::unmoeglich;
}

int dateienloeschen(const QString& ordner) {
    const QDir dir(ordner);
    if (!dir.exists())
        return 0;
    int ordnerzahl = 0;
    // Hidden and System add dot files, broken links and special files, which would otherwise be
    // missed and keep the folder from being removed later.
    const auto eintraege =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& eintrag : eintraege) {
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

} // namespace datenordner

namespace lotto {

int verzlöschen(const QString& art, const QString& spieltext) {
    // Typed text that names no game folder must not reach anything on disk.
    if (!datenordner::spielordnervorhanden(datenpfad, spieltext))
        return 0;
    const int ordnerzahl = datenordner::dateienloeschen(datenpfad + spieltext);
    // rmdir takes only an empty folder, so one that still holds a subfolder or a file stays.
    if (art == u"teilnehmer"_s)
        QDir(datenpfad).rmdir(spieltext);
    return ordnerzahl;
}

bool dateiöffnen(const QString& pfad, const QString& modus, QFile& kanal, Uhr& uhr) {
    // Before the data path is known the log would land in the current folder.
    if (datenpfad.isEmpty())
        return false;
    QFile protokoll(datenpfad + u"fehler.txt"_s);
    if (!protokoll.open(QIODevice::Append))
        return false;

    QIODevice::OpenMode art = QIODevice::ReadOnly;
    if (modus == u"append"_s)
        art = QIODevice::Append;
    else if (modus == u"output"_s)
        art = QIODevice::WriteOnly | QIODevice::Truncate;

    bool offen = false;
    // The first try runs at once and each later one waits 0.1 s, so ten failures cost about 0.9 s
    // in pauses.
    for (qint32 versuch = 1; !offen && versuch <= datenordner::oeffnungsversuche; ++versuch) {
        if (versuch > 1)
            uhr.pause(datenordner::oeffnungspause);
        // kanal belongs to the caller and may still be open, while setFileName needs a closed
        // file.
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

void zeilenlesen(const QString& dateiname) {
    // Set before anything can fail, so zeilen has at least one entry on every way out.
    zeilen = QStringList{QString()};
    const auto ordner = datenordner::spielordner(datenpfad, spielname);
    // Without a game folder this is only "/" and the file name; the test of ordner below comes
    // first, so it is not opened.
    QString pfad = ordner.value_or(QString()) + u'/' + dateiname;
    pfad.replace(u"//"_s, u"/"_s);

    QFile kanal(pfad);
    if (!ordner || !kanal.open(QIODevice::ReadOnly)) {
        if (ordner)
            datenordner::dateienloeschen(*ordner);
        abbruch = true;
        return;
    }
    // Bounded, so a hand-made file of one enormous line cannot exhaust memory.
    const QByteArray inhalt = kanal.read(zeilenlesengrenze);
    // A failed read can look like an empty file, so the error decides. It is asked before close,
    // which can clear it.
    const bool gelesen = kanal.error() == QFileDevice::NoError;
    kanal.close();
    if (!gelesen) {
        datenordner::dateienloeschen(*ordner);
        abbruch = true;
        return;
    }

    zeilen = zeilenteilen(inhalt);
    if (zeilen.isEmpty())
        zeilen.append(QString());
}

// Example: "a", CR LF, CR LF, "b" gives "a" and "b". The empty stretch between the two line ends
// is dropped and does not count towards the limit.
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

} // namespace lotto
