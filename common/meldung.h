#pragma once

#include <QString>

class QWidget;

// Every message box of the program goes through here, so that tests can
// answer them and see what was asked.
class Meldung {
public:
    enum class Knoepfe { ok, janein, janeinabbrechen };
    enum class Symbol { keins, fehler, frage, warnung };
    enum class Antwort { ok, ja, nein, abbrechen };

    struct Anfrage {
        QString text; // lines separated by a single CR
        Knoepfe knoepfe = Knoepfe::ok;
        Symbol symbol = Symbol::keins;
        QString titel; // empty: the program's title
        // Enter answers Nein: for a question whose Ja loses something.
        bool neinvorgabe = false;
    };

    virtual ~Meldung() = default;
    virtual Antwort beantworten(QWidget* eltern, const Anfrage& anfrage) = 0;

    static Antwort zeige(QWidget* eltern, const Anfrage& anfrage);
    // The plain box: OK only, no icon, the program's title.
    static void hinweis(QWidget* eltern, const QString& text);
    // Null puts the real message boxes back.
    static void setzeinstanz(Meldung* meldung);
};

// Modal QMessageBox with German buttons.
class Meldungsfenster final : public Meldung {
public:
    Antwort beantworten(QWidget* eltern, const Anfrage& anfrage) override;
};
