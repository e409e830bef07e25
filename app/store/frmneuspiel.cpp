#include "frmneuspiel.h"

#include "basis/bilder.h"
#include "basis/einheiten.h"
#include "basis/innenfenster.h"
#include "basis/klickbild.h"
#include "basis/schrift.h"
#include "basis/stil.h"
#include "basis/zugang.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

using namespace Qt::StringLiterals;

frmneuspiel::frmneuspiel(QWidget* hauptfenster)
    : QDialog(hauptfenster, Qt::Dialog | Qt::FramelessWindowHint) {
    using einheiten::cmrect;
    setObjectName(u"frmneuspiel"_s);
    setFixedSize(cmrect(0, 0, 9.13, 4.45).size());
    // It has no title bar; a screen reader names it by the link that opens it.
    setAccessibleName(u"neues Spiel"_s);

    Label1 = new QLabel(this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setGeometry(cmrect(0.21, 0.21, 8.70, 2.14));
    Label1->setFont(arial(9.75, true));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setText(u"Geben Sie hier eine Bezeichnung ein, unter der Sie ein Spiel anlegen möchten.  "
                    u"So kann ein Name zum Beispiel \""_s +
                    vorgabe + u"\" heißen.   Hinweis: Jeder Spielname darf nur einmal verwendet werden."_s);
    stil::textfarbe(Label1, stil::lila);

    txtneuname = new QLineEdit(vorgabe, this);
    txtneuname->setObjectName(u"txtneuname"_s);
    txtneuname->setStyle(stil::fokusstil());
    zugang::benennen(txtneuname, u"Spielname"_s);
    txtneuname->setGeometry(cmrect(0.21, 2.54, 5.74, 0.66));
    txtneuname->setFont(arial(9.75));
    QPalette feld = stil::grundpalette(txtneuname);
    // Black under any theme: a dark one turns the window-frame colour light.
    feld.setColor(QPalette::Base, Qt::black);
    feld.setColor(QPalette::Text, stil::lila);
    txtneuname->setPalette(feld);
    stil::auswahlfarben(txtneuname);

    persdatenlblweiter =
        stil::verweis(this, u"persdatenlblweiter"_s, u"übernehmen"_s, cmrect(6.56, 2.75, 2.14, 0.45));
    Label2 = stil::verweis(this, u"Label2"_s, u"abbrechen"_s, cmrect(6.77, 3.60, 2.14, 0.45));

    lblimpress = new QLabel(this);
    lblimpress->setObjectName(u"lblimpress"_s);
    lblimpress->setGeometry(cmrect(0.21, 2.96, 4.05, 1.51));
    bilder::beimzeigen(lblimpress, [groesse = lblimpress->size()](qreal verhaeltnis) {
        return bilder::svgbild(u"schriftzug"_s, groesse, false, verhaeltnis);
    });
    zugang::zierde(lblimpress);
    // The text box lies over the logo's top edge.
    lblimpress->lower();

    connect(persdatenlblweiter, &Klickbild::geklickt, this, &QDialog::accept);
    connect(txtneuname, &QLineEdit::returnPressed, this, &QDialog::accept);
    connect(Label2, &Klickbild::geklickt, this, &frmneuspiel::reject);

    // Where the window system would put a window of its own anywhere, the dialog lies inside the
    // main window, on its corner.
    if (hauptfenster && innenfenster::noetig())
        innenfenster::einbetten(*this, true);
}

QString frmneuspiel::name() const {
    return txtneuname->text();
}

void frmneuspiel::reject() {
    // Leaving the dialog in any other way than "übernehmen" adds nothing.
    txtneuname->clear();
    QDialog::reject();
}

void frmneuspiel::showEvent(QShowEvent* ereignis) {
    if (QWidget* haupt = parentWidget())
        move(isWindow() ? haupt->window()->pos() : QPoint(0, 0));
    QDialog::showEvent(ereignis);
    // Typing replaces the preset, as it replaces a refused name.
    txtneuname->selectAll();
    innenfenster::fokusgeben(txtneuname);
}

void frmneuspiel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, bilder::sternkarte(size(), devicePixelRatioF()));
    p.setPen(QColor(70, 90, 140));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
