#pragma once

#include "store/einstellungen.h"
#include "store/inidatei.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// Game records in the settings file: every key of the group "Liste" is
// game name + "|" + field.
namespace spielliste {

inline const QString abschnitt = QStringLiteral("Liste");

QString schluessel(const QString& spiel, const QString& feld);
// The text before the first "|"; empty when the key has none.
QString spielteil(const QString& schluessel);
// Distinct games named by the keys, in key order; keys without a game part are skipped.
QStringList spiele(const QList<inidatei::Eintrag>& eintraege);
// Ascending by exact character codes (capitals before small letters, umlauts after "z").
void sortieren(QStringList& namen);

// The stored fields of a game by field name (the part behind the "|").
using Satz = QMap<QString, QString>;
Satz satz(const QList<inidatei::Eintrag>& eintraege, const QString& spiel);

// The last digit of the game's ticket number, kept for the comparison with draws; no part of the
// personal data.
inline const QString endzifferfeld = QStringLiteral("Endziffer");

// Two records hold the same personal data: every field but "Stamm", "erstelldat" and
// "Endziffer" is alike.
bool gleichedaten(const Satz& a, const Satz& b);

// The changes that remove every key whose game part is exactly this name; other games
// keep theirs, also those whose name begins with the same letters.
QList<einstellungen::Aenderung> loeschaenderungen(const QList<inidatei::Eintrag>& eintraege,
                                                  const QString& spiel);

// The games of the file, sorted; nothing when it cannot be read.
std::optional<QStringList> spielelesen(einstellungen::Speicher& speicher);
// A game's stored fields; nothing when the file cannot be read.
std::optional<Satz> satzlesen(einstellungen::Speicher& speicher, const QString& spiel);
// One key of a game in one write.
einstellungen::Speicher::Schreiben feldspeichern(einstellungen::Speicher& speicher, const QString& spiel,
                                                 const QString& feld, const QString& text);

} // namespace spielliste
