#pragma once

#include "einstellungen.h"

#include <QString>
#include <QStringList>

// Game records in the settings store: every key of the section is
// game name + "|" + field.
namespace spielliste {

inline const QString anwendung = QStringLiteral("Fortolan");
inline const QString abschnitt = QStringLiteral("Liste");
inline const QString nichtgesetzt = QStringLiteral("nicht gesetzt");

QString schluessel(const QString& spiel, const QString& feld);
// The text before the first "|"; empty when the key has none.
QString spielteil(const QString& schluessel);
// Distinct games named by the keys, in key order; keys without a game part are skipped.
QStringList spiele(const QList<einstellungen::Eintrag>& eintraege);
// Ascending by exact character codes (capitals before small letters, umlauts after "z").
void sortieren(QStringList& namen);

QString feldlesen(const QString& spiel, const QString& feld, const QString& vorgabe = nichtgesetzt);
// The stored value of a field, or nothing when the game has no such key. Unlike feldlesen
// it tells a missing key from a value that reads "nicht gesetzt".
std::optional<QString> feldgespeichert(const QString& spiel, const QString& feld);
void feldspeichern(const QString& spiel, const QString& feld, const QString& text);
void feldloeschen(const QString& spiel, const QString& feld);
// Deletes every key whose game part is exactly this name; other games keep theirs.
void spielloeschen(const QString& spiel);

} // namespace spielliste
