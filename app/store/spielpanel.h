#pragma once

#include "store/papierkorb.h"

#include <QList>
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
    // Brings back the game deleted last in this run whose name is no game again.
    void wiederherstellen();

signals:
    // "Spiel beginnen" with a game selected.
    void spielbeginnen(const QString& spiel);
    // A game's record and folder are gone (into the trash).
    void spielgeloescht(const QString& spiel);
    // A deleted game is a game again, with its record and folder.
    void spielwiederhergestellt(const QString& spiel);
    // News a screen reader says once ("Spiel „…“ angelegt").
    void ansage(const QString& text);

private:
    void auswaehlen(int index);
    void lstteilnehmerklick();
    // Typed text selects the game of exactly that name, letter case and all.
    void eingabegenau();
    void beginnen();
    // A name for a new game, or the message why not; empty when it may be taken.
    bool namepruefen(const QString& name);
    // The deletion that "wiederherstellen" would take back: the newest whose name is no game.
    qsizetype letztegeloeschte() const;
    void wiederherstellenzeigen();
    void spielnamenneu();

    QWidget& m_fenster;
    lotto::Zustand& m_zustand;
    einstellungen::Speicher& m_speicher;
    QStringList m_spielnamen;
    // The games deleted in this run, the newest last.
    QList<papierkorb::Weggelegt> m_geloescht;

    QFrame* Frmoption = nullptr;
    QLabel* optlbl00 = nullptr;
    QLabel* optlbl0 = nullptr;
    QComboBox* Lstteilnehmer = nullptr;
    Klickbild* optlbldatenhinzu = nullptr;
    Klickbild* optlbldatenweg = nullptr;
    Klickbild* optlblwiederher = nullptr;
    QLabel* lblgruss = nullptr;
    Klickbild* optlblweiter = nullptr;
};
