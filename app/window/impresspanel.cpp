#include "impresspanel.h"

#include "window/einheiten.h"
#include "window/schrift.h"
#include "window/start.h"

#include <QFrame>
#include <QLabel>

using namespace Qt::StringLiterals;

Impresspanel::Impresspanel(start& fenster) : QObject(&fenster) {
    using einheiten::cmrect;
    frmimpressum = new QFrame(&fenster);
    frmimpressum->setObjectName(u"frmimpressum"_s);
    frmimpressum->setGeometry(cmrect(5.50, 3.39, 7.22, 6.16));
    frmimpressum->setFrameStyle(QFrame::NoFrame);
    frmimpressum->setAutoFillBackground(true);
    QPalette farben = frmimpressum->palette();
    farben.setColor(QPalette::Window, farben.color(QPalette::ButtonText));
    frmimpressum->setPalette(farben);

    Label7 = new QLabel(u"Version von Fortolan:"_s, frmimpressum);
    Label7->setObjectName(u"Label7"_s);
    Label7->setGeometry(cmrect(1.06, 0.00, 4.05, 0.45));
    Label7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label7->setFont(arial(9.75, false));
    start::textfarbe(Label7, start::lila);

    Lblversion = new QLabel(frmimpressum);
    Lblversion->setObjectName(u"Lblversion"_s);
    Lblversion->setGeometry(cmrect(5.08, 0.00, 0.87, 0.45));
    Lblversion->setFont(arial(9.75, true));
    start::textfarbe(Lblversion, start::lila);
}
