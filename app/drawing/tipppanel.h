#pragma once

#include <QObject>
#include <array>
#include <functional>

class QFrame;
class QLabel;
class QWidget;
class Klickbild;
namespace persdaten {
class Daten;
}

// "Die Zwölf": the twelve rows of the current game in two columns, and the link
// that prints them.
class Tipppanel : public QObject {
    Q_OBJECT
public:
    Tipppanel(QWidget& fenster, persdaten::Daten& daten);

    // The text of the game list: the game named on the print page and whose creation date is read.
    std::function<QString()> spieltext;
    // Shows a hint in the hint window.
    std::function<void(qint16 nummer)> hinweis;
    // original of the menu path, which with "Die Zwölf" clicked only hides the drawing's labels.
    std::function<void()> original;

    void tippsframe(bool boolwert);
    // Reads and decodes the current game's tip file into the twelve labels.
    void tippanzeig();
    // The click on "Tippreihen Drucken": the birthday question, then the page.
    void drucken();
    // Sets the twelve labels, as a finished drawing does.
    void zeigen(const std::array<QString, 12>& reihen);

    QFrame* Frmtipps = nullptr;
    std::array<QLabel*, 12> Lbltipp{};
    QLabel* tippslabel = nullptr;
    Klickbild* tippsdruck = nullptr;

private:
    QWidget& m_fenster;
    persdaten::Daten& m_daten;
    // The last display found rows; without, the print link has nothing to print.
    bool m_reihenda = true;
};
