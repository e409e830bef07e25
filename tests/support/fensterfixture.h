#pragma once

#include "basis/klickbild.h"
#include "beintabelle.h"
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

// A game as the settings file and the data folder hold it, with stored fields.
inline void spielanlegen(const QString& spiel, const Felder& felder = {}) {
    QDir().mkpath(spielordner(spiel));
    QList<einstellungen::Aenderung> aenderungen{
        {spielliste::schluessel(spiel, QStringLiteral("Stamm")), QStringLiteral("leer")}};
    for (const auto& [feld, wert] : felder)
        aenderungen.append({spielliste::schluessel(spiel, feld), wert});
    einstellungen::Speicher speicher;
    QCOMPARE(speicher.aendern(spielliste::abschnitt, aenderungen),
             einstellungen::Speicher::Schreiben::gespeichert);
}

// A stored field of a game as the settings file holds it now; nothing when it has no key.
inline std::optional<QString> gespeichert(const QString& spiel, const QString& feld) {
    einstellungen::Speicher speicher;
    const auto satz = spielliste::satzlesen(speicher, spiel);
    if (!satz || !satz->contains(feld))
        return std::nullopt;
    return satz->value(feld);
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

// A control of a window of its own (the hint window, the new-game dialog) by its name, as the
// type it is.
template <typename T> T* steuerelement(const QWidget& fenster, const char* name) {
    T* w = fenster.findChild<T*>(QString::fromUtf8(name));
    if (!w)
        qFatal("no control %s of that type", name);
    return w;
}

// A started main window on a fake clock, with every leg of the line recorded.
struct Fensterfixture {
    Testuhr uhr;
    Skriptmeldung meldungen;
    std::unique_ptr<start> fenster;
    QList<Linienbein> beine;

    Fensterfixture() {
        Uhr::setzeinstanz(&uhr);
        fenster = std::make_unique<start>();
        QObject::connect(&fenster->pfad(), &Menuepfad::beinbeginnt,
                         [this](const Linienbein& b) { beine.append(b); });
    }
    ~Fensterfixture() {
        fenster.reset();
        Uhr::setzeinstanz(nullptr);
    }

    // Started and on the screen, as the user sees it before the first click.
    bool laden() {
        const bool ok = fenster->laden();
        if (ok) {
            fenster->zeigen();
            return QTest::qWaitForWindowExposed(fenster.get());
        }
        return ok;
    }

    Menuepfad& pfad() { return fenster->pfad(); }
    lotto::Zustand& zustand() { return fenster->zustand(); }
    QWidget* element(const char* name) { return fenster->steuerelement(QString::fromUtf8(name)); }
    // A control of a panel by its name, as the type it is.
    template <typename T> T* element(const char* name) {
        T* w = qobject_cast<T*>(element(name));
        if (!w)
            qFatal("no control %s of that type", name);
        return w;
    }
    void klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void klick(const char* name) { klick(element(name)); }
    // The game panel opened, the game selected and "Spiel beginnen" clicked.
    void spielbeginnen(const QString& spiel) {
        klick("lblopt_klick");
        auto* liste = element<QComboBox>("Lstteilnehmer");
        liste->setCurrentIndex(liste->findText(spiel));
        klick("optlblweiter");
    }
    // From the start to the drawing panel of the game, its stored data taken as they are.
    void bisziehung(const QString& spiel) {
        klick("lblstart_klick");
        spielbeginnen(spiel);
        klick("lblpersdaten_klick");
        klick("persdatenlblweiter");
        klick("lblziehung_klick");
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
