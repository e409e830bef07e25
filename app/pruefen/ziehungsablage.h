#pragma once

#include "pruefen/ziehungsdatei.h"

#include <QUrl>
#include <optional>

namespace einstellungen {
class Speicher;
}

// The draws last fetched or loaded, kept in the user's cache folder so the next start has them,
// and where they are fetched from. Nothing here reaches the network.
namespace ziehungsablage {

// The source a fresh settings file names, and its key in the group "Produkt".
inline const QString quellenschluessel = QStringLiteral("Ziehungsquelle");
inline const QString quellenvorgabe =
    QStringLiteral("https://johannesfriedrich.github.io/LottoNumberArchive/Lottonumbers_complete.json");
// How long the source may keep silent, in seconds; a setting so tests need not wait 30 s.
inline const QString zeitlimitschluessel = QStringLiteral("Ziehungszeitlimit");
inline constexpr int zeitlimitvorgabe = 30;

// $XDG_CACHE_HOME/Fortolan/ziehungen.json (~/.cache when unset).
QString pfad();

// The kept file holds whatever draws a file or the archive brings, so that the next start reads
// what was kept: at most one draw a day (a repeat counts once) of the years 1000 to 9999 that the
// readers take, as archivjson writes them, is at most 257 MiB. A larger kept file is none that
// was written here, and is not read.
inline constexpr qint64 ablagehoechstgroesse = qint64{260} * 1024 * 1024;

// The kept draws; nullopt when none are kept. A kept file that cannot be read or is larger than
// hoechstgroesse is told in fehler and stays as it is.
std::optional<pruefung::Ziehungsdaten> lesen(qint64 hoechstgroesse = ablagehoechstgroesse);

// Keeps the draws, written whole or not at all; the reason in German when it failed, also when
// the file would be larger than hoechstgroesse. The kept file then stays as it was.
std::optional<QString> schreiben(const QList<pruefung::Ziehung>& ziehungen,
                                 qint64 hoechstgroesse = ablagehoechstgroesse);

// The source as the settings name it: only https, and http only to this machine (for tests).
struct Quelle {
    QUrl url;
    int zeitlimit = zeitlimitvorgabe;
    QString fehler;
};
Quelle quelle(einstellungen::Speicher& speicher);
// The same rule for an address alone.
QString quellepruefen(const QUrl& url);

// What a fetch brought, judged against the kept draws: the archive's JSON with at least as many
// draws as are kept. fehler when it is not to be kept.
pruefung::Ziehungsdaten abrufpruefen(const QByteArray& inhalt,
                                     const std::optional<pruefung::Ziehungsdaten>& alt);

// "5031 Ziehungen vom 09.10.1955 bis 22.07.2026".
QString umfang(const QList<pruefung::Ziehung>& ziehungen);

} // namespace ziehungsablage
