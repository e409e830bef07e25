#pragma once

#include "basis/dateiwahl.h"

#include <QList>

// Answers file dialogs as told and keeps every dialog that was asked for.
class Skriptdateiwahl final : public Dateiwahl {
public:
    Skriptdateiwahl() { Dateiwahl::setzeinstanz(this); }
    ~Skriptdateiwahl() override { Dateiwahl::setzeinstanz(nullptr); }
    Skriptdateiwahl(const Skriptdateiwahl&) = delete;
    Skriptdateiwahl& operator=(const Skriptdateiwahl&) = delete;

    struct Frage {
        bool speichern = false;
        Anfrage anfrage;
    };
    QList<Frage> gefragt;
    QList<QString> antworten; // taken from the front; cancelled (empty) when none is left

    QString oeffnen(QWidget*, const Anfrage& anfrage) override { return antwort(false, anfrage); }
    QString speichern(QWidget*, const Anfrage& anfrage) override { return antwort(true, anfrage); }

private:
    QString antwort(bool speichern, const Anfrage& anfrage) {
        gefragt.append({speichern, anfrage});
        return antworten.isEmpty() ? QString() : antworten.takeFirst();
    }
};
