#include "start.h"

#include "basis/bilder.h"
#include "basis/einheiten.h"
#include "basis/klickbild.h"
#include "basis/stil.h"
#include "basis/umbruchlabel.h"
#include "drawing/tipppanel.h"
#include "drawing/ziehungpanel.h"
#include "lotto.h"
#include "meldung.h"
#include "personal/persdatenpanel.h"
#include "produkt.h"
#include "sperre.h"
#include "store/spielpanel.h"
#include "versionsnummern.h"
#include "window/fensterplatz.h"
#include "window/geb.h"
#include "window/impresspanel.h"
#include "window/impressum.h"
#include "window/menuepfad.h"
#include "window/version.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLockFile>
#include <QPainter>
#include <QScreen>

#include <cstdio>

using namespace Qt::StringLiterals;

start::start(QWidget* eltern) : QWidget(eltern) {
    setObjectName(u"start"_s);
    // No title bar and no task-bar button; the window stays the program's main window.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_QuitOnClose, true);
    setWindowTitle(u"Fortolan"_s);
    setWindowIcon(bilder::programmsymbol());
    setFixedSize(einheiten::cmrect(0, 0, 18.44, 12.51).size());
    m_hintergrund = bilder::hintergrund();

    // The cover lies beneath every other control.
    startpicdeckel = new QLabel(this);
    startpicdeckel->setObjectName(u"startpicdeckel"_s);
    startpicdeckel->setGeometry(einheiten::cmrect(3.53, 2.22, 11.46, 8.33));
    startpicdeckel->setPixmap(bilder::deckel());

    m_spielpanel = new Spielpanel(*this);
    m_persdatenpanel = new Persdatenpanel(*this);
    m_ziehungpanel = new Ziehungpanel(*this, m_persdatenpanel->daten());
    m_tipppanel = new Tipppanel(*this, m_persdatenpanel->daten());
    m_impresspanel = new Impresspanel(*this);
    Lblversion = m_impresspanel->Lblversion;
    // Items and line come last so the moving bars pass over everything else.
    m_pfad = std::make_unique<Menuepfad>(*this);
    verbinden();
}

void start::verbinden() {
    Menuepfad::Verbindungen& v = m_pfad->verbindungen;
    v.panel = [this](qint16 punkt, bool boolwert) { panel(punkt, boolwert); };
    v.hinweiseverbergen = [this] { ziehungshinweiseverbergen(); };
    v.deckelzeigen = [this] { startpicdeckel->show(); };
    v.geoeffnet = [this](qint16 punkt) { geoeffnet(punkt); };
    v.beendet = [this] { beenden(); };
    connect(m_spielpanel->optlblweiter, &Klickbild::geklickt, this, [this] { spielbeginnen(); });

    // The panels name the game by the text of the game list, as the game panel leaves it.
    const auto spieltext = [this] { return m_spielpanel->Lstteilnehmer->currentText(); };
    const auto hinweis = [this](qint16 nummer) { hinweiszeigen(*this, nummer); };
    m_persdatenpanel->spieltext = spieltext;
    m_persdatenpanel->gespeichert = [this] {
        persdatenframe(false);
        m_ziehungpanel->vorbereiten();
        m_pfad->weiter(Menuepfad::daten);
    };

    Ziehungpanel& z = *m_ziehungpanel;
    z.spieltext = spieltext;
    z.hinweis = hinweis;
    z.weiter = [this] { m_pfad->weiter(Menuepfad::ziehung); };
    z.endeklick = [this] { return endeklick; };
    z.fensterschliessen = [this] { close(); };
    // At linstat 3 the drawing's controls are what the centre shows (after "weiter zur
    // Ziehung" as after the Ziehung item), unless the about panel covers them.
    z.panelzusehen = [this] { return m_pfad->linstat == Menuepfad::ziehung && !m_impressoffen; };
    z.tippreihenfertig = [this](const std::array<QString, 12>& reihen) { m_tipppanel->zeigen(reihen); };
    m_tipppanel->spieltext = spieltext;
    m_tipppanel->hinweis = hinweis;
    m_tipppanel->original = [this] { m_pfad->original(); };

    connect(m_pfad->punkt(Menuepfad::ueber).bild, &Klickbild::geklickt, this, [this] { impressoeffnen(); });
    connect(m_impresspanel->lblimpresszurueck, &Klickbild::geklickt, this, [this] { impressschliessen(); });
}

void start::panel(qint16 punkt, bool boolwert) {
    switch (punkt) {
    case Menuepfad::spiel:
        optionframe(boolwert);
        break;
    case Menuepfad::daten:
        persdatenframe(boolwert);
        break;
    case Menuepfad::ziehung:
        ziehungframe(boolwert);
        break;
    case Menuepfad::zwoelf:
        tippsframe(boolwert);
        break;
    }
}

void start::geoeffnet(qint16 punkt) {
    switch (punkt) {
    case Menuepfad::spiel:
        optionframe(true);
        m_spielpanel->optionlauf();
        break;
    case Menuepfad::daten:
        persdatenframe(true);
        m_persdatenpanel->oeffnen();
        break;
    case Menuepfad::ziehung:
        m_ziehungpanel->betreten();
        break;
    case Menuepfad::zwoelf:
        tippsframe(true);
        m_tipppanel->tippanzeig();
        break;
    }
}

void start::spielbeginnen() {
    const QString gewaehlt = m_spielpanel->ausgewaehltesspiel();
    if (gewaehlt.isEmpty())
        return;
    optionframe(false);
    lotto::spielname = gewaehlt;
    m_pfad->weiter(Menuepfad::spiel);
}

start::~start() {
    if (qApp)
        qApp->removeEventFilter(this);
}

bool start::laden() {
    // Key preview: this window sees every key press before its focused control.
    qApp->installEventFilter(this);

    // Only another running Fortolan refuses the start; a lock that cannot be made is one line
    // on the terminal, and the program runs without it.
    produkt::Sperre sperre = produkt::sperrenehmen(produkt::sperrpfad());
    if (sperre.ergebnis == produkt::Sperrergebnis::ohnesperre)
        std::fprintf(stderr, "%s\n", qPrintable(sperre.meldung));
    m_sperre = std::move(sperre.datei);
    if (sperre.ergebnis == produkt::Sperrergebnis::andereinstanz) {
        Meldung::zeige(this, {u"Das Programm wird bereits auf dem Rechner ausgeführt.\r"
                              u"Bitte beenden Sie Fortolan, bevor Sie es erneut starten."_s,
                              Meldung::Knoepfe::ok, Meldung::Symbol::fehler, u"Mehrfacher Programmstart"_s});
        close();
        return false;
    }

    optionframe(false);
    persdatenframe(false);
    ziehungframe(false);
    tippsframe(false);
    impressframe(false);
    ziehungshinweiseverbergen();

    for (int k = 0; k < 5; ++k)
        stil::hintergrundfarbe(m_pfad->segment(k), stil::hellblau);
    stil::textfarbe(m_pfad->punkt(Menuepfad::startpunkt).titel, stil::hellblau);
    for (int n = Menuepfad::spiel; n <= Menuepfad::zwoelf; ++n) {
        m_pfad->punkt(n).bild->hide();
        m_pfad->punkt(n).titel->hide();
        stil::textfarbe(m_pfad->punkt(n).titel, stil::hellblau);
    }
    stil::textfarbe(m_pfad->punkt(Menuepfad::ende).titel, stil::hellblau);
    startpicdeckel->hide();
    Lblversion->setText(
        versionstext(versionsnummern::major, versionsnummern::minor, versionsnummern::revision));
    m_pfad->linstat = 11;
    return true;
}

void start::zeigen() {
    QRect r = rect();
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        r.moveCenter(bildschirm->availableGeometry().center());
    fensterplatz::zeigen(*this, r.topLeft());
    activateWindow();
}

QWidget* start::steuerelement(const QString& name) const {
    const auto treffer = findChildren<QWidget*>(name);
    for (QWidget* w : treffer) {
        if (w->window() == this)
            return w;
    }
    return nullptr;
}

void start::optionframe(bool boolwert) {
    m_spielpanel->optionframe(boolwert);
}

void start::persdatenframe(bool boolwert) {
    m_persdatenpanel->persdatenframe(boolwert);
}

void start::ziehungframe(bool boolwert) {
    m_ziehungpanel->ziehungframe(boolwert);
}

void start::tippsframe(bool boolwert) {
    m_tipppanel->tippsframe(boolwert);
}

void start::impressframe(bool boolwert) {
    m_impresspanel->impressframe(boolwert);
}

void start::ziehungshinweiseverbergen() {
    m_ziehungpanel->hinweiseverbergen();
}

void start::impresspanelzeigen(int panel, bool boolwert) {
    using impressum::Panel;
    switch (static_cast<Panel>(panel)) {
    case Panel::keins:
        break;
    case Panel::spiel:
        optionframe(boolwert);
        break;
    case Panel::daten:
        persdatenframe(boolwert);
        break;
    case Panel::ziehungslauf:
        m_ziehungpanel->Frmziehung->setVisible(boolwert);
        m_ziehungpanel->Lblweiterzutipps->setVisible(boolwert);
        break;
    case Panel::ziehungstext:
        m_ziehungpanel->ziehlblallg->setVisible(boolwert);
        m_ziehungpanel->Lblweiterzutipps->setVisible(boolwert);
        break;
    case Panel::zwoelf:
        tippsframe(boolwert);
        break;
    }
}

void start::impressoeffnen() {
    m_pfad->aussehen(Menuepfad::ueber, true);
    const impressum::Schritte s = impressum::oeffnen(m_pfad->linstat, m_pfad->klicknum);
    impresspanelzeigen(int(s.panel), false);
    for (const qint16 punkt : s.punkte) {
        m_pfad->punkt(punkt).bild->hide();
        m_pfad->punkt(punkt).titel->hide();
    }
    if (s.deckel)
        startpicdeckel->show();
    impressframe(true);
    m_impressoffen = true;
}

void start::impressschliessen() {
    impressframe(false);
    m_pfad->aussehen(Menuepfad::ueber, false);
    m_impressoffen = false;
    const impressum::Schritte s =
        impressum::schliessen(m_pfad->linstat, m_pfad->klicknum, m_ziehungpanel->abbrechenangeboten());
    impresspanelzeigen(int(s.panel), true);
    for (const qint16 punkt : s.punkte)
        m_pfad->zeigen(punkt, true);
    if (s.deckel)
        startpicdeckel->hide();
}

void start::closeEvent(QCloseEvent* ereignis) {
    // Esc during a drawing ends it as End does; the program never runs on without its window.
    if (m_ziehungpanel->laeuft()) {
        lotto::abbruch = true;
        endeklick = true;
    }
    QWidget::closeEvent(ereignis);
}

void start::beenden() {
    lotto::abbruch = true;
    endeklick = true;
    close();
}

void start::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, m_hintergrund);
    // The thin fixed border of the window.
    p.setPen(QColor(70, 90, 140));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

const QWidget* start::besitzer(const QWidget* w) const {
    const QWidget* fenster = w ? w->window() : nullptr;
    while (fenster && fenster->windowType() == Qt::Popup && fenster->parentWidget())
        fenster = fenster->parentWidget()->window();
    return fenster;
}

bool start::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Escape &&
        besitzer(qobject_cast<QWidget*>(ziel)) == this) {
        // An open drop-down list would take the Esc for itself.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        close();
        return true;
    }
    return QWidget::eventFilter(ziel, ereignis);
}
