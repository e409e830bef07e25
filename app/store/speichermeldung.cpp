/*
 * Turns a failed write or read of the settings file into a German message box. For a write,
 * nichtgespeichert puts the caller's own sentence in front of the reason that grund derives from
 * the outcome held by the Speicher, so that object must still hold the outcome of the failed write
 * when it is called. A file that cannot be read is reported by unlesbar from the path alone.
 * Nothing is kept here between calls.
 */
#include "speichermeldung.h"

#include "meldung.h"
#include "store/einstellungen.h"

using namespace Qt::StringLiterals;

namespace speichermeldung {

namespace {

// Each text starts with the file's path and has one \r, between what happened and what the user
// can check.
QString grund(const einstellungen::Speicher& speicher) {
    using Schreiben = einstellungen::Speicher::Schreiben;
    const einstellungen::Speicher::Ausgang& ausgang = speicher.letzterausgang();
    const QString datei = u"Die Einstellungsdatei "_s + speicher.pfad();
    // Without a default label the compiler can warn when a new outcome has no case here; until it
    // gets one, it ends in the general text below the switch.
    switch (ausgang.schreiben) {
    case Schreiben::zeilenfehler:
        // The arg call binds to the literal before the + joins it to datei, so a "%1" inside the
        // path is left alone and only the line number is filled in.
        return datei +
               u" kann ab Zeile %1 nicht gelesen werden; sie bleibt, wie sie ist.\rBitte prüfen Sie "
               u"diese Zeile: Vermutlich fehlt dort ein schließendes Anführungszeichen, oder sie endet "
               u"mit einem umgekehrten Schrägstrich."_s.arg(ausgang.zeile);
    case Schreiben::fremderverweis: {
        // Equal paths mean the settings file is itself the refused link; otherwise another link is
        // to blame and is named too. The comparison is by text, so a different spelling of the
        // same path gets the longer wording.
        const QString verweis = ausgang.verweis == speicher.pfad()
                                    ? datei + u" ist ein Verweis auf eine Datei"_s
                                    : datei + u" wurde nicht geschrieben: Der Verweis "_s + ausgang.verweis +
                                          u" zeigt auf eine Datei"_s;
        return verweis +
               u", die nicht dem Besitzer des Verweises gehört, oder auf keine Datei. Durch einen "
               u"solchen Verweis schreibt Fortolan nicht; die Datei, auf die er zeigt, bleibt, wie sie "
               u"ist.\rBitte prüfen Sie, wohin der Verweis zeigt."_s;
    }
    case Schreiben::belegt:
        return datei + u" wird gerade von einem anderen Programm geändert, etwa einem zweiten Fortolan; sie "
                       u"enthält weiter alles, was sie vorher enthielt.\rBitte versuchen Sie es gleich noch "
                       u"einmal."_s;
    case Schreiben::unlesbar:
        return datei + u" lässt sich nicht lesen, und Fortolan schreibt nicht hinein.\rBitte prüfen Sie, ob "
                       u"die Datei lesbar ist."_s;
    case Schreiben::fremderbesitzer:
        return datei + u" gehört einem anderen Benutzer oder einer anderen Gruppe. Fortolan ersetzt sie nur "
                       u"durch eine Datei mit demselben Besitzer und derselben Gruppe, und die darf es nicht "
                       u"anlegen; sie enthält weiter alles, was sie vorher enthielt.\rBitte prüfen Sie, wem "
                       u"die Datei gehört."_s;
    case Schreiben::sperrefehlt:
        // In this case verweis holds the link found in the lock file's place; when it is empty,
        // the lock file could not be opened for another reason and its path comes from sperrpfad.
        if (!ausgang.verweis.isEmpty())
            return datei + u" wurde nicht geschrieben: An der Stelle ihrer Sperrdatei "_s + ausgang.verweis +
                   u" liegt ein Verweis, dem Fortolan nicht folgt; sie enthält weiter alles, was sie vorher "
                   u"enthielt.\rBitte entfernen Sie den Verweis; Fortolan legt die Sperrdatei dann selbst "
                   u"an."_s;
        return datei + u" wurde nicht geschrieben: Ihre Sperrdatei "_s + speicher.sperrpfad() +
               u" lässt sich nicht öffnen; sie enthält weiter alles, was sie vorher enthielt.\rBitte prüfen "
               u"Sie, ob die Sperrdatei eine Datei ist, die Sie lesen dürfen."_s;
    // A successful outcome would also get the failure text below, so grund is only for use after a
    // write that failed.
    case Schreiben::gespeichert:
    case Schreiben::nichtgeschrieben:
        break;
    }
    return datei + u" ließ sich nicht schreiben; sie enthält weiter alles, was sie vorher enthielt.\rBitte "
                   u"prüfen Sie, ob genug Platz frei ist und ob in den Ordner geschrieben werden darf."_s;
}

} // namespace

void nichtgespeichert(QWidget* fenster, const QString& was, const QString& titel,
                      const einstellungen::Speicher& speicher) {
    Meldung::zeige(fenster,
                   {was + u'\r' + grund(speicher), Meldung::Knoepfe::ok, Meldung::Symbol::fehler, titel});
}

// Needs no Speicher, since no write outcome is involved.
void unlesbar(QWidget* fenster, const QString& pfad) {
    Meldung::zeige(fenster,
                   {u"Die Einstellungsdatei "_s + pfad +
                        u" lässt sich nicht lesen.\rSolange das so ist, zeigt Fortolan keine Spiele "
                        u"und speichert und löscht nichts.\rBitte prüfen Sie, ob die Datei lesbar ist."_s,
                    Meldung::Knoepfe::ok, Meldung::Symbol::fehler, u"Einstellungen nicht lesbar"_s});
}

} // namespace speichermeldung
