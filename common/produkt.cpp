#include "produkt.h"

#include <QSettings>
#include <QUrl>

namespace produkt {

namespace {

QString lesen(const QString& schluessel, const QString& vorgabe) {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Fortolan"),
                QStringLiteral("Fortolan"));
    s.beginGroup(gruppe);
    const QString wert = s.value(schluessel).toString().trimmed();
    return wert.isEmpty() ? vorgabe : wert;
}

} // namespace

QString webadresse() {
    const QString wert = lesen(webadresseschluessel, webadressevorgabe);
    // Only a web page may be opened from here: anything else falls back to our own.
    const QUrl url(wert, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")) ||
        url.host().isEmpty())
        return webadressevorgabe;
    return wert;
}

QString webadresseohneschema() {
    QString text = webadresse();
    const qsizetype trenner = text.indexOf(QLatin1String("://"));
    // For "https" the mark is at 5, so 8 characters go and the host comes first.
    if (trenner >= 0)
        text.remove(0, trenner + 3);
    return text;
}

QString kontaktadresse() {
    const QString wert = lesen(kontaktschluessel, kontaktvorgabe);
    // One plain address: no second recipient, no header of its own.
    const qsizetype at = wert.indexOf(QLatin1Char('@'));
    for (const QChar c : wert) {
        if (c.isSpace() || c == QLatin1Char('?') || c == QLatin1Char('&') || c == QLatin1Char(',') ||
            c == QLatin1Char(';') || c == QLatin1Char(':') || c == QLatin1Char('/'))
            return kontaktvorgabe;
    }
    // Refuses a missing "@" (-1), an empty part before it (0), a second one, and an empty part
    // after it.
    if (at <= 0 || at != wert.lastIndexOf(QLatin1Char('@')) || at == wert.size() - 1)
        return kontaktvorgabe;
    return wert;
}

QString hersteller() {
    return lesen(herstellerschluessel, herstellervorgabe);
}

} // namespace produkt

#include <QStandardPaths>

namespace produkt {

QString sperrpfad() {
    // Without a usable runtime folder Qt gives an empty path; the lock must not land in "/".
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return ordner.isEmpty() ? QString() : ordner + QStringLiteral("/Fortolan.lock");
}

} // namespace produkt
