#include "einstellungen.h"

#include "basis/uhr.h"
#include "store/schreibsperre.h"
#include "store/sicherschreiben.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>

namespace einstellungen {

QString standardpfad() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Fortolan/Fortolan.conf");
}

Speicher::Speicher(QString pfad, QObject* eltern) : QObject(eltern), m_pfad(std::move(pfad)) {}

std::optional<inidatei::Datei> Speicher::laden() {
    const auto unlesbar = [this]() -> std::optional<inidatei::Datei> {
        if (!m_gemeldet) {
            m_gemeldet = true;
            emit lesefehler(m_pfad);
        }
        return std::nullopt;
    };
    const QFileInfo info(m_pfad);
    if (!info.exists() && !info.isSymLink()) {
        m_gemeldet = false;
        return inidatei::Datei();
    }
    QFile datei(m_pfad);
    // A folder or a device in its place is no file to read; a pipe could block for ever.
    if (!info.isFile() || info.size() > hoechstgroesse || !datei.open(QIODevice::ReadOnly))
        return unlesbar();
    const QByteArray inhalt = datei.read(hoechstgroesse + 1);
    if (datei.error() != QFileDevice::NoError || inhalt.size() > hoechstgroesse)
        return unlesbar();
    m_gemeldet = false;
    return inidatei::Datei(inhalt);
}

std::optional<QList<inidatei::Eintrag>> Speicher::abschnitt(const QString& gruppe) {
    const auto datei = laden();
    if (!datei)
        return std::nullopt;
    return datei->gruppe(gruppe);
}

bool Speicher::lesbar() {
    return laden().has_value();
}

Speicher::Schreiben Speicher::scheitern(Schreiben schreiben, qsizetype zeile, const QString& verweis) {
    m_ausgang = {schreiben, zeile, verweis};
    return schreiben;
}

namespace {

struct Neufassung {
    QByteArray vorher;
    QByteArray nachher;
    bool vollstaendig = true; // read back, the group holds exactly what the changes leave
};

Neufassung anwenden(inidatei::Datei& datei, const QString& gruppe, const QList<Aenderung>& aenderungen) {
    Neufassung n;
    n.vorher = datei.inhalt();
    // What the group must hold afterwards: what it held, with the changes.
    QMap<QString, QString> soll;
    for (const inidatei::Eintrag& e : datei.gruppe(gruppe))
        soll.insert(e.schluessel, e.wert);
    for (const Aenderung& a : aenderungen) {
        if (a.wert) {
            datei.setzen(gruppe, a.schluessel, *a.wert);
            soll.insert(a.schluessel, *a.wert);
        } else {
            datei.entfernen(gruppe, a.schluessel);
            soll.remove(a.schluessel);
        }
    }
    n.nachher = datei.inhalt();
    // A file edited by hand may hold an open quote or a line that runs on into the next: a new
    // line after it would be swallowed. Such a file is not written over.
    QMap<QString, QString> ist;
    for (const inidatei::Eintrag& e : inidatei::Datei(n.nachher).gruppe(gruppe))
        ist.insert(e.schluessel, e.wert);
    n.vollstaendig = ist == soll;
    return n;
}

// A copy that a writer makes beside the file: its name and six letters or digits. Six small
// letters are a word the user chose ("backup"), not the random part, which mixes cases.
bool istrest(const QString& name, const QString& datei) {
    if (name.size() != datei.size() + 7 || !name.startsWith(datei) || name.at(datei.size()) != u'.')
        return false;
    bool klein = true;
    for (const QChar c : QStringView(name).sliced(datei.size() + 1)) {
        const bool k = c >= u'a' && c <= u'z';
        if (!(k || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
        klein = klein && k;
    }
    return !klein;
}

QStringList restesuchen(const QStringList& dateien) {
    QStringList reste;
    for (const QString& datei : dateien) {
        const QFileInfo info(datei);
        const QDir ordner(info.absolutePath());
        // Links, pipes and devices are left alone: a copy of ours is a plain file.
        const QStringList namen = ordner.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
        for (const QString& name : namen) {
            if (istrest(name, info.fileName()))
                reste.append(ordner.filePath(name));
        }
    }
    return reste;
}

} // namespace

Speicher::Schreiben Speicher::aendern(const QString& gruppe, const QList<Aenderung>& aenderungen) {
    m_ausgang = {};
    // A first look without the lock: nothing to change is nothing to lock or write (and no
    // failure on a full disk or in a read-only folder).
    {
        auto datei = laden();
        if (!datei)
            return scheitern(Schreiben::unlesbar);
        const Neufassung n = anwenden(*datei, gruppe, aenderungen);
        if (n.nachher == n.vorher)
            return Schreiben::gespeichert;
    }
    if (!sicherschreiben::ordneranlegen(QFileInfo(m_pfad).absolutePath()))
        return scheitern(Schreiben::nichtgeschrieben);
    const Schreibsperre sperre = Schreibsperre::nehmen(sperrpfad(), sperrwartezeit, Uhr::instanz());
    if (sperre.stand() == Schreibsperre::Stand::belegt)
        return scheitern(Schreiben::belegt);
    if (!sperre.gehalten()) {
        // None there and none to be made is the folder's fault; one there that does not open is
        // the lock file's own.
        const QFileInfo sperrdatei(sperrpfad());
        if (sperrdatei.isSymLink())
            return scheitern(Schreiben::sperrefehlt, 0, sperrpfad());
        if (sperrdatei.exists())
            return scheitern(Schreiben::sperrefehlt);
        return scheitern(Schreiben::nichtgeschrieben);
    }
    // Read anew under the lock: what another writer stored meanwhile stays.
    auto datei = laden();
    if (!datei)
        return scheitern(Schreiben::unlesbar);
    // A link that is not followed is the first thing to tell: no line mended would change it.
    if (const sicherschreiben::Ziel ziel = sicherschreiben::zielfinden(m_pfad); ziel.pfad.isEmpty())
        return scheitern(Schreiben::fremderverweis, 0, ziel.fremderverweis);
    const Neufassung n = anwenden(*datei, gruppe, aenderungen);
    if (!n.vollstaendig) {
        const qsizetype zeile = inidatei::ersteoffenezeile(n.vorher);
        return scheitern(zeile > 0 ? Schreiben::zeilenfehler : Schreiben::nichtgeschrieben, zeile);
    }
    if (n.nachher == n.vorher)
        return Schreiben::gespeichert;
    const sicherschreiben::Ersetzung ersetzung = sicherschreiben::ersetzen(m_pfad, n.nachher);
    if (ersetzung.art == sicherschreiben::Ersetzung::Art::fremderverweis)
        return scheitern(Schreiben::fremderverweis, 0, ersetzung.verweis);
    if (ersetzung.art == sicherschreiben::Ersetzung::Art::fremderbesitzer)
        return scheitern(Schreiben::fremderbesitzer);
    if (!ersetzung)
        return scheitern(Schreiben::nichtgeschrieben);
    return Schreiben::gespeichert;
}

void Speicher::resteentfernen() {
    QStringList dateien{m_pfad};
    // Through a link the copies lie beside the file it leads to.
    const sicherschreiben::Ziel ziel = sicherschreiben::zielfinden(m_pfad);
    if (!ziel.pfad.isEmpty() && ziel.pfad != QFileInfo(m_pfad).absoluteFilePath())
        dateien.append(ziel.pfad);
    if (restesuchen(dateien).isEmpty())
        return;
    // Every writer holds the lock while its copy exists: with the lock in hand, any copy is one
    // that no one will finish.
    const Schreibsperre sperre = Schreibsperre::versuchen(sperrpfad());
    if (!sperre.gehalten())
        return;
    // A copy that cannot be removed only takes room; the next start tries again.
    for (const QString& rest : restesuchen(dateien))
        QFile::remove(rest);
}

} // namespace einstellungen
