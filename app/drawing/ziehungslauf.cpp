#include "ziehungpanel.h"

#include "basis/einheiten.h"
#include "basis/klickbild.h"
#include "basis/uhr.h"
#include "basis/umbruchlabel.h"
#include "drawing/auslosung.h"
#include "drawing/phasen.h"
#include "drawing/reihen.h"
#include "drawing/tippdatei.h"
#include "lotto.h"
#include "meldung.h"
#include "personal/datum.h"
#include "personal/persdaten.h"
#include "store/datenordner.h"
#include "store/spielliste.h"

#include <QCoreApplication>
#include <QFrame>

using namespace Qt::StringLiterals;
using namespace ziehung;

// The run of the drawing: four paced phases, the Auslosung, the tip file, and its ends.

bool Ziehungpanel::ereignisse() {
    QCoreApplication::processEvents();
    return lotto::abbruch;
}

void Ziehungpanel::kugelnzeigen() {
    for (int n = 0; n < 6; ++n) {
        const Kugel& k = m_kugeln.kugel(n + 1);
        QLabel* l = kugeln[n];
        if (k.platz > 0)
            l->move(einheiten::twiprect(ziehpos(k.platz).left, ziehpos(k.platz).top, 375, 375).topLeft());
        l->setText(k.text);
        l->setVisible(k.sichtbar);
    }
}

void Ziehungpanel::phasenbalken(double twips) {
    statusobermittel->resize(einheiten::twippx(twips), statusobermittel->height());
}

void Ziehungpanel::gesamtanzeige(float gesamtstand, bool mituntergrenze) {
    statusobergross->setText(prozenttext(gesamtstand));
    statusobergross->resize(einheiten::twippx(gesamtbalken(gesamtstand, mituntergrenze)),
                            statusobergross->height());
}

void Ziehungpanel::lauf() {
    m_laeuft = true;
    // What the run started with stays its own: the game, its folder and its ordinals.
    // What the run starts with stays its own: the game, its folder, the base number its rows
    // belong to, its ordinals and star signs. Another game may be made current meanwhile.
    const QString spiel = lotto::spielname;
    m_laufspiel = spiel;
    const auto ordner = datenordner::spielordner(lotto::datenpfad, spiel);
    const Ordnungsnummern nummern = lotto::ordnungsnummern;
    const QString basiszahl = spielliste::feldlesen(spiel, u"Txtbasiszahl"_s, u"0"_s);
    const bool sternbilder = m_daten.angekreuzt(persdaten::Chhoroskop);
    const std::array<QString, 4> sternwerte{
        m_daten.text(persdaten::Txthoroeuro), m_daten.text(persdaten::Txthorohaus),
        m_daten.text(persdaten::Txthoroelement), m_daten.text(persdaten::Txthoroplanet)};
    struct Laufende {
        bool& laeuft;
        ~Laufende() { laeuft = false; }
    } laufende{m_laeuft};

    ziehlblallg->hide();
    Lblweiterzutipps->setText(beschriftungabbrechen);
    lotto::abbruch = false;

    // The birthday test chooses the hint.
    qint16 hinweisnum = 2;
    if (datum::gueltig(m_daten.text(persdaten::Txtgeburtstag), Uhr::instanz().heute()))
        hinweisnum = m_daten.geburtstagdiesesjahr() == Uhr::instanz().heute() ? 0 : 1;
    if (hinweis)
        hinweis(hinweisnum);

    statusinfgross->setText(u"Status der Gesamtziehung"_s);
    ziehungframe(true);
    gesamtanzeige(0, true);
    statusobergross->show();
    statusinfgross->show();
    Tippreihen reihen;
    statusinfproz->setText(QString());
    statusinfproz->show();
    phasenbalken(0);
    m_kugeln.verstecken();
    kugelnzeigen();

    // Leaves the handler at once when the introduction is shown again (the path was
    // collapsed behind the run and the panel entered anew).
    const auto darfweiter = [this] { return !ziehlblallg->isVisible(); };
    float gesamtstand = 0;
    float takt = 0;
    for (const Phase phase : phasenfolge) {
        const Phasenangabe& angabe = phasenangabe(phase);
        statusinf->setText(phasentext(phase, sternwerte[static_cast<std::size_t>(phase)]));
        phasenbalken(0);
        if (phase == Phase::tierkreis || phase == Phase::haus)
            takt = zeittakt(phase, sternbilder);
        m_kugeln.beginn(phase);
        kugelnzeigen();
        const Phasenende ausgang =
            phaselaufen(phase, takt, gesamtstand, Uhr::instanz(), darfweiter, [&](int k) {
                const bool balken = m_kugeln.schritt(phase, k);
                kugelnzeigen();
                if (balken || phase != Phase::tierkreis)
                    phasenbalken(ziehung::phasenbalken(k, angabe.schritte));
                gesamtanzeige(gesamtstand, true);
                return !ereignisse();
            });
        if (ausgang == Phasenende::verlassen) {
            verlassen();
            return;
        }
        if (ausgang == Phasenende::abgebrochen) {
            ende();
            return;
        }
    }
    gesamtstand += 1;
    phasenbalken(0);

    // The Auslosung. It stops on the flag, also when the path left the run behind and the
    // introduction was shown again.
    bool halt = false;
    const auto pruefen = [&] { halt = ereignisse() || ziehlblallg->isVisible(); };
    statusinf->setText(anfangsansage(nummern));
    pruefen();
    Auslosungsrueckrufe rueckrufe;
    rueckrufe.ereignisse = pruefen;
    rueckrufe.blitz = [this] {
        m_kugeln.blitz();
        kugelnzeigen();
    };
    rueckrufe.erfasst = [&](int r, int n) {
        const QString text = ansage(r, n, nummern);
        if (!text.isEmpty())
            statusinf->setText(text);
        phasenbalken(auslosungsbalken(n + 1));
        gesamtanzeige(gesamtstand, false);
        pruefen();
    };
    if (!halt)
        auslosung(nummern, halt, gesamtstand, reihen, rueckrufe);
    if (!lotto::abbruch && ziehlblallg->isVisible()) {
        verlassen();
        return;
    }
    if (lotto::abbruch) {
        ende();
        return;
    }

    m_kugeln.verstecken();
    kugelnzeigen();
    std::array<QString, 12> tipptexte;
    for (int r = 0; r < 12; ++r)
        tipptexte[r] = tipptext(reihen[r]);

    // Rows for a game deleted meanwhile, or whose data were stored anew with another base
    // number, are no rows of it: nothing is written.
    const bool gilt =
        ordner &&
        spielliste::spiele(einstellungen::abschnittlesen(spielliste::anwendung, spielliste::abschnitt))
            .contains(spiel) &&
        spielliste::feldlesen(spiel, u"Txtbasiszahl"_s, u"0"_s) == basiszahl;
    if (!gilt) {
        ziehungframe(false);
        verlassen();
        return;
    }
    if (!tippdateischreiben(*ordner, tipptexte)) {
        Meldung::zeige(
            &m_fenster,
            {u"Die Tippreihen konnten nicht in der Datei "_s + tippdateipfad(*ordner) +
                 u" gespeichert werden.\rBitte prüfen Sie, ob genug Platz frei ist und ob in den Ordner "
                 u"geschrieben werden darf,\rund beginnen Sie die Ziehung dann noch einmal."_s,
             Meldung::Knoepfe::ok, Meldung::Symbol::fehler, u"Tippreihen nicht gespeichert"_s});
        lotto::abbruch = true;
        ende();
        return;
    }
    spielliste::feldspeichern(spiel, u"erstelldat"_s, datum::kurzform(Uhr::instanz().heute()));
    // What the tip display and the print page show belongs to the current game only.
    if (spiel == lotto::spielname) {
        lotto::tippreihen = tipptexte;
        if (tippreihenfertig)
            tippreihenfertig(tipptexte);
    }
    ende();
}

void Ziehungpanel::ende() {
    if (endeklick && endeklick()) {
        if (fensterschliessen)
            fensterschliessen();
        return;
    }
    // Another game became current meanwhile: the panel keeps offering what that game has.
    if (m_laufspiel != lotto::spielname) {
        ziehungframe(false);
        m_kugeln.verstecken();
        kugelnzeigen();
        anbieten();
        return;
    }
    if (lotto::abbruch) {
        abbruchaufraeumen();
        return;
    }
    Lblweiterzutipps->setText(beschriftungfortolan);
    ziehungframe(false);
    ziehlblallg->setText(abschluss);
    // A run the path left behind finishes unseen; "zurück" or entering the panel shows it.
    if (panelzusehen && !panelzusehen())
        return;
    Lblweiterzutipps->show();
    ziehlblallg->show();
}

void Ziehungpanel::verlassen() {
    // Left behind by the path and stopped by the introduction: the button no longer
    // offers to cancel what no longer runs.
    if (Lblweiterzutipps->text() == beschriftungabbrechen)
        Lblweiterzutipps->setText(beschriftungbeginnen);
}

void Ziehungpanel::abbruchaufraeumen() {
    ziehungframe(false);
    m_kugeln.verstecken();
    kugelnzeigen();
    Lblweiterzutipps->setText(beschriftungbeginnen);
    if (panelzusehen && !panelzusehen())
        return;
    Lblweiterzutipps->show();
    ziehlblallg->show();
}
