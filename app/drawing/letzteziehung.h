#pragma once

#include "pruefen/vergleich.h"

#include <QObject>

class QLabel;
class QWidget;

// The line on "Die Zwölf" about the newest of the kept draws: how the rows shown did in it.
class Letzteziehung : public QObject {
    Q_OBJECT
public:
    explicit Letzteziehung(QWidget& fenster);

    // The line for the rows and the newest of the draws, with the game's last digit; hidden when
    // there are no draws or no rows.
    void setzen(const pruefung::Reihenliste& reihen, const QList<pruefung::Ziehung>& ziehungen,
                std::optional<int> endziffer);
    // Shown with the panel, when it has something to say.
    void sichtbar(bool boolwert);

private:
    QLabel* tippsletzteziehung = nullptr;
    bool m_hattext = false;
};
