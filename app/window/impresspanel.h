#pragma once

#include <QObject>

class QFrame;
class QLabel;
class start;

// The about panel in the centre of the main window; it carries the version.
class Impresspanel : public QObject {
    Q_OBJECT
public:
    explicit Impresspanel(start& fenster);

    QFrame* frmimpressum = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Lblversion = nullptr;
};
