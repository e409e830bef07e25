#include "impresspanel.h"

#include "window/einheiten.h"
#include "window/klickbild.h"
#include "window/schrift.h"
#include "window/stil.h"

#include <QFrame>
#include <QLabel>

using namespace Qt::StringLiterals;

Impresspanel::Impresspanel(QWidget& fenster) : QObject(&fenster) {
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
    stil::textfarbe(Label7, stil::lila);

    Lblversion = new QLabel(frmimpressum);
    Lblversion->setObjectName(u"Lblversion"_s);
    Lblversion->setGeometry(cmrect(5.08, 0.00, 0.87, 0.45));
    Lblversion->setFont(arial(9.75, true));
    stil::textfarbe(Lblversion, stil::lila);

    lblimpresszurueck =
        stil::verweis(&fenster, u"lblimpresszurück"_s, u"zurück"_s, cmrect(8.68, 9.74, 1.08, 0.53));
    lblimpresszurueck->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void Impresspanel::impressframe(bool boolwert) {
    lblimpresszurueck->setVisible(boolwert);
    frmimpressum->setVisible(boolwert);
}
