#pragma once

#include <QString>

class QWidget;

// Every file dialog of the program goes through here, so that tests can answer them and
// see what was asked, as they answer the message boxes.
class Dateiwahl {
public:
    struct Anfrage {
        QString titel;
        // The folder to start in, or a file proposed in it.
        QString vorschlag;
        // "PDF-Dateien (*.pdf)"
        QString filter;
    };

    virtual ~Dateiwahl() = default;
    // The chosen file's path; empty when the user cancelled.
    virtual QString oeffnen(QWidget* eltern, const Anfrage& anfrage) = 0;
    virtual QString speichern(QWidget* eltern, const Anfrage& anfrage) = 0;

    static QString dateioeffnen(QWidget* eltern, const Anfrage& anfrage);
    static QString dateispeichern(QWidget* eltern, const Anfrage& anfrage);
    // Null puts the real dialogs back.
    static void setzeinstanz(Dateiwahl* wahl);
};

// Qt's own file dialog with German texts, whatever the desktop's dialog would speak.
class Dateidialog final : public Dateiwahl {
public:
    QString oeffnen(QWidget* eltern, const Anfrage& anfrage) override;
    QString speichern(QWidget* eltern, const Anfrage& anfrage) override;
};
