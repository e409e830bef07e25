#include "eingabesperre.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// The window system hands its waiting input over in two steps (read, then delivered), each in a
// round of the event loop of its own; the run ends at the first round after those that handles
// nothing, or after the most.
constexpr int mindestrunden = 2;
constexpr int hoechstrunden = 10;

QEvent::Type nachlauftyp() {
    static const auto typ = static_cast<QEvent::Type>(QEvent::registerEventType());
    return typ;
}

} // namespace

Eingabesperre::Eingabesperre(QWidget& fenster) : m_fenster(fenster) {}

Eingabesperre::~Eingabesperre() {
    if (m_gefiltert && qApp)
        qApp->removeEventFilter(this);
}

bool Eingabesperre::gesperrt() const {
    return m_beinlaeuft || (m_nachlauftiefe > 0 && QApplication::activeModalWidget() == m_dialog);
}

void Eingabesperre::sperren() {
    m_beinlaeuft = true;
    // Ahead of every other filter, the window's Esc among them.
    qApp->installEventFilter(this);
    m_gefiltert = true;
}

void Eingabesperre::freigeben() {
    m_beinlaeuft = false;
    if (m_nachlaufunterwegs)
        return;
    m_nachlaufunterwegs = true;
    // High priority: ahead of the events posted while the leg ran, when the event loop comes round.
    QCoreApplication::postEvent(this, new QEvent(nachlauftyp()), Qt::HighEventPriority);
}

void Eingabesperre::customEvent(QEvent* ereignis) {
    if (ereignis->type() != nachlauftyp()) {
        QObject::customEvent(ereignis);
        return;
    }
    m_nachlaufunterwegs = false;
    // A leg that began meanwhile sends its own when it ends.
    if (m_beinlaeuft)
        return;
    nachlaufen();
}

void Eingabesperre::nachlaufen() {
    if (m_nachlauftiefe++ == 0)
        m_dialog = QApplication::activeModalWidget();
    qApp->installEventFilter(this);
    m_gefiltert = true;
    // Here the event loop has come round, with no handler half done: what waited comes through,
    // what was posted meanwhile first (the round that delivers this event would hand it over only
    // after it), then the window system's input. Timers and sockets wait for the next round, which
    // is no more than a moment away.
    QCoreApplication::sendPostedEvents();
    QAbstractEventDispatcher* verteiler = QAbstractEventDispatcher::instance();
    const QEventLoop::ProcessEventsFlags art =
        QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
    for (int runde = 0; verteiler && runde < hoechstrunden; ++runde) {
        if (!verteiler->processEvents(art) && runde + 1 >= mindestrunden)
            break;
    }
    if (--m_nachlauftiefe > 0)
        return;
    filterpruefen();
    if (std::exchange(m_esc, false))
        emit esc();
}

void Eingabesperre::filterpruefen() {
    if (!m_beinlaeuft && m_nachlauftiefe == 0 && m_gefiltert) {
        qApp->removeEventFilter(this);
        m_gefiltert = false;
    }
}

bool Eingabesperre::istfenster(const QWindow* ziel) const {
    // A drop-down list counts as its owner's.
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() != ziel)
            continue;
        while (w->windowType() == Qt::Popup && w->parentWidget())
            w = w->parentWidget()->window();
        return w == &m_fenster;
    }
    return false;
}

bool Eingabesperre::fensterfilter(QWindow* ziel, QEvent* ereignis) {
    const bool gesperrt = this->gesperrt();
    switch (ereignis->type()) {
    // Taken from the window before it hands them on: a release whose press it never saw reaches no
    // control, also after the lock.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return gesperrt;
    case QEvent::KeyPress:
        if (gesperrt && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Escape && istfenster(ziel))
            m_esc = true;
        return gesperrt;
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return gesperrt;
    default:
        return false;
    }
}

bool Eingabesperre::eventFilter(QObject* ziel, QEvent* ereignis) {
    bool weg = false;
    // The window system delivers mouse and keys to a window, which hands them to its controls.
    if (ziel->isWindowType())
        weg = fensterfilter(static_cast<QWindow*>(ziel), ereignis);
    // A shortcut the key would trigger, and an input method's text, go to the control directly.
    else if (ziel->isWidgetType() &&
             (ereignis->type() == QEvent::Shortcut || ereignis->type() == QEvent::InputMethod))
        weg = gesperrt();
    if (!gesperrt())
        filterpruefen();
    return weg || QObject::eventFilter(ziel, ereignis);
}
