#include "meldung.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {
Meldung* eingesetzt = nullptr;
}

Meldung::Antwort Meldung::zeige(QWidget* eltern, const Anfrage& anfrage) {
    static Meldungsfenster fenster;
    return (eingesetzt ? *eingesetzt : static_cast<Meldung&>(fenster)).beantworten(eltern, anfrage);
}

void Meldung::hinweis(QWidget* eltern, const QString& text) {
    zeige(eltern, {text, Knoepfe::ok, Symbol::keins, QString()});
}

void Meldung::setzeinstanz(Meldung* meldung) {
    eingesetzt = meldung;
}

Meldung::Antwort Meldungsfenster::beantworten(QWidget* eltern, const Anfrage& anfrage) {
    QMessageBox box(eltern);
    box.setWindowTitle(anfrage.titel.isEmpty() ? u"Fortolan"_s : anfrage.titel);
    // The text keeps its CR; on screen each CR starts a new line.
    QString anzeige = anfrage.text;
    anzeige.replace(u'\r', u'\n');
    box.setText(anzeige);
    box.setTextFormat(Qt::PlainText);
    switch (anfrage.symbol) {
    case Symbol::keins:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Symbol::fehler:
        box.setIcon(QMessageBox::Critical);
        break;
    case Symbol::frage:
        box.setIcon(QMessageBox::Question);
        break;
    case Symbol::warnung:
        box.setIcon(QMessageBox::Warning);
        break;
    }

    QPushButton* ok = nullptr;
    QPushButton* ja = nullptr;
    QPushButton* nein = nullptr;
    QPushButton* abbrechen = nullptr;
    switch (anfrage.knoepfe) {
    case Knoepfe::ok:
        ok = box.addButton(u"OK"_s, QMessageBox::AcceptRole);
        box.setEscapeButton(ok);
        break;
    case Knoepfe::janeinabbrechen:
        ja = box.addButton(u"Ja"_s, QMessageBox::YesRole);
        nein = box.addButton(u"Nein"_s, QMessageBox::NoRole);
        abbrechen = box.addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
        box.setEscapeButton(abbrechen);
        break;
    case Knoepfe::janein:
        ja = box.addButton(u"Ja"_s, QMessageBox::YesRole);
        nein = box.addButton(u"Nein"_s, QMessageBox::NoRole);
        box.setEscapeButton(nein);
        break;
    }
    box.setDefaultButton(ok ? ok : anfrage.neinvorgabe && nein ? nein : ja);
    // Without a shown window to sit on (a second start, the installer) the box goes
    // to the middle of the screen, not to its corner.
    if (!eltern || !eltern->isVisible()) {
        // Its size is known once it is laid out for showing; it moves before it is drawn.
        box.show();
        if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
            QRect platz = box.frameGeometry();
            platz.moveCenter(bildschirm->availableGeometry().center());
            box.move(platz.topLeft());
        }
    }
    box.exec();

    const auto* gewaehlt = box.clickedButton();
    if (gewaehlt == ja)
        return Antwort::ja;
    if (gewaehlt == nein)
        return Antwort::nein;
    if (gewaehlt == abbrechen)
        return Antwort::abbrechen;
    return Antwort::ok;
}
