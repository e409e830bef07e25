#include "fensterplatz.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace fensterplatz {

namespace {

// Watches the window's first exposure, then goes.
class Platzpruefung final : public QObject {
public:
    Platzpruefung(QWidget& fenster, const QPoint& ort) : QObject(&fenster), m_fenster(fenster), m_ort(ort) {}

    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Expose && static_cast<QWindow*>(ziel)->isExposed()) {
            ziel->removeEventFilter(this);
            if (m_fenster.pos() != m_ort)
                m_fenster.move(m_ort);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& m_fenster;
    QPoint m_ort;
};

} // namespace

void zeigen(QWidget& fenster, const QPoint& ort) {
    fenster.move(ort);
    // The native window now, so that its first exposure can be watched.
    fenster.winId();
    if (QWindow* fensterhandle = fenster.windowHandle())
        fensterhandle->installEventFilter(new Platzpruefung(fenster, ort));
    fenster.show();
}

} // namespace fensterplatz
