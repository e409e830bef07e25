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
#include "drawing/reihen.h"
#include "drawing/tippdatei.h"
#include "lotto.h"
#include "meldung.h"
#include "personal/datum.h"
#include "personal/persdaten.h"
#include "store/datenordner.h"
#include "store/einstellungen.h"
#include "store/spielliste.h"
#include "store/spielordnermeldung.h"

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
      m_melder(melder), m_kugeln(zustand.zufall) {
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
    for (QWidget* w :
         std::initializer_list<QWidget*>{Lblweiterzutipps, statusinf, statusinfgross, statusinfproz,
                                         statusobergross, statusobermittel, Frmziehung})
        w->setVisible(boolwert);
}

void Ziehungpanel::teilzeigen(Teil teil, bool boolwert) {
    (teil == Teil::lauf ? static_cast<QWidget*>(Frmziehung) : ziehlblallg)->setVisible(boolwert);
    Lblweiterzutipps->setVisible(boolwert);
}

void Ziehungpanel::zusehen(bool ja) {
    m_zusehen = ja;
}

void Ziehungpanel::hinweiseverbergen() {
    for (QLabel* l : Lblziehungfertig)
        l->hide();
    ziehlblallg->hide();
}

void Ziehungpanel::betreten() {
    const auto ordner = datenordner::spielordner(m_zustand.datenpfad, m_zustand.spielname);
    if (ordner && tippdateivorhanden(*ordner)) {
        ziehungframe(false);
        for (QLabel* l : Lblziehungfertig)
            l->show();
        Lblweiterzutipps->setText(beschriftungfortolan);
        weiterklick();
        return;
    }
    verzloeschenmitmeldung(&m_fenster, u"daten"_s, m_zustand.datenpfad, m_zustand.spielname);
    ziehungframe(false);
    Lblweiterzutipps->setText(beschriftungbeginnen);
    Lblweiterzutipps->show();
    ziehlblallg->setText(einfuehrung);
    ziehlblallg->show();
}

void Ziehungpanel::vorbereiten() {
    if (!m_laeuft)
        anbieten();
}

void Ziehungpanel::anbieten() {
    const auto ordner = datenordner::spielordner(m_zustand.datenpfad, m_zustand.spielname);
    const bool reihenda = ordner && tippdateivorhanden(*ordner);
    Lblweiterzutipps->setText(reihenda ? beschriftungfortolan : beschriftungbeginnen);
    ziehlblallg->setText(reihenda ? abschluss : einfuehrung);
}

Ziehungpanel::Modus Ziehungpanel::modus() const {
    const QString beschriftung = Lblweiterzutipps->text();
    if (beschriftung == beschriftungfortolan)
        return Modus::fortolan;
    if (beschriftung == beschriftungabbrechen)
        return Modus::abbrechen;
    return Modus::beginnen;
}

void Ziehungpanel::weiterklick() {
    switch (modus()) {
    case Modus::fortolan:
        uebergabe();
        return;
    case Modus::beginnen:
        // A run left behind by the path is still unwinding: it ends first, then the new one starts.
        if (m_laeuft) {
            m_nochmal = true;
            return;
        }
        // The restart asks whether the introduction is shown, not laufstand(): a run the user
        // cancelled keeps abbruch set, and "Ziehung beginnen" clicked meanwhile still starts anew.
        do {
            m_nochmal = false;
            lauf();
        } while (m_nochmal && modus() == Modus::beginnen && ziehlblallg->isVisible());
        return;
    case Modus::abbrechen:
        m_zustand.abbruch = true;
        ende(ziehung::Ausgang::abgebrochen);
        return;
    }
}

void Ziehungpanel::uebergabe() {
    Lblweiterzutipps->hide();
    ziehlblallg->hide();
    emit weiter();
}
