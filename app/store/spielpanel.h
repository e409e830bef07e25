#pragma once

#include <QObject>
#include <QStringList>

class QComboBox;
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

// The game panel: the list of games, adding one through frmneuspiel, deleting one,
// and "Spiel beginnen".
class Spielpanel : public QObject {
    Q_OBJECT
public:
    Spielpanel(QWidget& fenster, lotto::Zustand& zustand, einstellungen::Speicher& speicher);

    // The selected game; empty when the edit field holds typed text or the list is empty.
    QString ausgewaehltesspiel() const;
    // The names in the list, in list order.
    const QStringList& spielnamen() const { return m_spielnamen; }

public slots:
    // Shows or hides the panel's controls in their order, the frame last.
    void optionframe(bool boolwert);
    // Fills the list from the settings file, once per run (again while it stays empty).
    void optionlauf();
    void neuesspiel();
    void spielloeschen();

signals:
    // "Spiel beginnen" with a game selected.
    void spielbeginnen(const QString& spiel);
    // A game's record and folder are gone.
    void spielgeloescht(const QString& spiel);

private:
    void auswaehlen(int index);
    void lstteilnehmerklick();

    QWidget& m_fenster;
    lotto::Zustand& m_zustand;
    einstellungen::Speicher& m_speicher;
    QStringList m_spielnamen;

    QFrame* Frmoption = nullptr;
    QLabel* optlbl00 = nullptr;
    QLabel* optlbl0 = nullptr;
    QComboBox* Lstteilnehmer = nullptr;
    Klickbild* optlbldatenhinzu = nullptr;
    Klickbild* optlbldatenweg = nullptr;
    QLabel* lblgruss = nullptr;
    Klickbild* optlblweiter = nullptr;
};
