/*
 * Maps game records onto flat key-value entries and back. Reads fetch the section's entries from
 * the store and pass them to pure helpers that split keys at the bar; for writes, keys and change
 * lists are built in the form the store's aendern takes. Nothing is cached here, so a read asks
 * the store anew.
 */
#include "spielliste.h"

#include <algorithm>

namespace spielliste {

QString schluessel(const QString& spiel, const QString& feld) {
    return spiel + u'|' + feld;
}

QString spielteil(const QString& schluessel) {
    // The first bar splits, so a field may contain one but a game name may not: "Anna|x|y" gives
    // "Anna".
    const qsizetype strich = schluessel.indexOf(u'|');
    return strich < 0 ? QString() : schluessel.left(strich);
}

QStringList spiele(const QList<inidatei::Eintrag>& eintraege) {
    QStringList namen;
    for (const auto& eintrag : eintraege) {
        const QString spiel = spielteil(eintrag.schluessel);
        if (!spiel.isEmpty() && !namen.contains(spiel))
            namen.append(spiel);
    }
    return namen;
}

void sortieren(QStringList& namen) {
    std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
}

Satz satz(const QList<inidatei::Eintrag>& eintraege, const QString& spiel) {
    Satz felder;
    for (const auto& eintrag : eintraege) {
        // For "Anna", mid(5) turns "Anna|Stamm" into "Stamm"; of a repeated key the last value
        // stays.
        if (spielteil(eintrag.schluessel) == spiel)
            felder.insert(eintrag.schluessel.mid(spiel.size() + 1), eintrag.wert);
    }
    return felder;
}

bool gleichedaten(const Satz& a, const Satz& b) {
    // Takes its record by value, so the callers' records stay whole; a field missing on one side
    // counts as a difference even when it is empty on the other.
    const auto daten = [](Satz s) {
        s.remove(QStringLiteral("Stamm"));
        s.remove(QStringLiteral("erstelldat"));
        s.remove(endzifferfeld);
        return s;
    };
    return daten(a) == daten(b);
}

QList<einstellungen::Aenderung> loeschaenderungen(const QList<inidatei::Eintrag>& eintraege,
                                                  const QString& spiel) {
    QList<einstellungen::Aenderung> aenderungen;
    for (const auto& eintrag : eintraege) {
        if (spielteil(eintrag.schluessel) == spiel)
            aenderungen.append({eintrag.schluessel, std::nullopt});
    }
    return aenderungen;
}

std::optional<QStringList> spielelesen(einstellungen::Speicher& speicher) {
    const auto eintraege = speicher.abschnitt(abschnitt);
    // Nothing means unreadable, an empty list means no games; callers must keep the two apart.
    if (!eintraege)
        return std::nullopt;
    QStringList namen = spiele(*eintraege);
    sortieren(namen);
    return namen;
}

std::optional<Satz> satzlesen(einstellungen::Speicher& speicher, const QString& spiel) {
    const auto eintraege = speicher.abschnitt(abschnitt);
    if (!eintraege)
        return std::nullopt;
    return satz(*eintraege, spiel);
}

einstellungen::Speicher::Schreiben feldspeichern(einstellungen::Speicher& speicher, const QString& spiel,
                                                 const QString& feld, const QString& text) {
    return speicher.aendern(abschnitt, {{schluessel(spiel, feld), text}});
}

} // namespace spielliste
