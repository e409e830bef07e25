#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// The per-user settings store: text values by application, section and key.
// Every save and delete reaches the disk at once.
namespace einstellungen {

using Eintrag = QPair<QString, QString>;

QString lesen(const QString& anwendung, const QString& abschnitt, const QString& schluessel,
              const QString& vorgabe);
// The stored text, or nothing when the key is missing.
std::optional<QString> lesenfalls(const QString& anwendung, const QString& abschnitt,
                                  const QString& schluessel);
void speichern(const QString& anwendung, const QString& abschnitt, const QString& schluessel,
               const QString& text);
// False when the key did not exist; callers go on either way.
bool loeschen(const QString& anwendung, const QString& abschnitt, const QString& schluessel);
// All pairs of a section, keys as saved; empty when the section is missing.
QList<Eintrag> abschnittlesen(const QString& anwendung, const QString& abschnitt);

} // namespace einstellungen
