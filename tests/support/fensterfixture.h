#pragma once

#include "basis/klickbild.h"
#include "beintabelle.h"
#include "lotto.h"
#include "skriptmeldung.h"
#include "store/spielliste.h"
#include "store/spielpanel.h"
#include "widgettest.h"
#include "window/linienlauf.h"
#include "window/menuepfad.h"
#include "window/start.h"

#include <QComboBox>
#include <QDir>
#include <QMouseEvent>
#include <QStandardPaths>
#include <memory>

// The data folder of a game in the test's home.
inline QString spielordner(const QString& spiel) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Fortolan/") + spiel;
}

using Felder = QList<QPair<QString, QString>>;

// A game as the settings store and the data folder hold it, with stored fields.
inline void spielanlegen(const QString& spiel, const Felder& felder = {}) {
    QDir().mkpath(spielordner(spiel));
    spielliste::feldspeichern(spiel, QStringLiteral("Stamm"), QStringLiteral("leer"));
    for (const auto& [feld, wert] : felder)
        spielliste::feldspeichern(spiel, feld, wert);
}

// A stored birthday with the star signs of 5.2.1975 beside it, so loading ticks them.
inline Felder mitsternzeichen(const QString& geburtstag) {
    return {{QStringLiteral("Txtgeburtstag"), geburtstag},
            {QStringLiteral("Txthorochin"), QStringLiteral("Tiger")},
            {QStringLiteral("Txthoroeuro"), QStringLiteral("Wassermann")},
            {QStringLiteral("Txthoroplanet"), QStringLiteral("Uranus")},
            {QStringLiteral("Txthorohaus"), QStringLiteral("Elfte")},
            {QStringLiteral("Txthoroelement"), QStringLiteral("Luft")}};
}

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
    // The game panel opened, the game selected and "Spiel beginnen" clicked.
    void spielbeginnen(const QString& spiel) {
        klick("lblopt_klick");
        auto* liste = fenster->spielpanel().Lstteilnehmer;
        liste->setCurrentIndex(liste->findText(spiel));
        klick("optlblweiter");
    }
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
