#include "einstellungen.h"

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

Speicher::Schreiben Speicher::aendern(const QString& gruppe, const QList<Aenderung>& aenderungen) {
    auto datei = laden();
    if (!datei)
        return Schreiben::unlesbar;
    const QByteArray vorher = datei->inhalt();
    // What the group must hold afterwards: what it held, with the changes.
    QMap<QString, QString> soll;
    for (const inidatei::Eintrag& e : datei->gruppe(gruppe))
        soll.insert(e.schluessel, e.wert);
    for (const Aenderung& a : aenderungen) {
        if (a.wert) {
            datei->setzen(gruppe, a.schluessel, *a.wert);
            soll.insert(a.schluessel, *a.wert);
        } else {
            datei->entfernen(gruppe, a.schluessel);
            soll.remove(a.schluessel);
        }
    }
    const QByteArray nachher = datei->inhalt();
    // A file edited by hand may hold an open quote or a line that runs on into the next: a new
    // line after it would be swallowed. Such a file is not written over.
    QMap<QString, QString> ist;
    for (const inidatei::Eintrag& e : inidatei::Datei(nachher).gruppe(gruppe))
        ist.insert(e.schluessel, e.wert);
    if (ist != soll)
        return Schreiben::nichtgeschrieben;
    // Nothing to change is nothing to write (and no failure on a full disk).
    if (nachher == vorher)
        return Schreiben::gespeichert;
    if (!QDir().mkpath(QFileInfo(m_pfad).absolutePath()) || !sicherschreiben::ersetzen(m_pfad, nachher))
        return Schreiben::nichtgeschrieben;
    return Schreiben::gespeichert;
}

} // namespace einstellungen
