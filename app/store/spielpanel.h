#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QWidget;
class Klickbild;
class frmneuspiel;

// The game panel: the list of games, adding one through frmneuspiel, deleting one.
class Spielpanel : public QObject {
    Q_OBJECT
public:
    explicit Spielpanel(QWidget& fenster);

    // Shows or hides the panel's controls in their order, the frame last.
    void optionframe(bool boolwert);

    // Fills the list from the settings store, once per run.
    void optionlauf();
    void neuesspiel();
    void spielloeschen();

    // The selected game; empty when the edit field holds typed text or the list is empty.
    QString ausgewaehltesspiel() const;

    // Shows the dialog modally and returns the name it holds afterwards; tests answer it themselves.
    std::function<QString(frmneuspiel&)> dialogzeigen;

    // The names in the list, in list order.
    QStringList spielnamen;

    QFrame* Frmoption = nullptr;
    QLabel* optlbl00 = nullptr;
    QLabel* optlbl0 = nullptr;
    QComboBox* Lstteilnehmer = nullptr;
    Klickbild* optlbldatenhinzu = nullptr;
    Klickbild* optlbldatenweg = nullptr;
    QLabel* lblgruss = nullptr;
    Klickbild* optlblweiter = nullptr;

private:
    void auswaehlen(int index);
    void lstteilnehmerklick();

    QWidget& m_fenster;
};
