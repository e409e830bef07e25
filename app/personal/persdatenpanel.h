#pragma once

#include "personal/persdaten.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class Klickbild;

// The personal data panel: shows the state of persdaten::Daten in the window's
// controls and hands the user's input to it; loads and stores the current game's
// record and asks the questions of the base number.
class Persdatenpanel : public QObject {
    Q_OBJECT
public:
    explicit Persdatenpanel(QWidget& fenster);

    // The game whose data the panel loads and stores: the text of the game list.
    std::function<QString()> spieltext;
    // "weiter zur Ziehung" has stored the data: the path moves on.
    std::function<void()> gespeichert;

    // Shows or hides every control of the panel in the window's control order.
    void persdatenframe(bool boolwert);
    // Opening by the Daten item, after the path has moved: fills the lists once and
    // loads the game's data when another game is current.
    void oeffnen();
    // Loads the stored record of the game into the panel.
    void persdatenlesen();
    // "Basiszahl ermitteln": the base number and the twelve ordinals, or abbruch.
    void basiszahlermitteln();
    // "weiter zur Ziehung".
    void speichern();

    persdaten::Daten& daten() { return m_daten; }
    QWidget* steuer(persdaten::Steuer s) const { return m_steuer[s]; }

    // The game whose data the panel last loaded or kept.
    QString teilnehmeralt;

    QLabel* Lblsterntierkreis = nullptr;
    QLabel* lblsternchin = nullptr;
    QLabel* lblsternplanet = nullptr;
    QLabel* lblsternhaus = nullptr;
    QLabel* lblsternelement = nullptr;
    Klickbild* lblbasiszahl = nullptr;
    Klickbild* lblbasiszurueck = nullptr;
    Klickbild* persdatenlblweiter = nullptr;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void bauen(QWidget& fenster);
    // Brings every control in line with the data.
    void anzeigen();

    QWidget& m_fenster;
    persdaten::Daten m_daten;
    std::array<QWidget*, persdaten::steueranzahl> m_steuer{};
    bool m_zeigt = false;
};
