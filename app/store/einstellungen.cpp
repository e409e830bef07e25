/*
 * Reads, writes, deletes and lists text values through a QSettings object that each call opens for
 * itself and releases on return. All calls go through oeffnen, which fixes the file and the
 * section. The two writing functions sync before they return, so a caller has nothing to flush.
 */
#include "einstellungen.h"

#include <QSettings>
#include <memory>

namespace einstellungen {

namespace {

// The organisation and the application share the name, so Fortolan's file is
// Fortolan/Fortolan.conf in the user's configuration folder (the native format
// here is an INI file).
std::unique_ptr<QSettings> oeffnen(const QString& anwendung, const QString& abschnitt) {
    auto s = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, anwendung, anwendung);
    // Keys are relative to the section from here on: callers pass "Anna|Stamm", not
    // "Liste/Anna|Stamm".
    s->beginGroup(abschnitt);
    return s;
}

} // namespace

QString lesen(const QString& anwendung, const QString& abschnitt, const QString& schluessel,
              const QString& vorgabe) {
    const auto s = oeffnen(anwendung, abschnitt);
    return s->value(schluessel, vorgabe).toString();
}

std::optional<QString> lesenfalls(const QString& anwendung, const QString& abschnitt,
                                  const QString& schluessel) {
    const auto s = oeffnen(anwendung, abschnitt);
    // A key stored with empty text still exists and yields an empty string, not nullopt.
    if (!s->contains(schluessel))
        return std::nullopt;
    return s->value(schluessel).toString();
}

void speichern(const QString& anwendung, const QString& abschnitt, const QString& schluessel,
               const QString& text) {
    const auto s = oeffnen(anwendung, abschnitt);
    s->setValue(schluessel, text);
    s->sync();
}

bool loeschen(const QString& anwendung, const QString& abschnitt, const QString& schluessel) {
    const auto s = oeffnen(anwendung, abschnitt);
    if (!s->contains(schluessel))
        return false;
    s->remove(schluessel);
    s->sync();
    return true;
}

QList<Eintrag> abschnittlesen(const QString& anwendung, const QString& abschnitt) {
    const auto s = oeffnen(anwendung, abschnitt);
    QList<Eintrag> paare;
    // The pairs are copied out, so a caller may delete keys while walking the list, as
    // spielliste::spielloeschen does.
    const QStringList schluessel = s->childKeys();
    for (const QString& k : schluessel)
        paare.append({k, s->value(k).toString()});
    return paare;
}

} // namespace einstellungen
