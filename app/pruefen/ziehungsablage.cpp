/*
 * Keeps the draws as one JSON file in the user's cache folder and settles which source new ones
 * may come from. lesen and schreiben share the path, and each takes a size limit. quelle takes
 * address and time limit from the settings and has quellepruefen judge the address. abrufpruefen
 * judges fetched contents against the kept ones but saves nothing; that takes a separate call to
 * schreiben. Faults come back as texts for the user.
 */
#include "ziehungsablage.h"

#include "store/einstellungen.h"
#include "store/sicherschreiben.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace ziehungsablage {

QString pfad() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           u"/Fortolan/ziehungen.json"_s;
}

namespace {

// The days of the years 1000 to 9999, and the longest entry archivjson writes for one of them:
// ",\n{"id":3287182,"date":"31.12.9999","Lottozahl":[10,11,12,13,14,15],"Superzahl":9}", besides
// the 13 bytes around the list.
constexpr qint64 lesbaretage = 3287182;
constexpr qint64 laengstereintrag = 82;
// Comes to 269548937 bytes for one draw on each of these days; a lower ablagehoechstgroesse stops
// the build.
static_assert(lesbaretage * laengstereintrag + 13 <= ablagehoechstgroesse);

} // namespace

// No file gives nullopt, which is no fault; a file that cannot be read gives data with fehler set.
std::optional<pruefung::Ziehungsdaten> lesen(qint64 hoechstgroesse) {
    const QString datei = pfad();
    if (!QFileInfo::exists(datei))
        return std::nullopt;
    pruefung::Ziehungsdaten d = pruefung::ziehungsdateilesen(datei, hoechstgroesse);
    if (!d.fehler.isEmpty())
        d.fehler = u"Die aufbewahrten Ziehungen lassen sich nicht laden. "_s + d.fehler;
    return d;
}

// Returns nullopt on success and the fault's text otherwise. The size is checked before the disk
// is touched, so a refusal leaves the kept file alone.
std::optional<QString> schreiben(const QList<pruefung::Ziehung>& ziehungen, qint64 hoechstgroesse) {
    const QString datei = pfad();
    const QByteArray text = pruefung::archivjson(ziehungen);
    // Never a file that the next start would not read.
    if (text.size() > hoechstgroesse)
        return u"Die %1 Ziehungen lassen sich nicht aufbewahren: als Datei wären sie größer als %2. Die in "
               u"„%3“ aufbewahrten bleiben, wie sie waren."_s.arg(ziehungen.size())
                   .arg(pruefung::groessentext(hoechstgroesse), QDir::toNativeSeparators(datei));
    const QString ordner = QFileInfo(datei).absolutePath();
    // mkpath also succeeds when the folder exists; if it fails, nothing is written.
    if (!QDir().mkpath(ordner) || !sicherschreiben::ersetzen(datei, text))
        return u"Die Ziehungen lassen sich nicht in „%1“ aufbewahren; die dort aufbewahrten bleiben, wie sie "
               u"waren."_s.arg(QDir::toNativeSeparators(datei));
    return std::nullopt;
}

// An empty text means the address is accepted.
QString quellepruefen(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return u"Die Ziehungsquelle „%1“ ist keine Internetadresse."_s.arg(url.toString());
    if (url.scheme() == u"https"_s)
        return {};
    // Plain http only where nothing leaves the machine: the servers tests start.
    static const QRegularExpression ring(u"^(localhost|::1|127\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3})$"_s);
    // host() gives an IPv6 address without brackets, hence the plain ::1 in the pattern. The
    // anchors reject names that merely begin with localhost.
    if (url.scheme() == u"http"_s && ring.match(url.host()).hasMatch())
        return {};
    return u"Die Ziehungsquelle „%1“ ist keine https-Adresse; Ziehungen werden nur verschlüsselt geholt."_s
        .arg(url.toString());
}

Quelle quelle(einstellungen::Speicher& speicher) {
    Quelle q;
    QString adresse = quellenvorgabe;
    const auto eintraege = speicher.abschnitt(u"Produkt"_s);
    if (!eintraege) {
        q.fehler = u"Die Einstellungsdatei „%1“ lässt sich nicht lesen."_s.arg(speicher.pfad());
        // The url is still empty here, so callers must look at fehler first.
        return q;
    }
    for (const inidatei::Eintrag& e : *eintraege) {
        // A blank entry keeps the default address; of several filled ones the last wins.
        if (e.schluessel == quellenschluessel && !e.wert.trimmed().isEmpty())
            adresse = e.wert.trimmed();
        if (e.schluessel == zeitlimitschluessel) {
            bool zahl = false;
            const int sekunden = e.wert.trimmed().toInt(&zahl);
            // Anything else, such as 0, 3601 or a word, leaves zeitlimit at its preset.
            if (zahl && sekunden >= 1 && sekunden <= 3600)
                q.zeitlimit = sekunden;
        }
    }
    // StrictMode makes a malformed address invalid instead of repairing it, so quellepruefen can
    // report it.
    q.url = QUrl(adresse, QUrl::StrictMode);
    q.fehler = quellepruefen(q.url);
    return q;
}

QString umfang(const QList<pruefung::Ziehung>& ziehungen) {
    return pruefung::ziehungsumfang(ziehungen);
}

pruefung::Ziehungsdaten abrufpruefen(const QByteArray& inhalt,
                                     const std::optional<pruefung::Ziehungsdaten>& alt) {
    pruefung::Ziehungsdaten d = pruefung::ziehungenlesen(inhalt);
    if (!d.fehler.isEmpty() || d.art != pruefung::Dateiart::json) {
        const QString grund = d.fehler.isEmpty() ? u"Sie ist kein JSON."_s : d.fehler;
        // Emptied so that no draws travel along with a fault; grund had to be taken from d before.
        d = {};
        d.fehler = u"Die geholte Datei ist nicht das Archiv der Ziehungen. "_s + grund;
        return d;
    }
    // Never a longer history replaced by a shorter one: a source cut short or gone wrong.
    if (alt && alt->fehler.isEmpty() && d.ziehungen.size() < alt->ziehungen.size()) {
        // Counted before d is emptied, or the message would say 0. With 5000 kept, 4999 are
        // refused and 5000 pass, so corrections within the same number get through.
        const qsizetype neu = d.ziehungen.size();
        d = {};
        d.fehler = u"Die geholte Datei hat nur %1 Ziehungen, aufbewahrt sind %2; die aufbewahrten bleiben."_s
                       .arg(neu)
                       .arg(alt->ziehungen.size());
    }
    return d;
}

} // namespace ziehungsablage
