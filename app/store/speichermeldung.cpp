#include "speichermeldung.h"

#include "meldung.h"

using namespace Qt::StringLiterals;

namespace speichermeldung {

void nichtgespeichert(QWidget* fenster, const QString& was, const QString& titel, const QString& pfad) {
    Meldung::zeige(fenster, {was + u"\rDie Einstellungsdatei "_s + pfad +
                                 u" ließ sich nicht schreiben; sie enthält weiter alles, was sie vorher "
                                 u"enthielt.\rBitte prüfen Sie, ob genug Platz frei ist und ob in den Ordner "
                                 u"geschrieben werden darf."_s,
                             Meldung::Knoepfe::ok, Meldung::Symbol::fehler, titel});
}

void unlesbar(QWidget* fenster, const QString& pfad) {
    Meldung::zeige(fenster,
                   {u"Die Einstellungsdatei "_s + pfad +
                        u" lässt sich nicht lesen.\rSolange das so ist, zeigt Fortolan keine Spiele "
                        u"und speichert und löscht nichts.\rBitte prüfen Sie, ob die Datei lesbar ist."_s,
                    Meldung::Knoepfe::ok, Meldung::Symbol::fehler, u"Einstellungen nicht lesbar"_s});
}

} // namespace speichermeldung
