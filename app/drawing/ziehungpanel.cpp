#include "ziehungpanel.h"

#include "basis/einheiten.h"
#include "basis/klickbild.h"
#include "basis/schrift.h"
#include "basis/stil.h"
#include "basis/uhr.h"
#include "basis/umbruchlabel.h"
#include "basis/zugang.h"
#include "drawing/auslosung.h"
#include "drawing/phasen.h"
#include "lotto.h"
#include "meldung.h"
#include "personal/datum.h"
#include "personal/persdaten.h"
#include "store/datenordner.h"
#include "store/einstellungen.h"
#include "store/speichermeldung.h"
#include "store/spielliste.h"
#include "store/spielordnermeldung.h"
#include "tippreihen/reihen.h"
#include "tippreihen/tippdatei.h"

#include <QCoreApplication>
#include <QFrame>

#include <utility>

using namespace Qt::StringLiterals;
using namespace ziehung;

const QString Ziehungpanel::einfuehrung =
    u"Das Ermitteln Ihrer Fortolan kann beginnen. Durch Gewichtung aller Tippreihen anhand Ihrer "
    u"persönlichen "
    u"Angaben werden die ausgeschlossen, welche keine Chance auf  Gewinn haben und die favorisiert, welche "
    u"Ihrer "
    u"eigenen Matrix zugeordnet werden können. Dieses Ausschließen schlechter und das Aufwerten "
    u"gewinnversprechender Tippreihen wird solange wiederholt, bis Ihre zwölf Tippreihen ermittelt wurden."_s;

// These captions are also the button's state: weiterklick() compares the shown text with them, so
// they must differ from one another.
const QString Ziehungpanel::beschriftungbeginnen = u"Ziehung beginnen"_s;
const QString Ziehungpanel::beschriftungabbrechen = u"Ziehung abbrechen"_s;
const QString Ziehungpanel::beschriftungfortolan = u"zu den Fortolan"_s;

const QString Ziehungpanel::abschluss =
    u"Das Ermitteln Ihrer zwölf Glücksreihen ist abgeschlossen."_s + QString(108, u' ') +
    u"Klicken Sie auf"_s + QString(6, u' ') + u"\"zu den Fortolan\"."_s + QString(71, u' ') +
    u"Mit der dann erscheinenden Schaltfläche"_s + QString(28, u' ') + u"\"Die Zwölf\""_s +
    QString(25, u' ') + u"können Sie sich Ihre Tippreihen anzeigen anlassen."_s;

namespace {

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

Ziehungpanel::Ziehungpanel(QWidget& fenster, lotto::Zustand& zustand, einstellungen::Speicher& speicher,
                           persdaten::Daten& daten, zugang::Melder& melder)
    : QObject(&fenster), m_fenster(fenster), m_zustand(zustand), m_speicher(speicher), m_daten(daten),
      m_melder(melder), m_lauf(zustand.zufall) {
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
    // Its texts are the drawing's news: a screen reader speaks them as they come.
    zugang::ansage(statusinf);
    statusobermittel = rahmenlabel(Frmziehung, u"statusobermittel"_s, twiprect(0, 240, 4665, 100));
    stil::hintergrundfarbe(statusobermittel, balkenblau);
    zugang::zierde(statusobermittel);
    // The bar grows beneath its caption.
    statusobergross = rahmenlabel(Frmziehung, u"statusobergroß"_s, twiprect(585, 2850, 390, 255));
    stil::hintergrundfarbe(statusobergross, balkenblau);
    // On the blue bar the program's text colour could hardly be read (3.7:1); the balls' colour can (6.9:1).
    stil::textfarbe(statusobergross, kugelfarbe);
    zugang::fortschritt(statusobergross, u"Status der Gesamtziehung"_s);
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
        // The balls decorate: the status line and the bar tell the run.
        zugang::zierde(k);
        k->hide();
        kugeln[n] = k;
    }

    Lblweiterzutipps =
        stil::verweis(&fenster, u"Lblweiterzutipps"_s, beschriftungbeginnen, cmrect(7.41, 9.74, 3.84, 0.53));
    Lblweiterzutipps->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void Ziehungpanel::ziehungframe(bool boolwert) {
    for (QWidget* w : std::initializer_list<QWidget*>{Lblweiterzutipps, statusinf, statusinfgross,
                                                      statusinfproz, statusobergross})
        w->setVisible(boolwert);
    // The phase bar decorates: it shows and hides without a word to a screen reader, so it is
    // hidden before the frame goes and shown once the frame stands.
    {
        const zugang::Stille stille;
        statusobermittel->hide();
    }
    Frmziehung->setVisible(boolwert);
    if (boolwert) {
        const zugang::Stille stille;
        statusobermittel->show();
    }
}

void Ziehungpanel::teilzeigen(Teil teil, bool boolwert) {
    (teil == Teil::lauf ? static_cast<QWidget*>(Frmziehung) : ziehlblallg)->setVisible(boolwert);
    Lblweiterzutipps->setVisible(boolwert);
    if (teil != Teil::text)
        return;
    // The text shown again over a run left behind stops that run; the button offers what the
    // current game has.
    if (boolwert && unterwegs())
        setzen(angebot(true), Sicht::lassen);
    // Hidden before it could start, the next run asked for is given up.
    else if (!boolwert && m_stand == Stand::neustart)
        setzen(Stand::endet, Sicht::lassen);
}

void Ziehungpanel::zusehen(bool ja) {
    if (m_stand == Stand::laeuft && !ja)
        setzen(Stand::verdeckt, Sicht::lassen);
    else if (m_stand == Stand::verdeckt && ja)
        setzen(Stand::laeuft, Sicht::lassen);
    else if (m_stand == Stand::neustart && !ja)
        setzen(Stand::endet, Sicht::lassen);
}

void Ziehungpanel::hinweiseverbergen() {
    for (QLabel* l : Lblziehungfertig)
        l->hide();
    ziehlblallg->hide();
    if (m_stand == Stand::neustart)
        setzen(Stand::endet, Sicht::lassen);
}

void Ziehungpanel::fensterschliesst() {
    if (!laeuft())
        return;
    m_zustand.abbruch = true;
    m_zustand.endeklick = true;
    setzen(Stand::geschlossen, Sicht::lassen);
}

bool Ziehungpanel::reihenda() const {
    const auto ordner = datenordner::spielordner(m_zustand.datenpfad, m_zustand.spielname);
    return ordner && tippdateivorhanden(*ordner);
}

Ziehungpanel::Stand Ziehungpanel::angebot(bool laufend) const {
    if (reihenda())
        return laufend ? Stand::endetfortolan : Stand::fortolan;
    return laufend ? Stand::endet : Stand::beginnen;
}

void Ziehungpanel::betreten() {
    if (reihenda()) {
        ziehungframe(false);
        for (QLabel* l : Lblziehungfertig)
            l->show();
        // A run under way for another game goes on unseen; otherwise the button offers these rows.
        if (!unterwegs())
            setzen(angebot(laeuft()), Sicht::verbergen);
        uebergabe();
        return;
    }
    verzloeschenmitmeldung(&m_fenster, u"daten"_s, m_zustand.datenpfad, m_zustand.spielname);
    // The introduction is back: a run left behind stops.
    setzen(laeuft() ? Stand::endet : Stand::beginnen, Sicht::zeigen);
}

void Ziehungpanel::vorbereiten() {
    // A run under way offers its own end; a run that has yet to return keeps that.
    if (!unterwegs() && m_stand != Stand::geschlossen)
        setzen(angebot(laeuft()), Sicht::lassen);
}

Ziehungpanel::Modus Ziehungpanel::modus() const {
    switch (m_stand) {
    case Stand::beginnen:
    case Stand::endet:
    case Stand::neustart:
        return Modus::beginnen;
    case Stand::fortolan:
    case Stand::endetfortolan:
        return Modus::fortolan;
    case Stand::laeuft:
    case Stand::verdeckt:
    case Stand::geschlossen:
        break;
    }
    return Modus::abbrechen;
}

bool Ziehungpanel::laeuft() const {
    return m_stand != Stand::beginnen && m_stand != Stand::fortolan;
}

void Ziehungpanel::setzen(Stand stand, Sicht sicht) {
    // Closed, the window takes nothing more: the run ends as End ends it.
    if (m_stand == Stand::geschlossen)
        return;
    m_stand = stand;
    switch (modus()) {
    case Modus::beginnen:
        Lblweiterzutipps->setText(beschriftungbeginnen);
        ziehlblallg->setText(einfuehrung);
        break;
    case Modus::fortolan:
        Lblweiterzutipps->setText(beschriftungfortolan);
        ziehlblallg->setText(abschluss);
        break;
    case Modus::abbrechen:
        Lblweiterzutipps->setText(beschriftungabbrechen);
        break;
    }
    if (sicht == Sicht::lassen)
        return;
    if (modus() == Modus::abbrechen) {
        // The frame of a run shows as it begins, once the hint is out.
        ziehlblallg->hide();
        return;
    }
    ziehungframe(false);
    {
        const zugang::Stille stille;
        for (QLabel* k : kugeln)
            k->hide();
    }
    Lblweiterzutipps->setVisible(sicht == Sicht::zeigen);
    ziehlblallg->setVisible(sicht == Sicht::zeigen);
}

void Ziehungpanel::weiterklick() {
    switch (m_stand) {
    case Stand::beginnen:
        starten();
        return;
    case Stand::fortolan:
    case Stand::endetfortolan:
        uebergabe();
        return;
    case Stand::laeuft:
    case Stand::verdeckt:
        // "Ziehung abbrechen": the run stops at its next look, and the panel offers a new one now.
        m_zustand.abbruch = true;
        setzen(Stand::endet, m_stand == Stand::laeuft ? Sicht::zeigen : Sicht::verbergen);
        return;
    case Stand::endet:
        setzen(Stand::neustart, Sicht::lassen);
        return;
    case Stand::neustart:
    case Stand::geschlossen:
        return;
    }
}

void Ziehungpanel::starten() {
    // Never one run inside another: a click while a run has yet to return asks for the next one,
    // which starts here once that run has returned.
    do {
        lauf();
    } while (m_stand == Stand::neustart);
}

void Ziehungpanel::uebergabe() {
    Lblweiterzutipps->hide();
    ziehlblallg->hide();
    emit weiter();
}

// What the run shows, and whether it goes on.

bool Ziehungpanel::darfweiter() const {
    return unterwegs();
}

bool Ziehungpanel::ereignisse() {
    QCoreApplication::processEvents();
    return unterwegs();
}

void Ziehungpanel::kugelnzeigen(const Kugeln& stand) {
    // The balls decorate: their moves, numbers and showing tell a screen reader nothing.
    const zugang::Stille stille;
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
    // A screen reader speaks a status line's change only where the keyboard is: each phase is said
    // as a notification, but one a second at most, as the rows of the walk come faster than that.
    const double jetzt = Uhr::instanz().sekunden();
    if (jetzt - m_gesagtum >= 1.0) {
        m_gesagtum = jetzt;
        m_melder.ansagen(&m_fenster, text);
    }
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

void Ziehungpanel::endstand(float gesamtstand) {
    // The value the run ends with, however soon after the last one told.
    m_melder.fortschrittsetzen(statusobergross, prozentwert(gesamtstand), true);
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
    if (!satz) {
        if (m_stand == Stand::neustart)
            setzen(Stand::beginnen, Sicht::lassen);
        return;
    }
    auftrag.satz = *satz;

    setzen(Stand::laeuft, Sicht::zeigen);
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
    m_gesagtum = -1e9;
    gesamtanzeige(0, Untergrenze::mit);
    statusobergross->show();
    statusinfgross->show();
    statusinfproz->setText(QString());
    statusinfproz->show();
    phasenbalken(0);

    zugang::Antwortuhr uhr(Uhr::instanz());
    const Laufergebnis ergebnis = m_lauf.laufen(auftrag, *this, m_speicher, uhr);
    abschlussmelden(ergebnis.abschluss, auftrag);
    const bool geschrieben =
        ergebnis.abschluss == Abschluss::geschrieben || ergebnis.abschluss == Abschluss::datumfehler;
    // What the tip display and the print page show belongs to the current game only.
    if (geschrieben && auftrag.spiel == m_zustand.spielname) {
        m_zustand.tippreihen = ergebnis.tipptexte;
        emit reihenfertig(ergebnis.tipptexte);
    }
    ende(auftrag, ergebnis.abschluss);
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

void Ziehungpanel::ende(const Laufauftrag& auftrag, Abschluss ergebnis) {
    switch (m_stand) {
    case Stand::geschlossen:
        emit schliessen();
        return;
    // Cancelled or left: the panel shows already what it offers.
    case Stand::endet:
        setzen(Stand::beginnen, Sicht::lassen);
        return;
    case Stand::endetfortolan:
        setzen(Stand::fortolan, Sicht::lassen);
        return;
    // The next run follows (starten).
    case Stand::neustart:
    // Never with a run on the stack.
    case Stand::beginnen:
    case Stand::fortolan:
        return;
    case Stand::laeuft:
    case Stand::verdeckt:
        break;
    }
    const Sicht sicht = m_stand == Stand::laeuft ? Sicht::zeigen : Sicht::verbergen;
    // Another game became current meanwhile, or the run's game is gone or was stored anew: the
    // panel offers what the current game has, unseen.
    if (auftrag.spiel != m_zustand.spielname || ergebnis == Abschluss::ungueltig) {
        setzen(angebot(false), Sicht::verbergen);
        return;
    }
    if (ergebnis != Abschluss::geschrieben && ergebnis != Abschluss::datumfehler) {
        setzen(Stand::beginnen, sicht);
        return;
    }
    // A run the path left behind finishes unseen; "zurück" or entering the panel shows it.
    setzen(Stand::fortolan, sicht);
    // The completion is news: a screen reader speaks it, once.
    if (sicht == Sicht::zeigen)
        m_melder.ansagen(&m_fenster, abschluss.simplified());
}
