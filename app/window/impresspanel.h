#pragma once

#include <QObject>

class QFrame;
class QLabel;
class Klickbild;
class QWidget;

// The about panel in the centre of the main window; it carries the version.
class Impresspanel : public QObject {
    Q_OBJECT
public:
    explicit Impresspanel(QWidget& fenster);

    void impressframe(bool boolwert);

    QFrame* frmimpressum = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Lblversion = nullptr;
    Klickbild* lblimpresszurueck = nullptr;
};
