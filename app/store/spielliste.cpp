/*
 * Keeps each game as the set of settings keys that begin with its name and "|", so the list of
 * games is derived from the keys and stored nowhere else. The field functions build keys with
 * schluessel, while spiele and spielloeschen split them with spielteil; both sides must agree on
 * the separator. A game lasts as long as one of its keys does.
 */
#include "spielliste.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace spielliste {

QString schluessel(const QString& spiel, const QString& feld) {
    return spiel + u'|' + feld;
}

QString spielteil(const QString& schluessel) {
    const qsizetype strich = schluessel.indexOf(u'|');
    // "Anna|Stamm" gives "Anna"; "|Stamm" gives an empty text, just as a key without a bar does.
    return strich < 0 ? QString() : schluessel.left(strich);
}

QStringList spiele(const QList<einstellungen::Eintrag>& eintraege) {
    QStringList namen;
    for (const auto& eintrag : eintraege) {
        const QString spiel = spielteil(eintrag.first);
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

QString feldlesen(const QString& spiel, const QString& feld, const QString& vorgabe) {
    return einstellungen::lesen(anwendung, abschnitt, schluessel(spiel, feld), vorgabe);
}

std::optional<QString> feldgespeichert(const QString& spiel, const QString& feld) {
    return einstellungen::lesenfalls(anwendung, abschnitt, schluessel(spiel, feld));
}

void feldspeichern(const QString& spiel, const QString& feld, const QString& text) {
    einstellungen::speichern(anwendung, abschnitt, schluessel(spiel, feld), text);
}

void feldloeschen(const QString& spiel, const QString& feld) {
    einstellungen::loeschen(anwendung, abschnitt, schluessel(spiel, feld));
}

void spielloeschen(const QString& spiel) {
    const auto eintraege = einstellungen::abschnittlesen(anwendung, abschnitt);
    for (const auto& eintrag : eintraege) {
        // The whole game part is compared, not a prefix: deleting "Anna" leaves "Annabell|Stamm"
        // in place.
        if (spielteil(eintrag.first) == spiel)
            einstellungen::loeschen(anwendung, abschnitt, eintrag.first);
    }
}

} // namespace spielliste
