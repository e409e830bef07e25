#pragma once

#include "lotto.h"
#include "skriptmeldung.h"
#include "widgettest.h"
#include "window/klickbild.h"
#include "window/linienlauf.h"
#include "window/menuepfad.h"
#include "window/start.h"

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
};

// The legs of these transitions, one after the other.
inline QList<Linienbein> beinfolge(std::initializer_list<Uebergang> uebergaenge) {
    QList<Linienbein> folge;
    for (Uebergang u : uebergaenge)
        for (const Linienbein& b : beine(u))
            folge.append(b);
    return folge;
}

inline bool operator==(const Linienbein& a, const Linienbein& b) {
    return a.art == b.art && a.toppos == b.toppos && a.leftpos == b.leftpos && a.laufend == b.laufend &&
           a.linend == b.linend;
}

inline char* toString(const Linienbein& b) {
    static const char* art[]{"hoch", "runter", "rechts", "links"};
    return qstrdup(QStringLiteral("%1 %2,%3 %4%5")
                       .arg(QLatin1String(art[int(b.art)]))
                       .arg(double(b.toppos))
                       .arg(double(b.leftpos))
                       .arg(b.laufend)
                       .arg(b.linend ? QStringLiteral(" end") : QString())
                       .toUtf8()
                       .constData());
}
