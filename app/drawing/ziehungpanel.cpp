#include "ziehungpanel.h"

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
#include "store/spielordnermeldung.h"
#include "window/einheiten.h"
#include "window/klickbild.h"
#include "window/schrift.h"
#include "window/stil.h"
#include "window/uhr.h"
#include "window/umbruchlabel.h"

#include <QCoreApplication>
#include <QFrame>

using namespace Qt::StringLiterals;
using namespace ziehung;

const QString Ziehungpanel::einfuehrung =
    u"Das Ermitteln Ihrer Fortolan kann beginnen. Durch Gewichtung aller Tippreihen anhand Ihrer "
    u"persönlichen "
    u"Angaben werden die ausgeschlossen, welche keine Chance auf  Gewinn haben und die favorisiert, welche "
    u"Ihrer "
    u"eigenen Matrix zugeordnet werden können. Dieses Ausschließen schlechter und das Aufwerten "
    u"gewinnversprechender Tippreihen wird solange wiederholt, bis Ihre zwölf Tippreihen ermittelt wurden."_s;

const QString Ziehungpanel::abschluss =
    u"Das Ermitteln Ihrer zwölf Glücksreihen ist abgeschlossen."_s + QString(108, u' ') +
    u"Klicken Sie auf"_s + QString(6, u' ') + u"\"zu den Fortolan\"."_s + QString(71, u' ') +
    u"Mit der dann erscheinenden Schaltfläche"_s + QString(28, u' ') + u"\"Die Zwölf\""_s +
    QString(25, u' ') + u"können Sie sich Ihre Tippreihen anzeigen anlassen."_s;

namespace {

const QString beginnen = u"Ziehung beginnen"_s;
const QString abbrechen = u"Ziehung abbrechen"_s;
const QString zudenfortolan = u"zu den Fortolan"_s;
const QColor balkenblau(0, 0, 192);
const QColor kugelfarbe(192, 192, 255);

QLabel* rahmenlabel(QWidget* eltern, const QString& name, const QRect& ort) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setGeometry(ort);
    l->setFont(arial(8.25));
    stil::textfarbe(l, stil::lila);
    return l;
}

} // namespace

Ziehungpanel::Ziehungpanel(QWidget& fenster, persdaten::Daten& daten)
    : QObject(&fenster), m_fenster(fenster), m_daten(daten), m_kugeln(programmzufall()) {
    bauen(fenster);
    connect(Lblweiterzutipps, &Klickbild::geklickt, this, [this] { weiterklick(); });
}

void Ziehungpanel::bauen(QWidget& fenster) {
    using einheiten::cmrect;
    using einheiten::twiprect;

    ziehlblallg = new Umbruchlabel(&fenster);
    ziehlblallg->setObjectName(u"ziehlblallg"_s);
    ziehlblallg->setGeometry(cmrect(5.5, 3.81, 7.22, 5.11));
    ziehlblallg->setFont(arial(11.25));
    ziehlblallg->setWordWrap(true);
    ziehlblallg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stil::textfarbe(ziehlblallg, stil::lila);
    // At start-up it reads "Person"; entering the panel always puts in the stored text.
    ziehlblallg->setText(QString(einfuehrung).replace(u"Matrix"_s, u"Person"_s));

    const double fertigoben[]{4.45, 5.08, 5.72, 7.62, 6.35, 6.99};
    const QString fertigtext[]{u"Für das Spiel wurden bereits Tipps angelegt. Um"_s,
                               u"neue Fortolan zu erstellen, ändern Sie eine oder"_s,
                               u"mehrere Ihrer Angaben. Dazu klicken Sie"_s,
                               u"Die Zwölf"_s,
                               u"Daten."_s,
                               u"Um sich die Fortolan anzusehen, klicken Sie"_s};
    for (int n = 0; n < 6; ++n) {
        Lblziehungfertig[n] =
            stil::beschriftung(&fenster, u"Lblziehungfertig%1"_s.arg(n + 1), fertigtext[n],
                               cmrect(3.81, fertigoben[n], 10.82, 0.5), arial(12, n == 3 || n == 4),
                               Qt::AlignHCenter | Qt::AlignTop);
        Lblziehungfertig[n]->setWordWrap(false);
        Lblziehungfertig[n]->hide();
    }

    Frmziehung = new QFrame(&fenster);
    Frmziehung->setObjectName(u"Frmziehung"_s);
    Frmziehung->setGeometry(cmrect(5.08, 3.6, 8.31, 5.66));
    Frmziehung->setFrameStyle(QFrame::NoFrame);
    stil::hintergrundfarbe(Frmziehung, Qt::black);

    statusinf = rahmenlabel(Frmziehung, u"statusinf"_s, twiprect(0, 0, 4695, 240));
    statusobermittel = rahmenlabel(Frmziehung, u"statusobermittel"_s, twiprect(0, 240, 4665, 100));
    stil::hintergrundfarbe(statusobermittel, balkenblau);
    // The bar grows beneath its caption.
    statusobergross = rahmenlabel(Frmziehung, u"statusobergroß"_s, twiprect(585, 2850, 390, 255));
    stil::hintergrundfarbe(statusobergross, balkenblau);
    statusinfgross = rahmenlabel(Frmziehung, u"statusinfgroß"_s, twiprect(1560, 2880, 2415, 255));
    statusinfproz = rahmenlabel(Frmziehung, u"statusinfproz"_s, twiprect(4080, 0, 615, 240));

    const QString kugelnamen[]{u"lblziehzahl"_s,  u"Lblziehzahl2"_s, u"Lblziehzahl3"_s,
                               u"Lblziehzahl4"_s, u"Lblziehzahl5"_s, u"Lblziehzahl6"_s};
    for (int n = 0; n < 6; ++n) {
        auto* k = new QLabel(u"0"_s, Frmziehung);
        k->setObjectName(kugelnamen[n]);
        k->setGeometry(twiprect(ziehpos(n + 1).left, ziehpos(n + 1).top, 375, 375));
        k->setFrameStyle(QFrame::Box | QFrame::Plain);
        k->setLineWidth(1);
        k->setAlignment(Qt::AlignCenter);
        k->setFont(arial(12, true));
        stil::textfarbe(k, kugelfarbe);
        k->hide();
        kugeln[n] = k;
    }

    Lblweiterzutipps =
        stil::verweis(&fenster, u"Lblweiterzutipps"_s, beginnen, cmrect(7.41, 9.74, 3.84, 0.53));
    Lblweiterzutipps->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void Ziehungpanel::ziehungframe(bool boolwert) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{Lblweiterzutipps, statusinf, statusinfgross, statusinfproz,
                                         statusobergross, statusobermittel, Frmziehung})
        w->setVisible(boolwert);
}

void Ziehungpanel::hinweiseverbergen() {
    for (QLabel* l : Lblziehungfertig)
        l->hide();
    ziehlblallg->hide();
}

void Ziehungpanel::betreten() {
    const auto ordner = datenordner::spielordner(lotto::datenpfad, lotto::spielname);
    if (ordner && tippdateivorhanden(*ordner)) {
        ziehungframe(false);
        for (QLabel* l : Lblziehungfertig)
            l->show();
        Lblweiterzutipps->setText(zudenfortolan);
        weiterklick();
        return;
    }
    verzlöschenmitmeldung(&m_fenster, u"daten"_s, spieltext ? spieltext() : QString());
    ziehungframe(false);
    Lblweiterzutipps->setText(beginnen);
    Lblweiterzutipps->show();
    ziehlblallg->setText(einfuehrung);
    ziehlblallg->show();
}

void Ziehungpanel::weiterklick() {
    const QString beschriftung = Lblweiterzutipps->text();
    if (beschriftung == zudenfortolan) {
        uebergabe();
        return;
    }
    if (beschriftung == beginnen) {
        // A run left behind by the path is still unwinding: it ends before a new one starts.
        if (!m_laeuft)
            lauf();
        return;
    }
    lotto::abbruch = true;
    ende();
}

void Ziehungpanel::uebergabe() {
    Lblweiterzutipps->hide();
    ziehlblallg->hide();
    if (weiter)
        weiter();
}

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
    const QString spiel = lotto::spielname;
    const auto ordner = datenordner::spielordner(lotto::datenpfad, spiel);
    const Ordnungsnummern nummern = lotto::ordnungsnummern;
    struct Laufende {
        bool& laeuft;
        ~Laufende() { laeuft = false; }
    } laufende{m_laeuft};

    ziehlblallg->hide();
    Lblweiterzutipps->setText(abbrechen);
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
    lotto::tippreihen.fill(QString());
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
        static const persdaten::Steuer wertfeld[]{persdaten::Txthoroeuro, persdaten::Txthorohaus,
                                                  persdaten::Txthoroelement, persdaten::Txthoroplanet};
        statusinf->setText(phasentext(phase, m_daten.text(wertfeld[int(phase)])));
        phasenbalken(0);
        if (phase == Phase::tierkreis || phase == Phase::haus)
            takt = zeittakt(phase, m_daten.angekreuzt(persdaten::Chhoroskop));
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
        auslosung(nummern, halt, gesamtstand, lotto::tippreihen, rueckrufe);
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
        tipptexte[r] = tipptext(lotto::tippreihen[r]);
    lotto::tippreihen = tipptexte;

    // The rows go to the game the run was started for; a game deleted meanwhile gets none.
    const bool spielda =
        ordner && datenordner::spielordnervorhanden(lotto::datenpfad, spiel) &&
        spielliste::spiele(einstellungen::abschnittlesen(spielliste::anwendung, spielliste::abschnitt))
            .contains(spiel);
    if (spielda) {
        if (tippdateischreiben(*ordner, tipptexte)) {
            spielliste::feldspeichern(spiel, u"erstelldat"_s, datum::kurzform(Uhr::instanz().heute()));
        } else {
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
    }
    if (tippreihenfertig)
        tippreihenfertig(tipptexte);
    ende();
}

void Ziehungpanel::ende() {
    if (endeklick && endeklick()) {
        if (fensterschliessen)
            fensterschliessen();
        return;
    }
    if (lotto::abbruch) {
        abbruchaufraeumen();
        return;
    }
    Lblweiterzutipps->setText(zudenfortolan);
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
    if (Lblweiterzutipps->text() == abbrechen)
        Lblweiterzutipps->setText(beginnen);
}

void Ziehungpanel::abbruchaufraeumen() {
    ziehungframe(false);
    m_kugeln.verstecken();
    kugelnzeigen();
    Lblweiterzutipps->setText(beginnen);
    if (panelzusehen && !panelzusehen())
        return;
    Lblweiterzutipps->show();
    ziehlblallg->show();
}
