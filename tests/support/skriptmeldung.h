#pragma once

#include "meldung.h"

#include <QList>
#include <functional>

// Answers message boxes as told and keeps every box that was asked for.
class Skriptmeldung final : public Meldung {
public:
    Skriptmeldung() { Meldung::setzeinstanz(this); }
    ~Skriptmeldung() override { Meldung::setzeinstanz(nullptr); }

    QList<Anfrage> gezeigt;
    QList<Antwort> antworten; // taken from the front; OK when empty
    // Called while each box is up, to look at what stands behind it.
    std::function<void()> beimzeigen;

    Antwort beantworten(QWidget*, const Anfrage& anfrage) override {
        if (beimzeigen)
            beimzeigen();
        gezeigt.append(anfrage);
        return antworten.isEmpty() ? Antwort::ok : antworten.takeFirst();
    }
};
