#include "ziehungpanel.h"

#include "basis/einheiten.h"
#include "basis/klickbild.h"
#include "basis/uhr.h"
#include "basis/umbruchlabel.h"
#include "basis/zugang.h"
#include "drawing/phasen.h"
#include "lotto.h"
#include "meldung.h"
#include "personal/datum.h"
#include "personal/persdaten.h"
#include "store/einstellungen.h"
#include "store/speichermeldung.h"
#include "store/spielliste.h"
#include "tippreihen/reihen.h"
#include "tippreihen/tippdatei.h"

#include <QCoreApplication>
#include <QFrame>

#include <utility>

using namespace Qt::StringLiterals;
using namespace ziehung;

// The panel's side of the drawing run: what it shows, how it stands, and its ends.
// The run's parts themselves (phases, walk, finish) are in lauf.h.

Laufstand Ziehungpanel::laufstand() const {
    if (m_zustand.abbruch)
        return Laufstand::abgebrochen;
    // The introduction shown again (the path collapsed behind the run and the panel was
    // entered anew, or "zurück" showed it): the run leaves.
    if (ziehlblallg->isVisible())
        return Laufstand::verlassen;
    return Laufstand::laeuft;
}

Laufstand Ziehungpanel::ereignisse() {
    QCoreApplication::processEvents();
    return laufstand();
}

void Ziehungpanel::kugelnzeigen(const Kugeln& stand) {
    for (int n = 0; n < 6; ++n) {
        const Kugel& k = stand.kugel(n + 1);
        QLabel* l = kugeln[n];
        if (k.platz > 0)
            l->move(einheiten::twiprect(ziehpos(k.platz).left, ziehpos(k.platz).top, 375, 375).topLeft());
        l->setText(k.text);
        l->setVisible(k.sichtbar);
    }
}

void Ziehungpanel::phasentext(const QString& text) {
    // Each text is told once, as it comes; the progress that follows it is told at once.
    if (text == statusinf->text())
        return;
    statusinf->setText(text);
    m_melder.textgeaendert(statusinf);
    m_neuephase = true;
}

void Ziehungpanel::phasenbalken(double twips) {
    statusobermittel->resize(einheiten::twippx(twips), statusobermittel->height());
}

void Ziehungpanel::gesamtanzeige(float gesamtstand, Untergrenze untergrenze) {
    statusobergross->setText(prozenttext(gesamtstand));
    m_melder.fortschrittsetzen(statusobergross, prozentwert(gesamtstand), std::exchange(m_neuephase, false));
    statusobergross->resize(einheiten::twippx(gesamtbalken(gesamtstand, untergrenze)),
                            statusobergross->height());
}

void Ziehungpanel::lauf() {
    // What the run starts with stays its own: the game, its folder, the record its ordinals
    // were made from, the ordinals and the star signs. Another game may be made current meanwhile.
    Laufauftrag auftrag;
    auftrag.spiel = m_zustand.spielname;
    auftrag.datenpfad = m_zustand.datenpfad;
    auftrag.nummern = m_zustand.ordnungsnummern;
    auftrag.sternbilder = m_daten.angekreuzt(persdaten::Chhoroskop);
    auftrag.sternwerte = {m_daten.text(persdaten::Txthoroeuro), m_daten.text(persdaten::Txthorohaus),
                          m_daten.text(persdaten::Txthoroelement), m_daten.text(persdaten::Txthoroplanet)};
    // Without the stored record the rows could not be told to belong to it: no run, and the user
    // is told why.
    m_speicher.erneutmelden();
    const auto satz = spielliste::satzlesen(m_speicher, auftrag.spiel);
    if (!satz)
        return;
    auftrag.satz = *satz;

    m_laeuft = true;
    m_laufspiel = auftrag.spiel;
    struct Laufende {
        bool& laeuft;
        ~Laufende() { laeuft = false; }
    } laufende{m_laeuft};

    ziehlblallg->hide();
    Lblweiterzutipps->setText(beschriftungabbrechen);
    m_zustand.abbruch = false;

    // The birthday test chooses the hint.
    const QDate heute = Uhr::instanz().heute();
    qint16 hinweisnum = 2;
    if (datum::gueltig(m_daten.text(persdaten::Txtgeburtstag), heute))
        hinweisnum = m_daten.geburtstagdiesesjahr() == heute ? 0 : 1;
    emit hinweis(hinweisnum);

    statusinfgross->setText(u"Status der Gesamtziehung"_s);
    ziehungframe(true);
    // A new run tells its first phase and its start at once, whatever the last run told.
    statusinf->clear();
    m_neuephase = true;
    gesamtanzeige(0, Untergrenze::mit);
    statusobergross->show();
    statusinfgross->show();
    statusinfproz->setText(QString());
    statusinfproz->show();
    phasenbalken(0);
    m_kugeln.verstecken();
    kugelnzeigen(m_kugeln);

    float gesamtstand = 0;
    Ausgang ausgang = phasenlaufen(auftrag, *this, m_kugeln, Uhr::instanz(), gesamtstand);
    Tippreihen reihen;
    if (ausgang == Ausgang::fertig) {
        gesamtstand += 1;
        phasenbalken(0);
        ausgang = auslosen(auftrag, *this, m_kugeln, gesamtstand, reihen);
    }
    if (ausgang == Ausgang::verlassen) {
        verlassen();
        return;
    }
    if (ausgang == Ausgang::abgebrochen) {
        ende(ausgang);
        return;
    }

    m_kugeln.verstecken();
    kugelnzeigen(m_kugeln);
    // The value the run ends with, however soon after the last one told.
    m_melder.fortschrittsetzen(statusobergross, prozentwert(gesamtstand), true);
    std::array<QString, 12> tipptexte;
    for (int r = 0; r < 12; ++r)
        tipptexte[r] = tipptext(reihen[r]);

    // Rows that cannot be stored for settings that cannot be read are told, however long ago that was.
    m_speicher.erneutmelden();
    const Abschluss ergebnis = abschliessen(auftrag, tipptexte, m_speicher, Uhr::instanz());
    abschlussmelden(ergebnis, auftrag);
    switch (ergebnis) {
    case Abschluss::ungueltig:
        ziehungframe(false);
        verlassen();
        return;
    case Abschluss::einstellungenfehlen:
    case Abschluss::dateifehler:
        ende(Ausgang::abgebrochen);
        return;
    case Abschluss::datumfehler:
    case Abschluss::geschrieben:
        break;
    }
    // What the tip display and the print page show belongs to the current game only.
    if (auftrag.spiel == m_zustand.spielname) {
        m_zustand.tippreihen = tipptexte;
        emit reihenfertig(tipptexte);
    }
    ende(Ausgang::fertig);
}

void Ziehungpanel::abschlussmelden(Abschluss ergebnis, const Laufauftrag& auftrag) {
    if (ergebnis == Abschluss::dateifehler) {
        const auto ordner = datenordner::spielordner(auftrag.datenpfad, auftrag.spiel);
        Meldung::zeige(
            &m_fenster,
            {u"Die Tippreihen konnten nicht in der Datei "_s + tippdateipfad(ordner.value_or(QString())) +
                 u" gespeichert werden.\rBitte prüfen Sie, ob genug Platz frei ist und ob in den Ordner "
                 u"geschrieben werden darf.\rBeginnen Sie die Ziehung dann noch einmal."_s,
             Meldung::Knoepfe::ok, Meldung::Symbol::fehler, u"Tippreihen nicht gespeichert"_s});
    } else if (ergebnis == Abschluss::datumfehler) {
        speichermeldung::nichtgespeichert(
            &m_fenster,
            u"Die Tippreihen des Spiels „%1“ sind gespeichert, der Tag ihrer Erstellung aber nicht."_s.arg(
                auftrag.spiel),
            u"Erstellungsdatum nicht gespeichert"_s, m_speicher);
    }
}

void Ziehungpanel::ende(Ausgang ausgang) {
    if (m_zustand.endeklick) {
        emit schliessen();
        return;
    }
    // Another game became current meanwhile: the panel keeps offering what that game has.
    if (m_laufspiel != m_zustand.spielname) {
        ziehungframe(false);
        m_kugeln.verstecken();
        kugelnzeigen(m_kugeln);
        anbieten();
        return;
    }
    if (ausgang != Ausgang::fertig) {
        abbruchaufraeumen();
        return;
    }
    Lblweiterzutipps->setText(beschriftungfortolan);
    ziehungframe(false);
    ziehlblallg->setText(abschluss);
    // A run the path left behind finishes unseen; "zurück" or entering the panel shows it.
    if (!m_zusehen)
        return;
    Lblweiterzutipps->show();
    ziehlblallg->show();
    // The completion is news: a screen reader speaks it, once.
    m_melder.ansagen(&m_fenster, ziehlblallg->text().simplified());
}

void Ziehungpanel::verlassen() {
    // Left behind by the path and stopped by the introduction: the button no longer
    // offers to cancel what no longer runs.
    if (modus() == Modus::abbrechen)
        Lblweiterzutipps->setText(beschriftungbeginnen);
}

void Ziehungpanel::abbruchaufraeumen() {
    ziehungframe(false);
    m_kugeln.verstecken();
    kugelnzeigen(m_kugeln);
    Lblweiterzutipps->setText(beschriftungbeginnen);
    if (!m_zusehen)
        return;
    Lblweiterzutipps->show();
    ziehlblallg->show();
}
