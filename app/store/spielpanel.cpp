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
#include "store/sicherschreiben.h"
#include "store/speichermeldung.h"
#include "store/spielliste.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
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
    // Black as the other panels, not the theme's window-text colour, which a dark theme makes light.
    stil::hintergrundfarbe(Frmoption, Qt::black);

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
    // Typed text is never taken into the list, and never completed to another game: Qt's
    // completer would make "anna" select "Anna", and deleting or beginning then hit that game.
    Lstteilnehmer->setInsertPolicy(QComboBox::NoInsert);
    Lstteilnehmer->setCompleter(nullptr);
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
    // In the free line between the links and the greeting, shown only while there is something
    // to bring back.
    optlblwiederher =
        stil::verweis(Frmoption, u"optlblwiederher"_s, QString(), cmrect(0.64, 4.05, 5.92, 0.40));
    optlblwiederher->hide();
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
    connect(optlblwiederher, &Klickbild::geklickt, this, [this] { wiederherstellen(); });
    connect(Lstteilnehmer->lineEdit(), &QLineEdit::editingFinished, this, [this] { eingabegenau(); });
    connect(optlblweiter, &Klickbild::geklickt, this, [this] { beginnen(); });
}

void Spielpanel::eingabegenau() {
    const QString text = Lstteilnehmer->currentText();
    if (text == ausgewaehltesspiel())
        return;
    const int index = Lstteilnehmer->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        auswaehlen(index);
}

void Spielpanel::beginnen() {
    eingabegenau();
    const QString spiel = ausgewaehltesspiel();
    if (spiel.isEmpty()) {
        // Typed text that names no game: said, rather than nothing happening.
        const QString text = Lstteilnehmer->currentText();
        if (!text.isEmpty())
            Meldung::zeige(&m_fenster,
                           {u"Ein Spiel „%1“ gibt es nicht.\rBitte wählen Sie ein Spiel aus der Liste, oder "
                            u"legen Sie es mit „neues Spiel“ an."_s.arg(text),
                            Meldung::Knoepfe::ok, Meldung::Symbol::keins, u"Kein solches Spiel"_s});
        return;
    }
    // A name typed into the settings file by hand that no folder can have would fail at every
    // later step without a word, or after a whole drawing.
    QString grund;
    if (!datenordner::spielnamegueltig(spiel))
        grund = u"Sein Name enthält ein Zeichen, das in keinem Ordnernamen stehen kann („/“, „\\“ oder ein "
                u"Steuerzeichen), oder er ist „.“ oder „..“."_s;
    else if (datenordner::spielnamezulang(spiel))
        grund = u"Sein Name ist länger, als ein Ordnername sein darf (höchstens %1 Zeichen; Umlaute und "
                u"andere besondere Zeichen zählen mehrfach)."_s.arg(datenordner::namenshoechstlaenge);
    if (!grund.isEmpty()) {
        Meldung::zeige(&m_fenster,
                       {u"Mit dem Spiel „%1“ kann Fortolan nicht arbeiten: "_s.arg(spiel) + grund +
                            u"\rLegen Sie ein Spiel mit einem anderen Namen an; dieses können Sie löschen."_s,
                        Meldung::Knoepfe::ok, Meldung::Symbol::fehler, u"Spiel nicht verwendbar"_s});
        return;
    }
    emit spielbeginnen(spiel);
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
    // The box is editable, so its text can differ from the chosen entry: with "Anna" chosen and
    // "Ann" typed the answer is empty and nothing gets deleted. The index is -1 when nothing is
    // chosen.
    if (index < 0 || Lstteilnehmer->currentText() != Lstteilnehmer->itemText(index))
        return QString();
    return Lstteilnehmer->itemText(index);
}

void Spielpanel::optionlauf() {
    m_zustand.datenpfad = datenordner::standardpfad();
    // A per-user folder: where no installer made it (a system-wide package), the program does.
    sicherschreiben::ordneranlegen(m_zustand.datenpfad);
    if (Lstteilnehmer->count() > 0)
        return;
    // Settings that cannot be read list no game, and the list is read again next time.
    const auto namen = spielliste::spielelesen(m_speicher);
    if (!namen)
        return;
    Lstteilnehmer->clear();
    m_spielnamen = *namen;
    // A line broken by hand hides every game after it: said when the list is filled, not only
    // at the first store that is refused for it.
    if (const auto datei = m_speicher.laden()) {
        if (const qsizetype zeile = inidatei::ersteoffenezeile(datei->inhalt()); zeile > 0)
            Meldung::zeige(
                &m_fenster,
                {u"Die Einstellungsdatei %1 kann ab Zeile %2 nicht gelesen werden: Spiele und Angaben, die "
                 u"danach stehen, fehlen in der Liste.\rBitte prüfen Sie diese Zeile: Vermutlich fehlt dort "
                 u"ein "
                 u"schließendes Anführungszeichen, oder sie endet mit einem umgekehrten Schrägstrich."_s.arg(
                     m_speicher.pfad(), QString::number(zeile)),
                 Meldung::Knoepfe::ok, Meldung::Symbol::warnung, u"Einstellungen unvollständig"_s});
    }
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
        if (!namepruefen(name))
            continue;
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
        int fehler = 0;
        const datenordner::Anlage anlage =
            name.trimmed().isEmpty() ? datenordner::Anlage::unmoeglich
                                     : datenordner::spielordneranlegen(m_zustand.datenpfad, name, &fehler);
        if (anlage == datenordner::Anlage::unmoeglich) {
            Meldung::zeige(
                &m_fenster,
                {u"Dieser Name kann nicht verwendet werden.\rBitte benutzen Sie gültige Zeichen."_s,
                 Meldung::Knoepfe::ok, Meldung::Symbol::fehler, u"Ungültige Zeichen"_s});
            continue;
        }
        // The name is fine, the folder is not: a game whose files all fail is not added.
        if (anlage == datenordner::Anlage::fehlgeschlagen) {
            Meldung::zeige(&m_fenster,
                           {u"Der Ordner „%1“ für das Spiel kann nicht angelegt werden.\r"_s.arg(
                                m_zustand.datenpfad + name) +
                                datenordner::anlagegrund(fehler, m_zustand.datenpfad),
                            Meldung::Knoepfe::ok, Meldung::Symbol::fehler, u"Ordner nicht angelegt"_s});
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
    // A deleted game of this name is no longer offered back.
    wiederherstellenzeigen();
    emit ansage(u"Spiel „%1“ angelegt"_s.arg(name));
}

bool Spielpanel::namepruefen(const QString& name) {
    if (m_spielnamen.contains(name)) {
        Meldung::hinweis(&m_fenster, u"Dieser Name existiert bereits und kann nicht verwendet werden."_s);
        return false;
    }
    // Two entries that look alike in the list would lead to the wrong one being picked.
    const QString gleichform = name.normalized(QString::NormalizationForm_C);
    for (const QString& spiel : std::as_const(m_spielnamen)) {
        if (spiel.normalized(QString::NormalizationForm_C) == gleichform) {
            Meldung::hinweis(&m_fenster,
                             u"Dieser Name sieht genauso aus wie das Spiel „%1“ und kann nicht verwendet "
                             u"werden.\rEr unterscheidet sich nur darin, wie seine Umlaute oder Akzente "
                             u"gespeichert sind."_s.arg(spiel));
            return false;
        }
    }
    // By code point: an invisible tag character lies beyond the first 65,536.
    for (const char32_t c : QStringView(name).toUcs4()) {
        if (QChar::category(c) == QChar::Other_Format) {
            Meldung::hinweis(&m_fenster,
                             u"Dieser Name enthält ein unsichtbares Steuerzeichen (etwa einen Wechsel der "
                             u"Schreibrichtung oder ein Leerzeichen ohne Breite) und kann nicht verwendet "
                             u"werden.\rIn der Liste sähe er anders aus, als er gespeichert wird."_s);
            return false;
        }
    }
    if (!name.trimmed().isEmpty() && (name.front().isSpace() || name.back().isSpace())) {
        Meldung::hinweis(&m_fenster, u"Dieser Name beginnt oder endet mit einem Leerzeichen und kann nicht "
                                     u"verwendet werden.\rIn der Liste wäre er von demselben Namen ohne "
                                     u"Leerzeichen nicht zu unterscheiden."_s);
        return false;
    }
    return true;
}

void Spielpanel::spielnamenneu() {
    m_spielnamen.clear();
    for (int k = 0; k < Lstteilnehmer->count(); ++k)
        m_spielnamen.append(Lstteilnehmer->itemText(k));
}

void Spielpanel::spielloeschen() {
    eingabegenau();
    const QString spiel = ausgewaehltesspiel();
    // Typed text that names no game deletes nothing, and says so: the list then shows its first game,
    // which a second click would delete.
    if (spiel.isEmpty() && !Lstteilnehmer->currentText().isEmpty())
        Meldung::zeige(&m_fenster, {u"Ein Spiel „%1“ gibt es nicht; es wurde nichts gelöscht."_s.arg(
                                        Lstteilnehmer->currentText()),
                                    Meldung::Knoepfe::ok, Meldung::Symbol::keins, u"Kein solches Spiel"_s});
    if (!spiel.isEmpty()) {
        // A deletion that did not reach the disk leaves the game as it was, folder and all.
        m_speicher.erneutmelden();
        const auto eintraege = m_speicher.abschnitt(spielliste::abschnitt);
        if (!eintraege)
            return;
        QList<inidatei::Eintrag> satz;
        for (const inidatei::Eintrag& e : *eintraege) {
            if (spielliste::spielteil(e.schluessel) == spiel)
                satz.append(e);
        }
        // Folder and record go into the trash first: from there a kill or a crash loses nothing.
        papierkorb::Weglegen weg = papierkorb::weglegen(m_zustand.datenpfad, spiel, satz);
        if (!weg.weggelegt) {
            Meldung::zeige(&m_fenster,
                           {u"Das Spiel „%1“ wurde nicht gelöscht.\r"_s.arg(spiel) + weg.fehler,
                            Meldung::Knoepfe::ok, Meldung::Symbol::fehler, u"Spiel nicht gelöscht"_s});
            return;
        }
        using Schreiben = einstellungen::Speicher::Schreiben;
        const Schreiben schreiben =
            m_speicher.aendern(spielliste::abschnitt, spielliste::loeschaenderungen(*eintraege, spiel));
        if (schreiben != Schreiben::gespeichert) {
            // The keys stay, so the folder comes back to them; where it cannot, it waits in the trash
            // with its note, and the message says where.
            QString was = u"Das Spiel „%1“ wurde nicht gelöscht."_s.arg(spiel);
            if (const QString fehler = papierkorb::zuruecklegen(*weg.weggelegt, m_zustand.datenpfad);
                fehler.isEmpty())
                papierkorb::aufraeumen(*weg.weggelegt, m_zustand.datenpfad);
            else
                was += u" Sein Ordner liegt im Papierkorb: „%1“."_s.arg(weg.weggelegt->ablage);
            if (schreiben != Schreiben::unlesbar)
                speichermeldung::nichtgespeichert(&m_fenster, was, u"Spiel nicht gelöscht"_s, m_speicher);
            return;
        }
        m_geloescht.append(*weg.weggelegt);
        Lstteilnehmer->removeItem(Lstteilnehmer->currentIndex());
        spielnamenneu();
        optlbldatenweg->setEnabled(false);
        wiederherstellenzeigen();
        // The game leaves the list without a word on screen; the link that brings it back follows.
        emit ansage(u"Spiel „%1“ gelöscht"_s.arg(spiel));
        emit spielgeloescht(spiel);
    }
    if (Lstteilnehmer->count() > 0)
        auswaehlen(0);
}

qsizetype Spielpanel::letztegeloeschte() const {
    // Not beside a game of that name, nor beside one that only looks like it.
    QStringList gleichform;
    for (const QString& name : m_spielnamen)
        gleichform.append(name.normalized(QString::NormalizationForm_C));
    for (qsizetype k = m_geloescht.size() - 1; k >= 0; --k) {
        if (!gleichform.contains(m_geloescht[k].spiel.normalized(QString::NormalizationForm_C)))
            return k;
    }
    return -1;
}

void Spielpanel::wiederherstellenzeigen() {
    const qsizetype k = letztegeloeschte();
    if (k < 0) {
        optlblwiederher->hide();
        return;
    }
    const QString spiel = m_geloescht[k].spiel;
    const QString rest = u"“ wiederherstellen"_s;
    // A long name is shortened in its middle; the whole of it is read out.
    const QFontMetrics mass(optlblwiederher->font());
    const int platz = optlblwiederher->width() - mass.horizontalAdvance(u"„"_s + rest);
    optlblwiederher->setText(u"„"_s + mass.elidedText(spiel, Qt::ElideMiddle, platz) + rest);
    zugang::benennen(optlblwiederher, u"„"_s + spiel + rest);
    optlblwiederher->show();
}

void Spielpanel::wiederherstellen() {
    const qsizetype k = letztegeloeschte();
    if (k < 0)
        return;
    papierkorb::Weggelegt weg = m_geloescht[k];
    const QString& spiel = weg.spiel;
    const QString titel = u"Spiel nicht wiederhergestellt"_s;
    const QString nicht = u"Das Spiel „%1“ wurde nicht wiederhergestellt."_s.arg(spiel);
    m_speicher.erneutmelden();
    const auto eintraege = m_speicher.abschnitt(spielliste::abschnitt);
    if (!eintraege)
        return;
    // Another program may have made the name a game again meanwhile.
    if (spielliste::spiele(*eintraege).contains(spiel)) {
        Meldung::zeige(&m_fenster,
                       {nicht + u"\rIn den Einstellungen gibt es inzwischen wieder ein Spiel dieses "
                                u"Namens."_s,
                        Meldung::Knoepfe::ok, Meldung::Symbol::fehler, titel});
        return;
    }
    if (const QString fehler = papierkorb::zuruecklegen(weg, m_zustand.datenpfad); !fehler.isEmpty()) {
        Meldung::zeige(&m_fenster,
                       {nicht + u"\r"_s + fehler, Meldung::Knoepfe::ok, Meldung::Symbol::fehler, titel});
        // What the trash no longer holds cannot be offered again.
        if (!weg.ablage.isEmpty() && !papierkorb::impapierkorb(weg)) {
            m_geloescht.removeAt(k);
            wiederherstellenzeigen();
        }
        return;
    }
    QList<einstellungen::Aenderung> aenderungen;
    for (const inidatei::Eintrag& e : std::as_const(weg.satz))
        aenderungen.append({e.schluessel, e.wert});
    using Schreiben = einstellungen::Speicher::Schreiben;
    const Schreiben schreiben = m_speicher.aendern(spielliste::abschnitt, aenderungen);
    if (schreiben != Schreiben::gespeichert) {
        // Folder and record wait in the trash for the next try; where the trash does not take them
        // again, the folder stays at its place and a next try stores only the keys.
        papierkorb::wiederweglegen(weg, m_zustand.datenpfad);
        m_geloescht[k] = weg;
        if (schreiben != Schreiben::unlesbar)
            speichermeldung::nichtgespeichert(&m_fenster, nicht, titel, m_speicher);
        return;
    }
    papierkorb::aufraeumen(weg, m_zustand.datenpfad);
    m_geloescht.removeAt(k);
    // Back at its place in the sorted order.
    int stelle = 0;
    while (stelle < Lstteilnehmer->count() &&
           QString::compare(Lstteilnehmer->itemText(stelle), spiel, Qt::CaseSensitive) < 0)
        ++stelle;
    Lstteilnehmer->insertItem(stelle, spiel);
    spielnamenneu();
    auswaehlen(stelle);
    wiederherstellenzeigen();
    emit ansage(u"Spiel „%1“ wiederhergestellt"_s.arg(spiel));
    emit spielwiederhergestellt(spiel);
}

void Spielpanel::optionframe(bool boolwert) {
    // optlblweiter is a child of the window and would not follow the frame, so it has to be
    // listed. optlbl00 is not listed and comes and goes with Frmoption, its parent.
    for (QWidget* w : std::initializer_list<QWidget*>{optlbl0, optlbldatenhinzu, optlbldatenweg,
                                                      Lstteilnehmer, lblgruss, optlblweiter, Frmoption})
        w->setVisible(boolwert);
}
