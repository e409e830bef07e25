#pragma once

#include "pruefen/vergleich.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <optional>

class Reihenliste;
class QLabel;
class QWidget;
class Klickbild;
class Letzteziehung;
class frmvergleich;
namespace einstellungen {
class Speicher;
}
namespace lotto {
struct Zustand;
}
namespace persdaten {
class Daten;
}

// "Die Zwölf": the twelve rows of the current game in two columns, the link that prints them,
// the one that keeps the page as a PDF and the one that checks the rows against a draw.
class Tipppanel : public QObject {
    Q_OBJECT
public:
    Tipppanel(QWidget& fenster, lotto::Zustand& zustand, einstellungen::Speicher& speicher,
              persdaten::Daten& daten);

public slots:
    void tippsframe(bool boolwert);
    // Reads and decodes the current game's tip file into the twelve labels.
    void tippanzeig();
    // The click on "Tippreihen Drucken": the birthday question, then the page.
    void drucken();
    // Sets the twelve labels, as a finished drawing does; marks of a comparison go.
    void zeigen(const std::array<QString, 12>& reihen);
    // The click on "Als PDF speichern": the page of the rows shown, into a file the user picks.
    void alspdf();
    // The click on "Mit Ziehung vergleichen": opens the comparison window for the rows shown.
    void vergleichoeffnen();

signals:
    // Shows a hint in the hint window.
    void hinweis(qint16 nummer);
    // The rows are shown; the path hides the drawing's labels (original with "Die Zwölf" clicked).
    void angezeigt();

private:
    QWidget& m_fenster;
    lotto::Zustand& m_zustand;
    einstellungen::Speicher& m_speicher;
    persdaten::Daten& m_daten;
    // The last display found no rows: the print link has nothing to print.
    bool m_ohnereihen = false;

    // The day the current game's rows were made; none when it is not known.
    QDate erstelltam();
    // The last digit of the ticket the game keeps; none when it keeps none.
    std::optional<int> endziffer();
    // Keeps the last digit of a comparison for the game, in one write, when it is another.
    void endzifferspeichern(std::optional<int> ziffer);
    // The line about the newest kept draw for the rows shown.
    void letzteziehungzeigen();
    Letzteziehung* m_letzte = nullptr;
    QList<pruefung::Ziehung> m_ziehungen;
    // The rows on the labels, plainly.
    void beschriften(const std::array<QString, 12>& reihen);
    // The hits of the last comparison in white; the rows plain when there is none.
    void markenzeigen();
    // The rows as the list reads them, with the hits of a comparison where there are.
    void listesetzen(const std::array<QString, 12>& reihen, const std::array<QString, 12>& ergebnisse);
    // A comparison marks the rows of its game until another game's rows or a new drawing's
    // are shown.
    struct Marken {
        QString spiel;
        std::array<QString, 12> reihen;
        pruefung::Ziehung ziehung;
        std::optional<int> endziffer;
    };
    std::optional<Marken> m_marken;
    QPointer<frmvergleich> m_vergleich;

    Reihenliste* Frmtipps = nullptr;
    std::array<QLabel*, 12> Lbltipp{};
    QLabel* tippslabel = nullptr;
    Klickbild* tippsdruck = nullptr;
    Klickbild* tippspdf = nullptr;
    Klickbild* tippsvergleich = nullptr;
};
