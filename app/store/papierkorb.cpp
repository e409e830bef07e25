#include "papierkorb.h"

#include "store/datenordner.h"
#include "store/sicherschreiben.h"
#include "store/spielliste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace papierkorb {

namespace {

// The trash keeps a note beside its "files" folder: info/<name>.trashinfo.
QString notiz(const QString& ablage) {
    const QFileInfo ort(ablage);
    return ort.dir().absolutePath() + u"/../info/"_s + ort.fileName() + u".trashinfo"_s;
}

bool umbenennen(const QString& von, const QString& nach) {
    return std::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) == 0;
}

// A trash of the freedesktop rules: the user's own in the data home, or that of the drive's top
// folder (.Trash-<uid>, .Trash/<uid>).
bool echterkorb(const QString& ablage) {
    const QDir dateien = QFileInfo(ablage).absoluteDir();
    if (dateien.dirName() != u"files"_s)
        return false;
    const QString korb = QFileInfo(dateien.absolutePath()).absolutePath();
    const QString name = QFileInfo(korb).fileName();
    const QString nutzer = QString::number(::getuid());
    return korb == QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                       .absoluteFilePath(u"Trash"_s) ||
           name == u".Trash-"_s + nutzer ||
           (name == nutzer && QFileInfo(QFileInfo(korb).absolutePath()).fileName() == u".Trash"_s);
}

QString heimkorb() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .absoluteFilePath(u"Trash"_s);
}

dev_t geraet(const QString& pfad) {
    struct stat info {};
    return ::stat(QFile::encodeName(pfad).constData(), &info) == 0 ? info.st_dev : dev_t(-1);
}

// Moves a folder into the trash. The user's own trash is made first (given to the owner of the
// data home, also when root runs with the user's paths): where Qt finds no trash at all it would
// take the current folder for one. Empty, or why not.
QString inkorb(const QString& ordner, QString& ablage) {
    const QString korb = heimkorb();
    const bool neu = !QFileInfo::exists(korb);
    if (!sicherschreiben::ordneranlegen(korb + u"/files"_s) ||
        !sicherschreiben::ordneranlegen(korb + u"/info"_s))
        return u"Der Papierkorb „%1“ lässt sich nicht anlegen."_s.arg(korb);
    // A trash is its owner's alone.
    if (neu)
        QFile::setPermissions(korb, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QString ziel;
    if (!QFile::moveToTrash(ordner, &ziel)) {
        if (geraet(ordner) != geraet(korb))
            return u"Er liegt auf einem anderen Laufwerk als der Papierkorb „%1“, und auf seinem Laufwerk "
                   u"gibt es "
                   u"keinen Papierkorb, den Fortolan benutzen darf."_s.arg(korb);
        return u"Der Papierkorb „%1“ nimmt ihn nicht an."_s.arg(korb);
    }
    if (!echterkorb(ziel)) {
        // Never left anywhere but in a trash or at its place.
        QFile::remove(notiz(ziel));
        if (!umbenennen(ziel, ordner))
            return u"Er liegt jetzt in „%1“."_s.arg(ziel);
        return u"Es gibt keinen Papierkorb für ihn."_s;
    }
    // The trash's note belongs to the trash's owner, as everything in it.
    const QString notizpfad = notiz(ziel);
    const int fd = ::open(QFile::encodeName(notizpfad).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        sicherschreiben::ordnerbesitzergeben(fd, QFileInfo(notizpfad).absolutePath());
        ::close(fd);
    }
    ablage = ziel;
    return QString();
}

} // namespace

QByteArray satztext(const QList<inidatei::Eintrag>& satz) {
    inidatei::Datei datei;
    for (const inidatei::Eintrag& e : satz)
        datei.setzen(spielliste::abschnitt, e.schluessel, e.wert);
    return datei.inhalt();
}

Weglegen weglegen(const QString& datenpfad, const QString& spiel, const QList<inidatei::Eintrag>& satz) {
    Weglegen ergebnis;
    const auto ordner = datenordner::spielordner(datenpfad, spiel);
    // A name typed into the settings file by hand that no folder can have: only its keys go, and
    // the run keeps them to bring back.
    if (!ordner || datenordner::spielnamezulang(spiel)) {
        ergebnis.weggelegt = Weggelegt{spiel, QString(), satz};
        return ergebnis;
    }
    const QFileInfo info(*ordner);
    if (info.isSymLink() || (info.exists() && !info.isDir())) {
        ergebnis.fehler = u"„%1“ ist kein Ordner des Spiels."_s.arg(*ordner);
        return ergebnis;
    }
    bool angelegt = false;
    if (!info.exists()) {
        int fehler = 0;
        const datenordner::Anlage anlage = datenordner::spielordneranlegen(datenpfad, spiel, &fehler);
        if (anlage != datenordner::Anlage::angelegt && anlage != datenordner::Anlage::vorhanden) {
            ergebnis.fehler = u"Sein Ordner „%1“ fehlt und lässt sich nicht anlegen."_s.arg(*ordner);
            return ergebnis;
        }
        angelegt = anlage == datenordner::Anlage::angelegt;
    }
    const QString datei = *ordner + u'/' + satzdatei;
    if (!sicherschreiben::ersetzen(datei, satztext(satz))) {
        if (angelegt)
            QDir(datenpfad).rmdir(spiel);
        ergebnis.fehler = u"In seinem Ordner „%1“ lässt sich nichts schreiben."_s.arg(*ordner);
        return ergebnis;
    }
    QString ablage;
    if (const QString grund = inkorb(*ordner, ablage); !grund.isEmpty()) {
        QFile::remove(datei);
        if (angelegt)
            QDir(datenpfad).rmdir(spiel);
        ergebnis.fehler =
            u"Sein Ordner „%1“ lässt sich nicht in den Papierkorb verschieben. "_s.arg(*ordner) + grund;
        return ergebnis;
    }
    ergebnis.weggelegt = Weggelegt{spiel, ablage, satz};
    return ergebnis;
}

bool impapierkorb(const Weggelegt& weggelegt) {
    const QFileInfo info(weggelegt.ablage);
    return !weggelegt.ablage.isEmpty() && info.isDir() && !info.isSymLink();
}

QString zuruecklegen(const Weggelegt& weggelegt, const QString& datenpfad) {
    if (weggelegt.ablage.isEmpty())
        return QString();
    const auto ordner = datenordner::spielordner(datenpfad, weggelegt.spiel);
    if (!ordner)
        return u"Sein Name kann keinen Ordner haben."_s;
    if (!impapierkorb(weggelegt))
        return u"Sein Ordner liegt nicht mehr im Papierkorb („%1“)."_s.arg(weggelegt.ablage);
    // rename takes the place of an empty folder of the same name, never of one with files.
    if (!umbenennen(weggelegt.ablage, *ordner)) {
        const int fehler = errno;
        if (fehler == ENOTEMPTY || fehler == EEXIST || fehler == ENOTDIR)
            return u"Im Datenordner steht schon „%1“."_s.arg(*ordner);
        return u"Sein Ordner lässt sich nicht aus dem Papierkorb zurückholen. %1"_s.arg(
            datenordner::anlagegrund(fehler, datenpfad));
    }
    return QString();
}

bool wiederweglegen(Weggelegt& weggelegt, const QString& datenpfad) {
    if (weggelegt.ablage.isEmpty())
        return true;
    const auto ordner = datenordner::spielordner(datenpfad, weggelegt.spiel);
    QString ablage;
    const bool genommen = ordner && inkorb(*ordner, ablage).isEmpty();
    // The note of the old place goes either way: the folder is no longer there.
    QFile::remove(notiz(weggelegt.ablage));
    weggelegt.ablage = genommen ? ablage : QString();
    return genommen;
}

void aufraeumen(const Weggelegt& weggelegt, const QString& datenpfad) {
    if (const auto ordner = datenordner::spielordner(datenpfad, weggelegt.spiel))
        QFile::remove(*ordner + u'/' + satzdatei);
    if (!weggelegt.ablage.isEmpty())
        QFile::remove(notiz(weggelegt.ablage));
}

} // namespace papierkorb
