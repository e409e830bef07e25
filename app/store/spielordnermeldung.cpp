/*
 * Runs lotto::verzlöschen, which shows nothing itself, and turns its count into that many
 * identical messages, each naming the data path.
 */
#include "spielordnermeldung.h"

#include "lotto.h"
#include "meldung.h"
#include "store/datenordner.h"

using namespace Qt::StringLiterals;

void verzlöschenmitmeldung(QWidget* fenster, const QString& art, const QString& spieltext) {
    const int ordner = lotto::verzlöschen(art, spieltext);
    for (int k = 0; k < ordner; ++k) {
        Meldung::hinweis(fenster, u"Datenpoolumgebung in : "_s + lotto::datenpfad +
                                      u" entspricht nicht den Vorgaben."_s);
    }
}
