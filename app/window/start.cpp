#include "start.h"

#include "basis/bilder.h"
#include "basis/einheiten.h"
#include "basis/innenfenster.h"
#include "basis/klickbild.h"
#include "basis/stil.h"
#include "basis/uhr.h"
#include "basis/umbruchlabel.h"
#include "basis/zugang.h"
#include "drawing/tipppanel.h"
#include "drawing/ziehungpanel.h"
#include "meldung.h"
#include "personal/persdatenpanel.h"
#include "produkt.h"
#include "sperre.h"
#include "store/speichermeldung.h"
#include "store/spielpanel.h"
#include "versionsnummern.h"
#include "window/fensterplatz.h"
#include "window/geb.h"
#include "window/impresspanel.h"
#include "window/impressum.h"
#include "window/menuepfad.h"
#include "window/version.h"
#include "window/weckruf.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLockFile>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <cstdio>
#include <utility>

using namespace Qt::StringLiterals;

start::start(QWidget* eltern) : QWidget(eltern), m_daten([] { return Uhr::instanz().heute(); }) {
    setObjectName(u"start"_s);
    zugang::einrichten();
    // No title bar and no task-bar button; the window stays the program's main window.
    // Its icon is the application's.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_QuitOnClose, true);
    setWindowTitle(u"Fortolan"_s);
    setFixedSize(einheiten::cmrect(0, 0, 18.44, 12.51).size());

    // The cover lies beneath every other control.
    startpicdeckel = new QLabel(this);
    startpicdeckel->setObjectName(u"startpicdeckel"_s);
    startpicdeckel->setGeometry(einheiten::cmrect(3.53, 2.22, 11.46, 8.33));
    bilder::beimzeigen(startpicdeckel, &bilder::deckel);
    zugang::zierde(startpicdeckel);

    // The panels are built when they are first needed, beneath the items and the line,
    // so the moving bars pass over everything else.
    m_pfad = new Menuepfad(*this);
    verbinden();
}

void start::verbinden() {
    // The path: what a click on an item does to the panels.
    connect(m_pfad, &Menuepfad::panel, this, &start::panel);
    connect(m_pfad, &Menuepfad::hinweiseverbergen, this, [this] {
        if (m_ziehungpanel)
            m_ziehungpanel->hinweiseverbergen();
    });
    connect(m_pfad, &Menuepfad::deckelzeigen, startpicdeckel, &QWidget::show);
    connect(m_pfad, &Menuepfad::geoeffnet, this, &start::geoeffnet);
    connect(m_pfad, &Menuepfad::endegeklickt, this, &start::endeklick);
    connect(m_pfad, &Menuepfad::beendet, this, &start::beenden);
    connect(m_pfad, &Menuepfad::ueberklick, this, &start::impressoeffnen);
    connect(m_pfad, &Menuepfad::linstatgeaendert, this, &start::ziehungzusehen);
    connect(m_pfad, &Menuepfad::beinbeginnt, &m_eingabesperre, &Eingabesperre::sperren);
    connect(m_pfad, &Menuepfad::beinbeendet, &m_eingabesperre, &Eingabesperre::freigeben);
    // An Esc typed while the line ran closes the window once the line has stopped.
    connect(&m_eingabesperre, &Eingabesperre::esc, this, &start::escschliessen);

    // The settings file cannot be read: the store tells it once, and again for an action that needs it.
    connect(&m_speicher, &einstellungen::Speicher::lesefehler, this,
            [this](const QString& pfad) { speichermeldung::unlesbar(this, pfad); });
}

// The panels, each wired as it is built: each tells what happened, the window carries it on.
void start::verbinden(Spielpanel& p) {
    connect(&p, &Spielpanel::spielbeginnen, this, &start::spielbeginnen);
    connect(&p, &Spielpanel::ansage, this, [this](const QString& text) { m_melder.ansagen(this, text); });
    connect(&p, &Spielpanel::spielgeloescht, this, [this](const QString& spiel) {
        if (m_persdatenpanel)
            m_persdatenpanel->vergessen(spiel);
    });
}

void start::verbinden(Persdatenpanel& p) {
    connect(&p, &Persdatenpanel::gespeichert, this, [this] {
        persdatenframe(false);
        ziehungpanel().vorbereiten();
        m_pfad->weiter(Menuepfad::daten);
    });
}

void start::verbinden(Ziehungpanel& p) {
    connect(&p, &Ziehungpanel::weiter, this, [this] { m_pfad->weiter(Menuepfad::ziehung); });
    connect(&p, &Ziehungpanel::hinweis, this, &start::hinweiszeigen);
    connect(&p, &Ziehungpanel::reihenfertig, this,
            [this](const std::array<QString, 12>& reihen) { tipppanel().zeigen(reihen); });
    connect(&p, &Ziehungpanel::schliessen, this, &QWidget::close);
}

void start::verbinden(Tipppanel& p) {
    connect(&p, &Tipppanel::hinweis, this, &start::hinweiszeigen);
    connect(&p, &Tipppanel::angezeigt, m_pfad, &Menuepfad::original);
}

void start::verbinden(Impresspanel& p) {
    connect(&p, &Impresspanel::zurueck, this, &start::impressschliessen);
    connect(&p, &Impresspanel::zieloeffnen, this, [](const QUrl& ziel) { QDesktopServices::openUrl(ziel); });
}

QList<QWidget*> start::kinder() const {
    return findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

void start::einordnen(Panelstelle stelle, const QList<QWidget*>& vorher) {
    // The controls lie over one another as if every panel had been built at start, in
    // panel order, all beneath the menu path.
    QWidget* darueber = m_pfad->knopf(Menuepfad::startpunkt);
    for (std::size_t n = stelle + 1; n < m_panelanfang.size(); ++n) {
        if (m_panelanfang[n]) {
            darueber = m_panelanfang[n];
            break;
        }
    }
    for (QWidget* w : kinder()) {
        if (vorher.contains(w))
            continue;
        if (!m_panelanfang[stelle])
            m_panelanfang[stelle] = w;
        w->stackUnder(darueber);
    }
}

Spielpanel& start::spielpanel() {
    if (!m_spielpanel) {
        // What a panel does while it is built, hidden, is news to no one: it is told once it shows.
        const zugang::Stille stille;
        const QList<QWidget*> vorher = kinder();
        m_spielpanel = new Spielpanel(*this, m_zustand, m_speicher);
        einordnen(stellespiel, vorher);
        // The start-up step that touches it.
        m_spielpanel->optionframe(false);
        verbinden(*m_spielpanel);
    }
    return *m_spielpanel;
}

Persdatenpanel& start::persdatenpanel() {
    if (!m_persdatenpanel) {
        const zugang::Stille stille;
        const QList<QWidget*> vorher = kinder();
        m_persdatenpanel = new Persdatenpanel(*this, m_zustand, m_speicher, m_daten);
        einordnen(stelledaten, vorher);
        m_persdatenpanel->persdatenframe(false);
        verbinden(*m_persdatenpanel);
    }
    return *m_persdatenpanel;
}

Ziehungpanel& start::ziehungpanel() {
    if (!m_ziehungpanel) {
        const zugang::Stille stille;
        const QList<QWidget*> vorher = kinder();
        m_ziehungpanel = new Ziehungpanel(*this, m_zustand, m_speicher, m_daten, m_melder);
        einordnen(stelleziehung, vorher);
        m_ziehungpanel->ziehungframe(false);
        m_ziehungpanel->hinweiseverbergen();
        verbinden(*m_ziehungpanel);
        ziehungzusehen();
    }
    return *m_ziehungpanel;
}

Tipppanel& start::tipppanel() {
    if (!m_tipppanel) {
        const zugang::Stille stille;
        const QList<QWidget*> vorher = kinder();
        m_tipppanel = new Tipppanel(*this, m_zustand, m_speicher, m_daten);
        einordnen(stelletipps, vorher);
        m_tipppanel->tippsframe(false);
        verbinden(*m_tipppanel);
    }
    return *m_tipppanel;
}

Impresspanel& start::impresspanel() {
    if (!m_impresspanel) {
        const zugang::Stille stille;
        const QList<QWidget*> vorher = kinder();
        m_impresspanel = new Impresspanel(*this);
        einordnen(stelleimpress, vorher);
        m_impresspanel->impressframe(false);
        m_impresspanel->versionsetzen(
            versionstext(versionsnummern::major, versionsnummern::minor, versionsnummern::revision));
        verbinden(*m_impresspanel);
    }
    return *m_impresspanel;
}

void start::allepanels() {
    spielpanel();
    persdatenpanel();
    ziehungpanel();
    tipppanel();
    impresspanel();
}

// Start and Ende have no panel, so their numbers fall through without effect.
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
    // What the panel shows once it is open is said once, after the item's name.
    const QList<const QWidget*> vorher = zugang::textlabels(*this);
    oeffnen(punkt);
    ansagen(m_pfad->knopf(punkt), vorher);
}

void start::ansagen(QWidget* punkt, const QList<const QWidget*>& vorher) {
    QString text = QAccessible::queryAccessibleInterface(punkt)->text(QAccessible::Name);
    const QString neu = zugang::neuetexte(*this, vorher);
    if (!neu.isEmpty())
        text += u": "_s + neu;
    m_melder.ansagen(this, text);
}

void start::oeffnen(qint16 punkt) {
    switch (punkt) {
    case Menuepfad::spiel:
        optionframe(true);
        spielpanel().optionlauf();
        break;
    case Menuepfad::daten:
        persdatenframe(true);
        persdatenpanel().oeffnen();
        break;
    case Menuepfad::ziehung:
        ziehungpanel().betreten();
        break;
    case Menuepfad::zwoelf:
        tippsframe(true);
        tipppanel().tippanzeig();
        break;
    }
}

void start::spielbeginnen(const QString& spiel) {
    optionframe(false);
    m_zustand.spielname = spiel;
    // The window has no title bar; the title names the game for a screen reader and the task list.
    setWindowTitle(u"Fortolan – "_s + spiel);
    setAccessibleName(windowTitle());
    m_pfad->weiter(Menuepfad::spiel);
}

void start::ziehungzusehen() {
    if (m_ziehungpanel)
        m_ziehungpanel->zusehen(m_pfad->linstat() == Menuepfad::ziehung && !m_impressoffen);
}

void start::fokuspruefen() {
    // The window's own, which it gets back when the hint window or a dialog has had the keyboard.
    QWidget* fokus = focusWidget();
    if (fokus && !fokus->isVisible())
        fokusverloren();
}

void start::fokusverloren() {
    if (QWidget* fokus = focusWidget(); fokus && !(fokus->isVisible() && fokus->isEnabled())) {
        m_fokusvorher = fokus;
        fokus->clearFocus();
    }
    if (m_fokusgeplant)
        return;
    m_fokusgeplant = true;
    QMetaObject::invokeMethod(this, &start::fokusversetzen, Qt::QueuedConnection);
}

void start::fokusversetzen() {
    m_fokusgeplant = false;
    // Placed meanwhile: by a click into a field, by Tab, or given back by a dialog.
    if (QWidget* fokus = focusWidget(); fokus && fokus->isVisible() && fokus->isEnabled()) {
        m_fokusvorher = nullptr;
        return;
    }
    const QList<QWidget*> folge = tabfolge();
    // The control that lost the keyboard is back (shown or offered again within the change).
    if (QWidget* vorher = std::exchange(m_fokusvorher, nullptr); vorher && folge.contains(vorher)) {
        vorher->setFocus(Qt::OtherFocusReason);
        return;
    }
    QList<QWidget*> pfad{m_pfad->knopf(Menuepfad::ueber)};
    for (qint16 n = Menuepfad::startpunkt; n <= Menuepfad::ende; ++n)
        pfad.append(m_pfad->knopf(n));
    for (QWidget* w : folge) {
        if (!pfad.contains(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    for (qint16 n = Menuepfad::zwoelf; n >= Menuepfad::startpunkt; --n) {
        if (folge.contains(m_pfad->knopf(n))) {
            m_pfad->knopf(n)->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

geb* start::hinweisfenster() const {
    return m_hinweisfenster;
}

void start::hinweiszeigen(qint16 nummer) {
    m_zustand.hinweisnum = nummer;
    if (!m_hinweisfenster) {
        if (innenfenster::noetig()) {
            // The window system would put a window of its own anywhere: the hint lies inside
            // this one, on its corner.
            m_hinweisfenster = new geb(this);
        } else {
            m_hinweisfenster = new geb;
            fensterplatz::zeigen(*m_hinweisfenster, pos());
        }
        // Closing unloads it: the next hint loads a new one, even before the old one is deleted.
        connect(m_hinweisfenster, &geb::entladen, this, [this] {
            m_hinweisfenster = nullptr;
            if (isVisible())
                activateWindow();
        });
    }
    // The hint takes the keyboard, so it is read at once; dismissed, it gives it back.
    m_hinweisfenster->zeigen(m_zustand.hinweisnum);
}

start::~start() {
    if (qApp)
        qApp->removeEventFilter(this);
    // The hint window has no parent of its own; it goes with the window that loaded it.
    delete m_hinweisfenster;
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
    if (sperre.ergebnis == produkt::Sperrergebnis::genommen) {
        m_weckruf = new weckruf::Empfaenger(this);
        connect(m_weckruf, &weckruf::Empfaenger::geweckt, this, &start::nachvorn);
        if (!m_weckruf->lauschen(weckruf::socketpfad(produkt::sperrpfad())))
            std::fprintf(stderr, "%s\n", "Fortolan: a second start cannot bring this window to the front");
    }
    if (sperre.ergebnis == produkt::Sperrergebnis::andereinstanz) {
        // The running window first comes to the front; the box then stands over it.
        QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
        if (token.isEmpty())
            token = qEnvironmentVariable("DESKTOP_STARTUP_ID");
        if (const auto ort = weckruf::wecken(weckruf::socketpfad(produkt::sperrpfad()), {token}))
            move(ort->center() - rect().center());
        Meldung::zeige(this, {u"Das Programm wird bereits auf dem Rechner ausgeführt.\r"
                              u"Bitte beenden Sie Fortolan, bevor Sie es erneut starten."_s,
                              Meldung::Knoepfe::ok, Meldung::Symbol::fehler, u"Mehrfacher Programmstart"_s});
        close();
        return false;
    }

    // The panels are hidden and the drawing's text too: each is, as it is built. So is
    // the version label of the about panel.
    m_pfad->grundstellung();
    startpicdeckel->hide();
    // Copies of the settings file that a killed run left beside it go, unless a writer holds them.
    m_speicher.resteentfernen();
    // Settings that cannot be read are told at once, before anything relies on them.
    m_speicher.lesbar();
    return true;
}

void start::zeigen() {
    QRect r = rect();
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        r.moveCenter(bildschirm->availableGeometry().center());
    fensterplatz::zeigen(*this, r.topLeft());
    activateWindow();
}

QWidget* start::steuerelement(const QString& name) {
    const auto suchen = [&]() -> QWidget* {
        const auto treffer = findChildren<QWidget*>(name);
        for (QWidget* w : treffer) {
            if (w->window() == this)
                return w;
        }
        return nullptr;
    };
    if (QWidget* w = suchen())
        return w;
    allepanels();
    return suchen();
}

// A panel that was never built has nothing to hide: it is built hidden.
void start::optionframe(bool boolwert) {
    if (boolwert || m_spielpanel)
        spielpanel().optionframe(boolwert);
    fokuspruefen();
}

void start::persdatenframe(bool boolwert) {
    if (boolwert || m_persdatenpanel)
        persdatenpanel().persdatenframe(boolwert);
    fokuspruefen();
}

void start::ziehungframe(bool boolwert) {
    if (boolwert || m_ziehungpanel)
        ziehungpanel().ziehungframe(boolwert);
    fokuspruefen();
}

void start::tippsframe(bool boolwert) {
    if (boolwert || m_tipppanel)
        tipppanel().tippsframe(boolwert);
    fokuspruefen();
}

void start::impressframe(bool boolwert) {
    if (boolwert || m_impresspanel)
        impresspanel().impressframe(boolwert);
    fokuspruefen();
}

void start::impresspanelzeigen(impressum::Panel panel, bool boolwert) {
    using impressum::Panel;
    switch (panel) {
    case Panel::keins:
        break;
    case Panel::spiel:
        optionframe(boolwert);
        break;
    case Panel::daten:
        persdatenframe(boolwert);
        break;
    case Panel::ziehungslauf:
        if (boolwert || m_ziehungpanel)
            ziehungpanel().teilzeigen(Ziehungpanel::Teil::lauf, boolwert);
        break;
    case Panel::ziehungstext:
        if (boolwert || m_ziehungpanel)
            ziehungpanel().teilzeigen(Ziehungpanel::Teil::text, boolwert);
        break;
    case Panel::ziehung:
        if (boolwert || m_ziehungpanel) {
            ziehungpanel().teilzeigen(Ziehungpanel::Teil::lauf, boolwert);
            ziehungpanel().teilzeigen(Ziehungpanel::Teil::text, boolwert);
        }
        break;
    case Panel::zwoelf:
        tippsframe(boolwert);
        break;
    }
}

void start::impressoeffnen() {
    const QList<const QWidget*> vorher = zugang::textlabels(*this);
    m_pfad->aussehen(Menuepfad::ueber, true);
    const impressum::Schritte s = impressum::oeffnen(m_pfad->linstat(), m_pfad->klicknum());
    impresspanelzeigen(s.panel, false);
    for (const qint16 punkt : s.punkte)
        m_pfad->verbergen(punkt);
    if (s.deckel)
        startpicdeckel->show();
    impressframe(true);
    m_impressoffen = true;
    fokuspruefen();
    ziehungzusehen();
    ansagen(m_pfad->knopf(Menuepfad::ueber), vorher);
}

void start::impressschliessen() {
    impressframe(false);
    m_pfad->aussehen(Menuepfad::ueber, false);
    m_impressoffen = false;
    ziehungzusehen();
    const impressum::Schritte s =
        impressum::schliessen(m_pfad->linstat(), m_pfad->klicknum(),
                              m_ziehungpanel && m_ziehungpanel->modus() == Ziehungpanel::Modus::abbrechen);
    impresspanelzeigen(s.panel, true);
    for (const qint16 punkt : s.punkte)
        m_pfad->zeigen(punkt, true);
    if (s.deckel)
        startpicdeckel->hide();
}

void start::closeEvent(QCloseEvent* ereignis) {
    // The window system's close (Alt+F4, the title bar's button) asks as Esc and Ende do; the
    // program's own closes come asked already or lose nothing.
    if (ereignis->spontaneous() && !m_schliessenbestaetigt && isVisible() && !schliessenbestaetigt()) {
        ereignis->ignore();
        return;
    }
    // Esc during a drawing ends it as End does; the program never runs on without its window.
    if (m_ziehungpanel)
        m_ziehungpanel->fensterschliesst();
    // The hint window goes with the main window: a window left behind it would keep the
    // program running unseen, and the next start would be refused.
    if (m_hinweisfenster)
        m_hinweisfenster->close();
    QWidget::closeEvent(ereignis);
}

void start::nachvorn(const weckruf::Anfrage& anfrage) {
    if (!isVisible())
        return;
    // Qt 6.4 on Wayland takes the token the desktop handed the second start from this variable
    // when the window asks to be activated, and clears it then.
    if (!anfrage.token.isEmpty() && QGuiApplication::platformName().startsWith(u"wayland"_s))
        qputenv("XDG_ACTIVATION_TOKEN", anfrage.token.toUtf8());
    m_weckruf->setzeort(frameGeometry());
    raise();
    activateWindow();
    // What waits for an answer stays in front of the window: a dialog or a message box.
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
    } else if (m_hinweisfenster) {
        m_hinweisfenster->raise();
    }
}

bool start::schliessenbestaetigt() {
    if (!m_persdatenpanel || !m_persdatenpanel->gezeigt() || !m_persdatenpanel->geaendert())
        return true;
    return Meldung::zeige(
               this, {u"Ihre Angaben zum Spiel „%1“ sind noch nicht gespeichert. Trotzdem beenden?"_s.arg(
                          m_persdatenpanel->spiel()),
                      Meldung::Knoepfe::janein,
                      Meldung::Symbol::frage,
                      {},
                      true}) == Meldung::Antwort::ja;
}

void start::escschliessen() {
    if (isVisible() && schliessenbestaetigt())
        close();
}

void start::endeklick() {
    if (!schliessenbestaetigt())
        return;
    m_schliessenbestaetigt = true;
    // The closing run holds the event loop for seconds: without a compositing window manager, what
    // the question box covered would stay on screen until its end. The window system's word of
    // what it uncovered comes through first (no input, timer or socket is handled here), then the
    // whole window is painted.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
    repaint();
    m_pfad->schliesslauf();
}

void start::beenden() {
    m_zustand.abbruch = true;
    m_zustand.endeklick = true;
    close();
}

void start::paintEvent(QPaintEvent* ereignis) {
    QPainter p(this);
    // At the ratio of the screen, as sharp as the text.
    const qreal verhaeltnis = devicePixelRatioF();
    p.drawImage(0, 0, bilder::fenstersternkarte(verhaeltnis));
    // The introduction, made at the first paint that reaches it: the legs of the line
    // along the edge never do.
    const QRect feld = bilder::einfuehrungsfeld();
    if (ereignis->region().intersects(feld)) {
        if (m_einfuehrung.isNull() || m_einfuehrung.devicePixelRatio() != verhaeltnis)
            m_einfuehrung = bilder::einfuehrung(verhaeltnis);
        p.drawPixmap(feld.topLeft(), m_einfuehrung);
    }
    // The thin fixed border of the window.
    p.setPen(QColor(70, 90, 140));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

QList<QWidget*> start::tabfolge() const {
    const auto bedienbar = [this](QWidget* w) {
        return w && w->window() == this && w->isVisible() && w->isEnabled() &&
               (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && !innenfenster::eigenertab(w);
    };
    QList<QWidget*> pfad;
    for (qint16 n = Menuepfad::startpunkt; n <= Menuepfad::ende; ++n) {
        if (bedienbar(m_pfad->knopf(n)))
            pfad.append(m_pfad->knopf(n));
    }
    QWidget* ueber = m_pfad->knopf(Menuepfad::ueber);
    QWidget* ende = m_pfad->knopf(Menuepfad::ende);
    QList<QWidget*> panel;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (bedienbar(w) && !pfad.contains(w) && w != ueber)
            panel.append(w);
    }
    // Reading order: line by line from the top, and along a line from the left.
    std::stable_sort(panel.begin(), panel.end(), [this](QWidget* a, QWidget* b) {
        const QPoint pa = a->mapTo(this, QPoint(0, 0));
        const QPoint pb = b->mapTo(this, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    // A panel's content read as a list (the rows) comes before its links.
    std::stable_partition(panel.begin(), panel.end(), [](const QWidget* w) { return zugang::istliste(w); });
    // The open panel right after the item that opened it (the about panel after its item), then on
    // along the path; Ende last, so that Enter on the first Tab never ends the program.
    pfad.removeOne(ende);
    const qsizetype offen = m_impressoffen ? -1 : pfad.indexOf(m_pfad->knopf(m_pfad->klicknum()));
    QList<QWidget*> folge = pfad.mid(0, offen + 1);
    if (offen >= 0)
        folge += panel;
    folge += pfad.mid(offen + 1);
    if (bedienbar(ueber))
        folge.append(ueber);
    if (offen < 0)
        folge += panel;
    if (bedienbar(ende))
        folge.append(ende);
    return folge;
}

bool start::focusNextPrevChild(bool vor) {
    if (QWidget* fokus = focusWidget(); fokus && !(fokus->isVisible() && fokus->isEnabled())) {
        fokusverloren();
        return true;
    }
    return tabweiter(vor, Qt::OtherFocusReason);
}

bool start::tabweiter(bool vor, Qt::FocusReason grund) {
    const QList<QWidget*> folge = tabfolge();
    if (folge.isEmpty())
        return false;
    // The control that has the keyboard, or the one it belongs to (a drop-down's edit field).
    QWidget* jetzt = QApplication::focusWidget();
    while (jetzt && jetzt != this && !folge.contains(jetzt))
        jetzt = jetzt->parentWidget();
    const qsizetype stelle = folge.indexOf(jetzt);
    qsizetype naechste = 0;
    if (stelle < 0)
        naechste = vor ? 0 : folge.size() - 1;
    else
        naechste = (stelle + (vor ? 1 : folge.size() - 1)) % folge.size();
    folge[naechste]->setFocus(grund);
    return true;
}

const QWidget* start::besitzer(const QWidget* w) const {
    const QWidget* fenster = w ? w->window() : nullptr;
    while (fenster && fenster->windowType() == Qt::Popup && fenster->parentWidget()) {
        w = fenster->parentWidget();
        fenster = w->window();
    }
    // A window laid inside this one (the hint, a dialog) has the keys of what lies in it.
    if (fenster == this) {
        if (const QWidget* innen = innenfenster::umgebend(w))
            return innen;
    }
    return fenster;
}

bool start::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress && qobject_cast<QWidget*>(ziel) &&
        static_cast<QWidget*>(ziel)->window() == this && !QApplication::activePopupWidget() &&
        !innenfenster::eigenertab(static_cast<QWidget*>(ziel))) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const bool tab = taste->key() == Qt::Key_Tab && !(taste->modifiers() & ~Qt::ShiftModifier);
        if (tab || taste->key() == Qt::Key_Backtab) {
            const bool vor = tab && !(taste->modifiers() & Qt::ShiftModifier);
            tabweiter(vor, vor ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // One Esc stroke does one thing. On an open drop-down list it closes the list only, as
    // everywhere on the desktop: a real keyboard's stroke first comes as a shortcut override, on
    // which the list closes, so the key press of the same stroke then finds no list open and
    // must not close the window too. The stroke ends with its release; a later Esc is a new one.
    if (ereignis->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Escape)
        m_esclisteschloss = false;
    const bool esc = (ereignis->type() == QEvent::KeyPress || ereignis->type() == QEvent::ShortcutOverride) &&
                     static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Escape;
    if (esc && besitzer(qobject_cast<QWidget*>(ziel)) == this) {
        if (QApplication::activePopupWidget()) {
            if (ereignis->type() == QEvent::ShortcutOverride)
                m_esclisteschloss = true;
            return QWidget::eventFilter(ziel, ereignis);
        }
        if (ereignis->type() == QEvent::ShortcutOverride)
            return QWidget::eventFilter(ziel, ereignis);
        // The key press: spent by the list it closed, or else it closes the window.
        if (std::exchange(m_esclisteschloss, false))
            return true;
        escschliessen();
        return true;
    }
    return QWidget::eventFilter(ziel, ereignis);
}
