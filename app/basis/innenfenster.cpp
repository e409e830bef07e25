#include "innenfenster.h"

#include "basis/zugang.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace innenfenster {

namespace {

// Lies over the whole main window beneath a modal window laid inside it and takes every click and
// turn of the wheel meant for what lies beneath. It draws nothing.
class Sperrschicht final : public QWidget {
public:
    explicit Sperrschicht(QWidget& haupt) : QWidget(&haupt) {
        setObjectName(u"innenfenster_sperre"_s);
        setFocusPolicy(Qt::NoFocus);
        zugang::zierde(this);
        setGeometry(haupt.rect());
    }

protected:
    bool event(QEvent* ereignis) override {
        switch (ereignis->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            ereignis->accept();
            return true;
        default:
            return QWidget::event(ereignis);
        }
    }
};

// What makes a child of the main window a window inside it; a child of that window.
class Einbettung final : public QObject {
public:
    Einbettung(QWidget& fenster, bool modal) : QObject(&fenster), m_fenster(fenster), m_modal(modal) {
        setObjectName(u"innenfenster"_s);
        fenster.installEventFilter(this);
    }

    void fokusmerken() {
        QWidget* jetzt = m_fenster.window()->focusWidget();
        if (jetzt && jetzt != &m_fenster && !m_fenster.isAncestorOf(jetzt))
            m_vorher = jetzt;
    }

    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ziel != &m_fenster)
            return false;
        if (ereignis->type() == QEvent::Show)
            gezeigt();
        else if (ereignis->type() == QEvent::Hide)
            verborgen();
        return false;
    }

private:
    void gezeigt() {
        QWidget* haupt = m_fenster.parentWidget();
        if (!haupt)
            return;
        if (m_modal && !m_sperre) {
            m_sperre = new Sperrschicht(*haupt);
            m_sperre->show();
            m_sperre->raise();
        }
        m_fenster.raise();
    }

    void verborgen() {
        delete m_sperre;
        // The keyboard goes back where it was before the window took it; it never stays on a
        // control that cannot be seen.
        QWidget* haupt = m_fenster.window();
        QWidget* jetzt = haupt->focusWidget();
        const bool hier = jetzt && (jetzt == &m_fenster || m_fenster.isAncestorOf(jetzt));
        QWidget* vorher = m_vorher;
        m_vorher = nullptr;
        if (!hier)
            return;
        if (vorher && vorher->window() == haupt && vorher->isVisible() && vorher->isEnabled())
            vorher->setFocus(Qt::OtherFocusReason);
        else
            jetzt->clearFocus();
    }

    QWidget& m_fenster;
    bool m_modal;
    QPointer<QWidget> m_sperre;
    QPointer<QWidget> m_vorher;
};

Einbettung* einbettung(const QWidget* w) {
    return w ? w->findChild<Einbettung*>(u"innenfenster"_s, Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

bool noetig() {
    return QGuiApplication::platformName().startsWith(u"wayland"_s);
}

void einbetten(QWidget& fenster, bool modal) {
    if (einbettung(&fenster))
        return;
    // A sub-window keeps Tab among its own controls; a plain child takes part in the main window's.
    fenster.setWindowFlags(modal ? Qt::SubWindow : Qt::Widget);
    new Einbettung(fenster, modal);
}

const QWidget* umgebend(const QWidget* w) {
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        if (einbettung(p))
            return p;
    }
    return nullptr;
}

bool eigenertab(const QWidget* w) {
    const QWidget* innen = umgebend(w);
    return innen && innen->windowType() == Qt::SubWindow;
}

void fokusgeben(QWidget* ziel, Qt::FocusReason grund) {
    if (!ziel)
        return;
    if (const QWidget* innen = umgebend(ziel))
        einbettung(innen)->fokusmerken();
    ziel->setFocus(grund);
}

} // namespace innenfenster
