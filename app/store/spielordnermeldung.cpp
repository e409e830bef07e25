/*
 * Runs the deletion, then shows one message per folder it counts.
 */
#include "spielordnermeldung.h"

#include "meldung.h"
#include "store/datenordner.h"

using namespace Qt::StringLiterals;

void verzloeschenmitmeldung(QWidget* fenster, const QString& art, const QString& datenpfad,
                            const QString& spiel) {
    const int ordner = datenordner::verzloeschen(art, datenpfad, spiel);
    // A count of zero or below shows nothing; the text is the same each time.
    for (int k = 0; k < ordner; ++k) {
        Meldung::hinweis(fenster,
                         u"Datenpoolumgebung in : "_s + datenpfad + u" entspricht nicht den Vorgaben."_s);
    }
}
