#pragma once

#include "basis/klickbild.h"
#include "beintabelle.h"
#include "lotto.h"
#include "skriptmeldung.h"
#include "widgettest.h"
#include "window/linienlauf.h"
#include "window/menuepfad.h"
#include "window/start.h"

#include <QMouseEvent>
#include <memory>

// A started main window on a fake clock, with every leg of the line recorded.
struct Fensterfixture {
    Testuhr uhr;
    Skriptmeldung meldungen;
    std::unique_ptr<start> fenster;
    QList<Linienbein> beine;

    Fensterfixture() {
        Uhr::setzeinstanz(&uhr);
        lotto::abbruch = false;
        lotto::spielname.clear();
        lotto::datenpfad.clear();
        fenster = std::make_unique<start>();
        fenster->pfad().beinprotokoll = [this](const Linienbein& b) { beine.append(b); };
    }
    ~Fensterfixture() {
        fenster.reset();
        Uhr::setzeinstanz(nullptr);
    }

    bool laden() {
        const bool ok = fenster->laden();
        if (ok)
            fenster->zeigen();
        return ok;
    }

    Menuepfad& pfad() { return fenster->pfad(); }
    QWidget* element(const char* name) { return fenster->steuerelement(QString::fromUtf8(name)); }
    void klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void klick(const char* name) { klick(element(name)); }
    // A double-click as the window system delivers it: press, release, double-click, release.
    static void doppelklick(QWidget* w) {
        const QPointF p = QRectF(w->rect()).center();
        const auto senden = [&](QEvent::Type art, Qt::MouseButtons gedrueckt) {
            QMouseEvent e(art, p, w->mapToGlobal(p), Qt::LeftButton, gedrueckt, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        senden(QEvent::MouseButtonPress, Qt::LeftButton);
        senden(QEvent::MouseButtonRelease, Qt::NoButton);
        senden(QEvent::MouseButtonDblClick, Qt::LeftButton);
        senden(QEvent::MouseButtonRelease, Qt::NoButton);
    }
};
