/*
 * Shows one of four German hints in a small fixed-size window painted with a star map. The
 * constructor lays out the labels with title, signature and text still empty; zeigen then shows
 * the window and has hinweistext fill them by number. The link and Esc both end in close, which
 * emits entladen and leaves the object to be deleted by Qt. Whoever holds a pointer to the window
 * must therefore drop it on that signal.
 */
#include "geb.h"

#include "basis/bilder.h"
#include "basis/einheiten.h"
#include "basis/innenfenster.h"
#include "basis/klickbild.h"
#include "basis/schrift.h"
#include "basis/stil.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;
using einheiten::cmrect;

namespace {

// The four texts hinweistext chooses from: this one for hint 0, the next three for 1, 2 and 6.
const QString glueckwunsch =
    u"Der Tag der Geburt ist der Beste Tag, um sein Glück zu machen. Ihre Fortolan werden soeben erstellt. "
    u"Glauben Sie daran, dass diese Tippreihen, ein Jahr gespielt, bis zum nächsten Geburtstag einen Gewinn "
    u"bringen werden.\r\n\r\nWir wünschen Ihnen zu Ihrem Geburtstag alles Gute.\r\nVertrauen Sie Ihren Fortolan."_s;

const QString keingeburtstag =
    u"Die Philosophie von Fortolan beruht darauf, dass kein Tag im Leben eines Menschen zur Beeinflussung "
    u"seines Glückes so gut geeignet ist, wie der Geburtstag. Sie haben heute nicht Geburtstag. Nur wenn Sie "
    u"sicher sind, heute einen Glückstag zu haben, spielen Sie die ermittelten Tippreihen. Aber nur dann. "
    u"Viel "
    u"Glück."_s;

const QString keindatum =
    u"Sie haben das Datum Ihrer Geburt nicht angegeben. Das sollten Sie aber auf jeden Fall tun. Ihre "
    u"Basiszahl, mit der die Tippreihen ermittelt werden, wird aus allen Angaben von Ihnen erstellt. Der "
    u"Geburtstag ist ein wichtiger Tag für die Basiszahl. Unser Tipp: Brechen Sie die laufende Ziehung ab "
    u"und "
    u"geben Sie dann Ihr Geburtsdatum ein."_s;

const QString schlechtereihen =
    u"Diese Tippreihen wurde unter Ausschluss wichtigster Angaben ermittelt. Der Eindruck, dass diese "
    u"Tippreihen schlecht sind, ist richtig. Bitte lassen Sie sich Ihre Tippreihen unter Einbeziehung der "
    u"Sterne ermitteln. Nur dann können diese Tippreihen auch Ihre Tippreihen sein. Wir empfehlen: "
    u"Vervollständigen Sie Ihre Angaben unter \"Daten\" und starten die Ziehung neu."_s;

QLabel* textfeld(QWidget* eltern, const QString& name, const QString& text, const QRect& ort,
                 const QFont& f) {
    QLabel* l = stil::beschriftung(eltern, name, text, ort, f);
    // The texts hold quotation marks and line breaks, never markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

// The parent decides the form: embedded in the main window's corner, or a frameless window of its
// own when it is null.
geb::geb(QWidget* hauptfenster) : QWidget(hauptfenster) {
    setObjectName(u"geb"_s);
    if (hauptfenster) {
        innenfenster::einbetten(*this, false);
        move(0, 0);
    } else {
        // A window of its own with a task-bar entry, but no title bar.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    }
    // close() deletes the object, so it has to be created with new and must not be used after
    // entladen.
    setAttribute(Qt::WA_DeleteOnClose, true);
    // As a window of its own, an open hint counts for Qt's last-window rule, so closing the main
    // window first does not end the program.
    setAttribute(Qt::WA_QuitOnClose, true);
    // Its icon is the application's.
    setWindowTitle(u"Fortolan"_s);
    // Only the size of the rectangle is used; its position of 0, 0 plays no part.
    setFixedSize(cmrect(0, 0, 11.88, 6.35).size());

    const QFont titel = arial(20.25, true, false, true);
    const QFont unterschrift = arial(15.75, true, false, true);
    // Title, first half of the signature and text stay empty until hinweistext fills them; logo
    // and "-Team" are the same for every hint.
    lbl1 = textfeld(this, u"lbl1"_s, QString(), cmrect(0.21, 0.21, 11.67, 0.87), titel);
    lbl2 = textfeld(this, u"lbl2"_s, QString(), cmrect(0.21, 1.48, 2.78, 0.87), unterschrift);

    lblimpress = new Klickbild(this, Klickbild::Art::zier);
    lblimpress->setObjectName(u"lblimpress"_s);
    lblimpress->setGeometry(cmrect(2.96, 1.06, 4.05, 1.51));
    // The lambda copies the label's size at this point, so setGeometry has to come before it.
    bilder::beimzeigen(lblimpress, [groesse = lblimpress->size()](qreal verhaeltnis) {
        return bilder::svgbild(u"schriftzug"_s, groesse, false, verhaeltnis);
    });

    Label1 = textfeld(this, u"Label1"_s, u"-Team"_s, cmrect(7.20, 1.48, 1.72, 0.87), unterschrift);
    lbl3 = textfeld(this, u"lbl3"_s, QString(), cmrect(0.21, 2.54, 10.82, 2.99), arial(9.75, true));

    persdatenlblweiter =
        stil::verweis(this, u"persdatenlblweiter"_s, u"Hinweis ausblenden"_s, cmrect(7.83, 5.50, 3.41, 0.45));
    // The link takes the same way out as Esc, through closeEvent.
    connect(persdatenlblweiter, &Klickbild::geklickt, this, &QWidget::close);
}

void geb::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Painted before the child widgets, which lie on top. Size and pixel ratio are asked for at
    // each repaint, so the picture follows a move to a screen with another scale.
    p.drawPixmap(0, 0, bilder::sternkarte(size(), devicePixelRatioF()));
}

void geb::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape) {
        ereignis->accept();
        close();
        return;
    }
    // Other keys get QWidget's default handling, which lets them travel on to a parent.
    QWidget::keyPressEvent(ereignis);
}

void geb::closeEvent(QCloseEvent* ereignis) {
    // Closing unloads: the next hint loads the window anew and places it again.
    ereignis->accept();
    // Sent while the object still exists: Qt deletes it only after this handler has accepted the
    // event.
    emit entladen();
}

// Also works on a window that is already open, which then comes to the front with the new hint.
// The text is set before activation and focus, so the window already carries its new name when the
// keyboard arrives.
void geb::zeigen(qint16 hinweisnum) {
    show();
    raise();
    hinweistext(hinweisnum);
    activateWindow();
    innenfenster::fokusgeben(persdatenlblweiter, Qt::ActiveWindowFocusReason);
}

void geb::hinweistext(qint16 hinweisnum) {
    QString titel;
    QString text;
    switch (hinweisnum) {
    case 0:
        titel = u"Herzlichen Glückwunsch"_s;
        text = glueckwunsch;
        break;
    case 1:
        titel = u"Hier ein Hinweis"_s;
        text = keingeburtstag;
        break;
    case 2:
        titel = u"Hier ein Hinweis"_s;
        text = keindatum;
        break;
    case 6:
        titel = u"Hinweis für schlechte Tippreihen"_s;
        text = schlechtereihen;
        break;
    default:
        // Leaves before any label is touched: 4 on an open hint keeps the old text, and in a fresh
        // window only logo, "-Team" and link appear.
        return;
    }
    // Named by its title, which the window, having no title bar, shows as its first line.
    setAccessibleName(titel);
    lbl1->setText(titel);
    lbl2->setText(u"von Ihrem"_s);
    lbl3->setText(text);
}
