#pragma once

#include "personal/persdaten.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <array>

class QLabel;
class QWidget;
class Klickbild;
namespace einstellungen {
class Speicher;
}
namespace lotto {
struct Zustand;
}

// The personal data panel: shows the state of persdaten::Daten in the window's
// controls and hands the user's input to it; loads and stores the current game's
// record and asks the questions of the base number.
class Persdatenpanel : public QObject {
    Q_OBJECT
public:
    Persdatenpanel(QWidget& fenster, lotto::Zustand& zustand, einstellungen::Speicher& speicher,
                   persdaten::Daten& daten);

    // The panel is shown.
    bool gezeigt() const;
    // The game whose entries the panel shows; empty before the first loading.
    const QString& spiel() const { return m_teilnehmeralt; }
    // The entries differ from the game's record as the panel last loaded or stored it. The base
    // number is no entry: it follows from them and is worked out anew before it is stored.
    bool geaendert() const;

public slots:
    // Shows or hides every control of the panel in the window's control order.
    void persdatenframe(bool boolwert);
    // Opening by the Daten item, after the path has moved: loads the current game's data when
    // the panel last showed another game.
    void oeffnen();
    // Reads the current game's record into the panel; false when the settings cannot be read.
    bool persdatenlesen();
    // "Basiszahl ermitteln": the base number and the twelve ordinals; false when it
    // failed or the user broke off.
    bool basiszahlermitteln();
    // "weiter zur Ziehung".
    void speichern();
    // A game was deleted: what the panel loaded for it is forgotten.
    void vergessen(const QString& spiel);

signals:
    // "weiter zur Ziehung" has stored the data: the path moves on.
    void gespeichert();

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void bauen(QWidget& fenster);
    // A change goes into the data, and every control shows what follows from it.
    void eingeben(const persdaten::Aenderung& aenderung);
    // Brings every control in line with the data.
    void anzeigen();
    // The entries as a record, without the base number.
    QMap<QString, QString> eintraege() const;

    QWidget& m_fenster;
    lotto::Zustand& m_zustand;
    einstellungen::Speicher& m_speicher;
    persdaten::Daten& m_daten;
    std::array<QWidget*, persdaten::steueranzahl> m_steuer{};
    // The game whose entries the panel shows, as loaded and edited since, and whether its stored
    // record could be read (settings that cannot be read show it empty).
    QString m_teilnehmeralt;
    bool m_satzgelesen = false;
    // The entries as last loaded or stored.
    QMap<QString, QString> m_stand;

    QLabel* Lblsterntierkreis = nullptr;
    QLabel* lblsternchin = nullptr;
    QLabel* lblsternplanet = nullptr;
    QLabel* lblsternhaus = nullptr;
    QLabel* lblsternelement = nullptr;
    Klickbild* lblbasiszahl = nullptr;
    Klickbild* lblbasiszurueck = nullptr;
    Klickbild* persdatenlblweiter = nullptr;
};
