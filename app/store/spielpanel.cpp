#include "spielpanel.h"

#include "basis/einheiten.h"
#include "basis/klickbild.h"
#include "basis/schrift.h"
#include "basis/stil.h"
#include "basis/zugang.h"
#include "lotto.h"
#include "meldung.h"
#include "store/datenordner.h"
#include "store/einstellungen.h"
#include "store/frmneuspiel.h"
#include "store/speichermeldung.h"
#include "store/spielliste.h"
#include "store/spielordnermeldung.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

Spielpanel::Spielpanel(QWidget& fenster, lotto::Zustand& zustand, einstellungen::Speicher& speicher)
    : QObject(&fenster), m_fenster(fenster), m_zustand(zustand), m_speicher(speicher) {
    using einheiten::cmrect;
    Frmoption = new QFrame(&fenster);
    Frmoption->setObjectName(u"Frmoption"_s);
    Frmoption->setGeometry(cmrect(5.71, 3.10, 6.77, 6.30));
    Frmoption->setFrameStyle(QFrame::NoFrame);
    Frmoption->setAutoFillBackground(true);
    QPalette grund = Frmoption->palette();
    grund.setColor(QPalette::Window, grund.color(QPalette::WindowText));
    Frmoption->setPalette(grund);

    optlbl00 = stil::beschriftung(
        Frmoption, u"optlbl00"_s,
        u"Sie können sich mehrere Spiele anlegen. Wenn Sie wissen, dass heute ein glücks- "
        u"bringender Tage für Sie ist, tun Sie es. Vor allem, wenn Sie heute Geburtstag haben."_s,
        cmrect(0.21, 0.21, 6.59, 1.72), arial(9.75));
    optlbl0 = stil::beschriftung(Frmoption, u"optlbl0"_s, u"Welches Spiel soll es sein:"_s,
                                 cmrect(1.06, 2.12, 4.47, 0.45), arial(9.75, true));

    Lstteilnehmer = new QComboBox(Frmoption);
    Lstteilnehmer->setObjectName(u"Lstteilnehmer"_s);
    Lstteilnehmer->setEditable(true);
    zugang::benennen(Lstteilnehmer, u"Welches Spiel soll es sein:"_s);
    // Typed text is never taken into the list.
    Lstteilnehmer->setInsertPolicy(QComboBox::NoInsert);
    Lstteilnehmer->setFont(arial(9.75));
    Lstteilnehmer->move(cmrect(0.64, 2.75, 5.32, 0).topLeft());
    Lstteilnehmer->setFixedWidth(cmrect(0.64, 2.75, 5.32, 0).width());
    Lstteilnehmer->setStyleSheet(
        u"QComboBox, QComboBox QLineEdit { background: black; color: rgb(128, 128, 255);"
        u" selection-background-color: rgb(128, 128, 255); selection-color: black; }"
        u"QComboBox { border: 1px solid rgb(128, 128, 255); }"_s);
    stil::offeneliste(Lstteilnehmer);
    stil::fokusrahmen(Lstteilnehmer);

    optlbldatenhinzu =
        stil::verweis(Frmoption, u"optlbldatenhinzu"_s, u"neues Spiel"_s, cmrect(0.64, 3.60, 2.35, 0.45));
    optlbldatenweg =
        stil::verweis(Frmoption, u"optlbldatenweg"_s, u"Spiel löschen"_s, cmrect(3.60, 3.60, 2.35, 0.45));
    optlbldatenweg->setEnabled(false);
    lblgruss = stil::beschriftung(
        Frmoption, u"lblgruss"_s,
        u"Aus den 13.983.816 möglichen Tippreihen ermittelt Fortolan Ihre zwölf Tippreihen für "
        u"6 aus 49."_s,
        cmrect(0.21, 4.45, 6.38, 1.72), arial(11.25, true));

    optlblweiter =
        stil::verweis(&fenster, u"optlblweiter"_s, u"Spiel beginnen"_s, cmrect(6.99, 9.31, 4.68, 0.45));
    optlblweiter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    connect(Lstteilnehmer, &QComboBox::activated, this, [this] { lstteilnehmerklick(); });
    connect(optlbldatenhinzu, &Klickbild::geklickt, this, [this] { neuesspiel(); });
    connect(optlbldatenweg, &Klickbild::geklickt, this, [this] { spielloeschen(); });
    connect(optlblweiter, &Klickbild::geklickt, this, [this] {
        const QString spiel = ausgewaehltesspiel();
        if (!spiel.isEmpty())
            emit spielbeginnen(spiel);
    });
}

void Spielpanel::lstteilnehmerklick() {
    optlbldatenweg->setEnabled(true);
}

void Spielpanel::auswaehlen(int index) {
    Lstteilnehmer->setCurrentIndex(index);
    Lstteilnehmer->setEditText(Lstteilnehmer->itemText(index));
    lstteilnehmerklick();
}

QString Spielpanel::ausgewaehltesspiel() const {
    const int index = Lstteilnehmer->currentIndex();
    if (index < 0 || Lstteilnehmer->currentText() != Lstteilnehmer->itemText(index))
        return QString();
    return Lstteilnehmer->itemText(index);
}

void Spielpanel::optionlauf() {
    m_zustand.datenpfad = datenordner::standardpfad();
    // A per-user folder: where no installer made it (a system-wide package), the program does.
    QDir().mkpath(m_zustand.datenpfad);
    if (Lstteilnehmer->count() > 0)
        return;
    // Settings that cannot be read list no game, and the list is read again next time.
    const auto namen = spielliste::spielelesen(m_speicher);
    if (!namen)
        return;
    Lstteilnehmer->clear();
    m_spielnamen = *namen;
    for (const QString& name : std::as_const(m_spielnamen))
        datenordner::spielordneranlegen(m_zustand.datenpfad, name);
    if (m_spielnamen.isEmpty())
        return;
    Lstteilnehmer->addItems(m_spielnamen);
    auswaehlen(0);
}

void Spielpanel::neuesspiel() {
    // A new dialog for every adding, so it opens with the preset name; after a
    // refused name the same dialog shows that name again.
    auto dialog = std::make_unique<frmneuspiel>(&m_fenster);
    QString name;
    for (;;) {
        dialog->exec();
        name = dialog->name();
        if (name.isEmpty())
            break;
        if (m_spielnamen.contains(name)) {
            Meldung::hinweis(&m_fenster, u"Dieser Name existiert bereits und kann nicht verwendet werden."_s);
            continue;
        }
        if (datenordner::spielnamezulang(name)) {
            Meldung::zeige(
                &m_fenster,
                {u"Dieser Name ist zu lang für einen Ordner und kann nicht verwendet werden.\r"
                 u"Ein Spielname darf höchstens "_s +
                     QString::number(datenordner::namenshoechstlaenge) +
                     u" Zeichen lang sein (Umlaute und andere besondere Zeichen zählen mehrfach)."_s,
                 Meldung::Knoepfe::ok, Meldung::Symbol::fehler, u"Name zu lang"_s});
            continue;
        }
        // A name of blanks only would stand in the list as an empty line.
        const datenordner::Anlage anlage = name.trimmed().isEmpty()
                                               ? datenordner::Anlage::unmoeglich
                                               : datenordner::spielordneranlegen(m_zustand.datenpfad, name);
        if (anlage == datenordner::Anlage::unmoeglich) {
            Meldung::zeige(
                &m_fenster,
                {u"Dieser Name kann nicht verwendet werden.\rBitte benutzen Sie gültige Zeichen."_s,
                 Meldung::Knoepfe::ok, Meldung::Symbol::fehler, u"Ungültige Zeichen"_s});
            continue;
        }
        // The game exists once its key is on disk; a game that could not be stored is not added,
        // and a settings file that cannot be read says so again.
        m_speicher.erneutmelden();
        using Schreiben = einstellungen::Speicher::Schreiben;
        const Schreiben schreiben = spielliste::feldspeichern(m_speicher, name, u"Stamm"_s, u"leer"_s);
        if (schreiben != Schreiben::gespeichert) {
            if (anlage == datenordner::Anlage::angelegt)
                QDir(m_zustand.datenpfad).rmdir(name);
            if (schreiben != Schreiben::unlesbar)
                speichermeldung::nichtgespeichert(&m_fenster,
                                                  u"Das Spiel „%1“ wurde nicht angelegt."_s.arg(name),
                                                  u"Spiel nicht angelegt"_s, m_speicher);
            name.clear();
            break;
        }
        m_spielnamen.append(name);
        Lstteilnehmer->addItem(name);
        break;
    }
    dialog.reset();
    if (name.isEmpty())
        return;
    auswaehlen(Lstteilnehmer->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void Spielpanel::spielloeschen() {
    const QString spiel = ausgewaehltesspiel();
    if (!spiel.isEmpty()) {
        // A deletion that did not reach the disk leaves the game as it was, folder and all.
        m_speicher.erneutmelden();
        const auto eintraege = m_speicher.abschnitt(spielliste::abschnitt);
        if (!eintraege)
            return;
        using Schreiben = einstellungen::Speicher::Schreiben;
        const Schreiben schreiben =
            m_speicher.aendern(spielliste::abschnitt, spielliste::loeschaenderungen(*eintraege, spiel));
        if (schreiben != Schreiben::gespeichert) {
            if (schreiben != Schreiben::unlesbar)
                speichermeldung::nichtgespeichert(&m_fenster,
                                                  u"Das Spiel „%1“ wurde nicht gelöscht."_s.arg(spiel),
                                                  u"Spiel nicht gelöscht"_s, m_speicher);
            return;
        }
        verzloeschenmitmeldung(&m_fenster, u"teilnehmer"_s, m_zustand.datenpfad, spiel);
        Lstteilnehmer->removeItem(Lstteilnehmer->currentIndex());
        m_spielnamen.clear();
        for (int k = 0; k < Lstteilnehmer->count(); ++k)
            m_spielnamen.append(Lstteilnehmer->itemText(k));
        optlbldatenweg->setEnabled(false);
        emit spielgeloescht(spiel);
    }
    if (Lstteilnehmer->count() > 0)
        auswaehlen(0);
}

void Spielpanel::optionframe(bool boolwert) {
    for (QWidget* w : std::initializer_list<QWidget*>{optlbl0, optlbldatenhinzu, optlbldatenweg,
                                                      Lstteilnehmer, lblgruss, optlblweiter, Frmoption})
        w->setVisible(boolwert);
}
