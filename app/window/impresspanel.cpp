/*
 * Builds the about panel inside a given window and turns its clicks into signals. A frame holds
 * the version, site, maker and contact labels, while the back link lies outside it, directly in
 * the window. Nothing is opened or closed here: the two outside links emit zieloeffnen with their
 * target, the back link emits zurueck, and impressframe shows or hides the whole from outside.
 */
#include "impresspanel.h"

#include "basis/einheiten.h"
#include "basis/klickbild.h"
#include "basis/schrift.h"
#include "basis/stil.h"
#include "produkt.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// Gives both outside links one look: centred and in the link blue, which stands out on the black
// frame.
Klickbild* aussenverweis(QWidget* eltern, const QString& name, const QString& text, const QRect& ort) {
    Klickbild* l = stil::verweis(eltern, name, text, ort);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    stil::textfarbe(l, stil::verweisblau);
    return l;
}

} // namespace

// The window becomes parent of this object, the frame and the back link, and the frame of its
// labels, so Qt deletes them all with the window.
Impresspanel::Impresspanel(QWidget& fenster) : QObject(&fenster) {
    using einheiten::cmrect;
    frmimpressum = new QFrame(&fenster);
    frmimpressum->setObjectName(u"frmimpressum"_s);
    frmimpressum->setGeometry(cmrect(5.50, 3.39, 7.22, 6.16));
    frmimpressum->setFrameStyle(QFrame::NoFrame);
    // Black, whatever the theme's button-text colour.
    stil::hintergrundfarbe(frmimpressum, Qt::black);

    Label7 = stil::beschriftung(frmimpressum, u"Label7"_s, u"Version von Fortolan:"_s,
                                cmrect(1.06, 0.00, 4.05, 0.45), arial(9.75), Qt::AlignHCenter | Qt::AlignTop);
    // Empty until versionsetzen is called. The field is only 0.87 cm wide, so wrapping is turned
    // off to keep the version on one line.
    Lblversion = stil::beschriftung(frmimpressum, u"Lblversion"_s, QString(), cmrect(5.08, 0.00, 0.87, 0.45),
                                    arial(9.75, true));
    Lblversion->setWordWrap(false);
    Label6 = aussenverweis(frmimpressum, u"Label6"_s, u">>Version im Internet prüfen<<"_s,
                           cmrect(0.64, 0.64, 5.74, 0.53));
    begruesslbl7 = stil::beschriftung(frmimpressum, u"begrüßlbl7"_s,
                                      u"(Internet: "_s + produkt::webadresseohneschema() + u')',
                                      cmrect(1.48, 1.06, 4.89, 0.45), arial(9));
    Label2 = stil::beschriftung(frmimpressum, u"Label2"_s,
                                u"Fortolan wurde entwickelt von "_s + produkt::hersteller(),
                                cmrect(1.27, 4.87, 4.68, 0.87), arial(9.75), Qt::AlignHCenter | Qt::AlignTop);
    Label3 = aussenverweis(frmimpressum, u"Label3"_s, u">>Kontakt<<"_s, cmrect(2.33, 5.71, 2.14, 0.53));

    // Placed below the frame, which ends at 3.39 + 6.16 = 9.55 cm while the link starts at 9.74,
    // so it needs the window as its parent.
    lblimpresszurueck =
        stil::verweis(&fenster, u"lblimpresszurück"_s, u"zurück"_s, cmrect(8.68, 9.74, 1.08, 0.53));
    lblimpresszurueck->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblimpresszurueck->setAccessibleDescription(u"Schließt die Angaben über Fortolan"_s);

    // Signal to signal: a click is only passed on, and the panel stays visible until
    // impressframe(false) is called.
    connect(lblimpresszurueck, &Klickbild::geklickt, this, &Impresspanel::zurueck);
    // The target is built at the click, not when the panel is made.
    connect(Label6, &Klickbild::geklickt, this, [this] { verweisoeffnen(Label6, webziel()); });
    connect(Label3, &Klickbild::geklickt, this, [this] { verweisoeffnen(Label3, kontaktziel()); });
}

void Impresspanel::versionsetzen(const QString& text) {
    Lblversion->setText(text);
}

void Impresspanel::impressframe(bool boolwert) {
    // The link is no child of the frame, so hiding the frame alone would leave it standing.
    lblimpresszurueck->setVisible(boolwert);
    frmimpressum->setVisible(boolwert);
}

QUrl Impresspanel::webziel() {
    return QUrl(produkt::webadresse());
}

QUrl Impresspanel::kontaktziel() {
    QUrl ziel(u"mailto:"_s + produkt::kontaktadresse());
    // Subject and text as they read; Qt encodes blanks and umlauts for the mail program.
    QUrlQuery anfrage;
    anfrage.addQueryItem(u"subject"_s, u"Allgemeines"_s);
    anfrage.addQueryItem(u"Body"_s, u"Schreiben Sie hier, was Sie uns mitteilen möchten."_s);
    // Appends both items after the address, in the form ?subject=...&Body=...
    ziel.setQuery(anfrage);
    return ziel;
}

void Impresspanel::verweisoeffnen(Klickbild* verweis, const QUrl& ziel) {
    verweis->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Lets the border be painted now; otherwise drawing and removing it could fall into one
    // repaint and it would never be seen.
    QCoreApplication::processEvents();
    emit zieloeffnen(ziel);
    // Directly connected slots have finished by now, so the border lasts as long as they take to
    // open the target.
    verweis->setFrameStyle(QFrame::NoFrame);
}
