#include "start.h"

#include "lotto.h"
#include "store/spielpanel.h"
#include "window/bilder.h"
#include "window/einheiten.h"
#include "window/impresspanel.h"
#include "window/klickbild.h"
#include "meldung.h"
#include "produkt.h"
#include "window/menuepfad.h"
#include "window/version.h"
#include "versionsnummern.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLockFile>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>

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
    m_impresspanel = new Impresspanel(*this);
    Lblversion = m_impresspanel->Lblversion;
    // Items and line come last so the moving bars pass over everything else.
    m_pfad = std::make_unique<Menuepfad>(*this);
    QObject::connect(m_spielpanel->optlblweiter, &Klickbild::geklickt, this,
                     [this] { m_pfad->spielbeginnen(); });
}

start::~start() {
    if (qApp)
        qApp->removeEventFilter(this);
}

void start::textfarbe(QWidget* w, const QColor& farbe) {
    QPalette farben = w->palette();
    farben.setColor(QPalette::WindowText, farbe);
    farben.setColor(QPalette::Text, farbe);
    // A disabled link must look disabled on the dark ground.
    const QColor matt = farbe.darker(190);
    farben.setColor(QPalette::Disabled, QPalette::WindowText, matt);
    farben.setColor(QPalette::Disabled, QPalette::Text, matt);
    w->setPalette(farben);
}

bool start::laden() {
    // Key preview: this window sees every key press before its focused control.
    qApp->installEventFilter(this);

    const QString pfad = produkt::sperrpfad();
    QDir().mkpath(QFileInfo(pfad).path());
    m_sperre = std::make_unique<QLockFile>(pfad);
    // A lock left by a crashed run names a dead process and is taken over.
    if (!m_sperre->tryLock(0)) {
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
    if (QWidget* w = steuerelement(u"ziehlblallg"_s))
        w->hide();

    for (int k = 0; k < 5; ++k) {
        QLabel* l = m_pfad->segment(k);
        QPalette farben = l->palette();
        farben.setColor(QPalette::Window, hellblau);
        l->setPalette(farben);
    }
    textfarbe(m_pfad->punkt(Menuepfad::startpunkt).titel, hellblau);
    for (int n = Menuepfad::spiel; n <= Menuepfad::zwoelf; ++n) {
        m_pfad->punkt(n).bild->hide();
        m_pfad->punkt(n).titel->hide();
        textfarbe(m_pfad->punkt(n).titel, hellblau);
    }
    textfarbe(m_pfad->punkt(Menuepfad::ende).titel, hellblau);
    startpicdeckel->hide();
    Lblversion->setText(
        versionstext(versionsnummern::major, versionsnummern::minor, versionsnummern::revision));
    m_pfad->linstat = 11;
    return true;
}

void start::zeigen() {
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        r.moveCenter(bildschirm->availableGeometry().center());
        move(r.topLeft());
    }
    show();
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

void start::panel(const QStringList& namen, bool boolwert) {
    for (const QString& name : namen) {
        if (QWidget* w = steuerelement(name))
            w->setVisible(boolwert);
    }
}

void start::optionframe(bool boolwert) {
    panel({u"optlbl0"_s, u"optlbldatenhinzu"_s, u"optlbldatenweg"_s, u"Lstteilnehmer"_s, u"lblgruss"_s,
           u"optlblweiter"_s, u"Frmoption"_s},
          boolwert);
}

void start::persdatenframe(bool boolwert) {
    // Every text box, combo box and check box of the panel, found by its name.
    const auto alle = findChildren<QWidget*>();
    for (QWidget* w : alle) {
        const QString name = w->objectName().toLower();
        if (w->window() == this &&
            (name.startsWith(u"ch"_s) || name.startsWith(u"txt"_s) || name.startsWith(u"com"_s)))
            w->setVisible(boolwert);
    }
    panel({u"persdatenlblweiter"_s, u"lblbasiszahl"_s, u"lblbasiszurück"_s, u"lblsternchin"_s,
           u"lblsternhaus"_s, u"lblsternplanet"_s, u"Lblsterntierkreis"_s, u"lblsternelement"_s},
          boolwert);
}

void start::ziehungframe(bool boolwert) {
    panel({u"Lblweiterzutipps"_s, u"statusinf"_s, u"statusinfgroß"_s, u"statusinfproz"_s, u"statusobergroß"_s,
           u"statusobermittel"_s, u"Frmziehung"_s},
          boolwert);
}

void start::tippsframe(bool boolwert) {
    panel({u"tippslabel"_s, u"tippsdruck"_s, u"Frmtipps"_s}, boolwert);
}

void start::impressframe(bool boolwert) {
    panel({u"lblimpresszurück"_s, u"frmimpressum"_s}, boolwert);
}

void start::ziehungshinweiseverbergen() {
    panel({u"Lblziehungfertig1"_s, u"Lblziehungfertig2"_s, u"Lblziehungfertig3"_s, u"Lblziehungfertig4"_s,
           u"Lblziehungfertig5"_s, u"Lblziehungfertig6"_s, u"ziehlblallg"_s},
          false);
}

void start::endeklicken() {
    m_pfad->klicknum = Menuepfad::ende;
    m_pfad->aussehen(Menuepfad::ende, true);
    m_pfad->original();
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

bool start::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(ziel);
        if (w && w->window() == this && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(ziel, ereignis);
}
