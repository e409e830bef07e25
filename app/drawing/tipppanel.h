#pragma once

#include <QObject>
#include <array>

class QFrame;
class QLabel;
class QWidget;
class Klickbild;
namespace einstellungen {
class Speicher;
}
namespace lotto {
struct Zustand;
}
namespace persdaten {
class Daten;
}

// "Die Zwölf": the twelve rows of the current game in two columns, and the link
// that prints them.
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
    // Sets the twelve labels, as a finished drawing does.
    void zeigen(const std::array<QString, 12>& reihen);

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

    QFrame* Frmtipps = nullptr;
    std::array<QLabel*, 12> Lbltipp{};
    QLabel* tippslabel = nullptr;
    Klickbild* tippsdruck = nullptr;
};
