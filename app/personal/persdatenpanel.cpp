#include "persdatenpanel.h"

#include "basis/einheiten.h"
#include "basis/klickbild.h"
#include "basis/schrift.h"
#include "basis/stil.h"
#include "basis/uhr.h"
#include "basis/zugang.h"
#include "lotto.h"
#include "meldung.h"
#include "store/datenordner.h"
#include "store/einstellungen.h"
#include "store/speichermeldung.h"
#include "store/spielliste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;
using namespace persdaten;

namespace {

QCheckBox* kastenbauen(QWidget& fenster, const QString& text, const QRect& ort) {
    auto* k = new QCheckBox(text, &fenster);
    k->setStyle(stil::fokusstil());
    k->setPalette(stil::grundpalette(k));
    k->setFont(arial(9.75));
    stil::textfarbe(k, stil::lila);
    // Black behind the caption; the box itself keeps its light ground, so the tick shows.
    QPalette farben = k->palette();
    farben.setColor(QPalette::Window, Qt::black);
    farben.setColor(QPalette::Button, Qt::black);
    k->setPalette(farben);
    k->setAutoFillBackground(true);
    k->setGeometry(ort);
    return k;
}

QLineEdit* textfeldbauen(QWidget& fenster, const QRect& ort, bool nurlesen) {
    auto* t = new QLineEdit(&fenster);
    t->setStyle(stil::fokusstil());
    t->setGeometry(ort);
    t->setFont(arial(8.25));
    t->setReadOnly(nurlesen);
    t->setTextMargins(1, 0, 1, 0);
    stil::textfarbe(t, stil::lila);
    stil::auswahlfarben(t);
    return t;
}

QComboBox* listebauen(QWidget& fenster, const QRect& ort) {
    auto* c = new QComboBox(&fenster);
    c->setStyle(stil::fokusstil());
    c->setGeometry(ort);
    c->setEditable(true);
    // Typed text stays typed text; the list keeps its items in their order.
    c->setInsertPolicy(QComboBox::NoInsert);
    // Typed text is never completed against the list: "b" stays "b".
    c->setCompleter(nullptr);
    c->setFont(arial(8.25));
    stil::textfarbe(c, stil::lila);
    stil::textfarbe(c->lineEdit(), stil::lila);
    // The list hands its own palette on to its text box when its frame colour is set.
    stil::auswahlfarben(c);
    stil::auswahlfarben(c->lineEdit());
    stil::offeneliste(c);
    return c;
}

const QColor rahmenfarbe(70, 90, 150);

} // namespace

Persdatenpanel::Persdatenpanel(QWidget& fenster, lotto::Zustand& zustand, einstellungen::Speicher& speicher,
                               persdaten::Daten& daten)
    : QObject(&fenster), m_fenster(fenster), m_zustand(zustand), m_speicher(speicher), m_daten(daten) {
    bauen(fenster);
    anzeigen();
    connect(lblbasiszahl, &Klickbild::geklickt, this, [this] { basiszahlermitteln(); });
    connect(lblbasiszurueck, &Klickbild::geklickt, this, [this] {
        m_speicher.erneutmelden();
        persdatenlesen();
    });
    connect(persdatenlblweiter, &Klickbild::geklickt, this, [this] { speichern(); });
}

void Persdatenpanel::bauen(QWidget& fenster) {
    using einheiten::cmrect;
    struct Beschreibung {
        Steuer s;
        QString text; // caption of a check box
        QRect ort;
    };
    // In the order the window's controls lie over one another; the walks use the control order.
    const Beschreibung liste[]{
        {Challes, u"alles auswählen"_s, cmrect(7.83, 2.33, 2.99, 0.42)},
        {Chvorname, u"Vorname"_s, cmrect(6.14, 2.75, 1.93, 0.42)},
        {Txtvorname, {}, cmrect(8.26, 2.75, 2.99, 0.50)},
        {Chnachname, u"Nachname"_s, cmrect(5.08, 3.60, 2.30, 0.42)},
        {Txtnachname, {}, cmrect(7.41, 3.60, 3.20, 0.50)},
        {Chhaarfarbe, u"Haarfarbe"_s, cmrect(11.01, 3.81, 2.14, 0.42)},
        {Chgeburtsort, u"Geburtsort"_s, cmrect(4.23, 4.45, 2.18, 0.42)},
        {Txtgeburtsort, {}, cmrect(6.56, 4.45, 3.20, 0.50)},
        {Comhaarfarbe, {}, cmrect(11.01, 4.45, 1.51, 0.56)},
        {Comhaarart, {}, cmrect(12.70, 4.45, 1.51, 0.56)},
        {Chaugenfarbe, u"Augenfarbe"_s, cmrect(3.60, 5.29, 2.30, 0.42)},
        {Comaugenfarbe, {}, cmrect(5.93, 5.29, 1.51, 0.56)},
        {Comaug2, {}, cmrect(7.41, 5.29, 1.51, 0.56)},
        {Comaug3, {}, cmrect(8.89, 5.29, 1.51, 0.56)},
        {Chgeschlecht, u"Geschlecht"_s, cmrect(10.58, 5.29, 2.28, 0.56)},
        {comgeschlecht, {}, cmrect(12.91, 5.29, 1.80, 0.56)},
        {Chgeburtstag, u"Geburtstag"_s, cmrect(4.23, 6.14, 2.22, 0.42)},
        {Txtgeburtstag, {}, cmrect(6.56, 6.14, 1.80, 0.50)},
        {Chhoroskop, u"Sternbildangaben verwenden"_s, cmrect(8.89, 6.14, 5.00, 0.42)},
        {Txthoroeuro, {}, cmrect(4.02, 7.20, 1.93, 0.50)},
        {Txthorochin, {}, cmrect(6.14, 7.20, 1.93, 0.50)},
        {Txthoroplanet, {}, cmrect(8.26, 7.20, 1.93, 0.50)},
        {Txthorohaus, {}, cmrect(10.37, 7.20, 1.93, 0.50)},
        {Txthoroelement, {}, cmrect(12.49, 7.20, 1.93, 0.50)},
        {Txtbasiszahl, {}, cmrect(4.87, 8.04, 8.49, 0.58)},
    };
    for (const Beschreibung& b : liste) {
        QWidget* w = nullptr;
        const QString n = name(b.s);
        if (istkasten(b.s)) {
            auto* k = kastenbauen(fenster, b.text, b.ort);
            // A click, the keyboard, the toggle of the accessibility bus.
            connect(k, &QCheckBox::toggled, this, [this, s = b.s](bool an) {
                if (an != m_daten.angekreuzt(s))
                    eingeben({Aenderung::Art::kasten, s, an, {}, {}});
            });
            w = k;
        } else if (n.startsWith(u"Txt"_s)) {
            // The star signs and the base number are the program's to write.
            const bool nurlesen = b.s == Txtbasiszahl || kasten(b.s) == Chhoroskop;
            auto* t = textfeldbauen(fenster, b.ort, nurlesen);
            // Typing, and text set through the accessibility bus.
            connect(t, &QLineEdit::textChanged, this, [this, s = b.s](const QString& text) {
                if (text != m_daten.text(s))
                    eingeben({Aenderung::Art::text, s, false, text, {}});
            });
            w = t;
        } else {
            w = listebauen(fenster, b.ort);
        }
        w->setObjectName(n);
        m_steuer[b.s] = w;
    }
    // The fields are named as a screen reader reads them: by their check box's caption, or the
    // caption above them.
    const std::pair<Steuer, QString> namen[]{
        {Txtvorname, u"Vorname"_s},       {Txtnachname, u"Nachname"_s},
        {Txtgeburtsort, u"Geburtsort"_s}, {Txtgeburtstag, u"Geburtstag"_s},
        {comgeschlecht, u"Geschlecht"_s}, {Comhaarfarbe, u"Haarfarbe"_s},
        {Comhaarart, u"Haarart"_s},       {Comaugenfarbe, u"Augenfarbe 1"_s},
        {Comaug2, u"Augenfarbe 2"_s},     {Comaug3, u"Augenfarbe 3"_s},
        {Txthoroeuro, u"Tierkreis"_s},    {Txthorochin, u"Chinesisch"_s},
        {Txthoroplanet, u"Planet"_s},     {Txthorohaus, u"Haus"_s},
        {Txthoroelement, u"Element"_s},   {Txtbasiszahl, u"Basiszahl"_s}};
    for (const auto& [s, n] : namen)
        zugang::benennen(m_steuer[s], n);
    // The lists are filled once they are named, as a screen reader reads them.
    for (const Steuer s : felder()) {
        auto* c = qobject_cast<QComboBox*>(m_steuer[s]);
        if (!c)
            continue;
        // Filling a list selects nothing: the field keeps what it holds.
        c->addItems(listeneintraege(s));
        c->setCurrentIndex(-1);
        connect(c, &QComboBox::editTextChanged, this, [this, s](const QString& text) {
            if (text != m_daten.text(s))
                eingeben({Aenderung::Art::text, s, false, text, {}});
        });
    }
    // Its box stands to the right of its caption.
    m_steuer[Chhaarfarbe]->setLayoutDirection(Qt::RightToLeft);
    m_steuer[Txtgeburtstag]->installEventFilter(this);

    const auto sternlabel = [&](const QString& n, const QString& text, const QRect& ort) {
        return stil::beschriftung(&fenster, n, text, ort, arial(9.75));
    };
    Lblsterntierkreis = sternlabel(u"Lblsterntierkreis"_s, u"Tierkreis"_s, cmrect(4.02, 6.77, 1.93, 0.45));
    lblsternchin = sternlabel(u"lblsternchin"_s, u"Chinesisch"_s, cmrect(6.14, 6.77, 1.72, 0.45));
    lblsternplanet = sternlabel(u"lblsternplanet"_s, u"Planet"_s, cmrect(8.26, 6.77, 1.93, 0.45));
    lblsternhaus = sternlabel(u"lblsternhaus"_s, u"Haus"_s, cmrect(10.37, 6.77, 1.93, 0.45));
    lblsternelement = sternlabel(u"lblsternelement"_s, u"Element"_s, cmrect(12.49, 6.77, 1.93, 0.45));
    lblbasiszahl =
        stil::verweis(&fenster, u"lblbasiszahl"_s, u"Basiszahl ermitteln"_s, cmrect(5.08, 8.68, 4.05, 0.45));
    lblbasiszurueck =
        stil::verweis(&fenster, u"lblbasiszurück"_s, u"zurücksetzen"_s, cmrect(11.01, 8.68, 2.35, 0.45));
    lblbasiszurueck->setAccessibleDescription(u"Lädt die gespeicherten Angaben des Spiels wieder"_s);
    persdatenlblweiter = stil::verweis(&fenster, u"persdatenlblweiter"_s, u"weiter zur Ziehung"_s,
                                       cmrect(7.62, 9.74, 3.62, 0.45));
    persdatenlblweiter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void Persdatenpanel::eingeben(const persdaten::Aenderung& aenderung) {
    m_daten.aendern(aenderung);
    anzeigen();
}

void Persdatenpanel::anzeigen() {
    // Each control is given the data's own value, so what it reports of the change is no entry.
    for (int n = 0; n < steueranzahl; ++n) {
        const auto s = Steuer(n);
        QWidget* w = m_steuer[s];
        if (auto* k = qobject_cast<QCheckBox*>(w)) {
            k->setChecked(m_daten.angekreuzt(s));
            k->setEnabled(m_daten.aktiv(s));
            continue;
        }
        const bool aktiv = m_daten.aktiv(s);
        w->setEnabled(aktiv);
        // The window-frame colour of the base number's box is black here, as every frame.
        const QColor grund = aktiv || s == Txtbasiszahl ? QColor(Qt::black) : stil::dunkelgrau;
        stil::hintergrundfarbe(w, grund);
        const QString text = m_daten.text(s);
        if (auto* t = qobject_cast<QLineEdit*>(w)) {
            // The frame is drawn from the window colour: a muted blue keeps it seen on black.
            QPalette farben = t->palette();
            farben.setColor(QPalette::Window, rahmenfarbe);
            t->setPalette(farben);
            if (t->text() != text)
                t->setText(text);
            continue;
        }
        auto* c = static_cast<QComboBox*>(w);
        stil::hintergrundfarbe(c->lineEdit(), grund);
        QPalette farben = c->palette();
        farben.setColor(QPalette::Window, rahmenfarbe);
        c->setPalette(farben);
        if (c->currentText() != text) {
            const int eintrag = c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (eintrag >= 0 && !text.isEmpty()) {
                c->setCurrentIndex(eintrag);
            } else {
                // Typed text selects no item; taking the selection away passes through an empty
                // text, which is nobody's entry.
                const QSignalBlocker sperre(c);
                c->setCurrentIndex(-1);
            }
            c->setEditText(text);
        }
    }
}

bool Persdatenpanel::gezeigt() const {
    return persdatenlblweiter->isVisibleTo(&m_fenster);
}

QMap<QString, QString> Persdatenpanel::eintraege() const {
    QMap<QString, QString> satz = m_daten.satz();
    satz.remove(name(Txtbasiszahl));
    return satz;
}

bool Persdatenpanel::geaendert() const {
    return eintraege() != m_stand;
}

void Persdatenpanel::persdatenframe(bool boolwert) {
    // Only the visibility changes; ticks and texts stay in m_daten for the next showing.
    for (QWidget* w : m_steuer)
        w->setVisible(boolwert);
    for (QWidget* w :
         std::initializer_list<QWidget*>{persdatenlblweiter, lblbasiszahl, lblbasiszurueck, lblsternchin,
                                         lblsternhaus, lblsternplanet, Lblsterntierkreis, lblsternelement})
        w->setVisible(boolwert);
}

bool Persdatenpanel::eventFilter(QObject* ziel, QEvent* ereignis) {
    // The user leaves the box by moving on to another control: not when a menu or another window
    // takes the keyboard, nor when the program greys the box, which it has just emptied.
    if (ziel == m_steuer[Txtgeburtstag] && ereignis->type() == QEvent::FocusOut &&
        m_steuer[Txtgeburtstag]->isEnabled()) {
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
        if (grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason)
            eingeben({Aenderung::Art::verlassen, Txtgeburtstag, false, {}, {}});
    }
    return QObject::eventFilter(ziel, ereignis);
}

void Persdatenpanel::oeffnen() {
    if (m_zustand.spielname != m_teilnehmeralt)
        persdatenlesen();
}

void Persdatenpanel::vergessen(const QString& spiel) {
    if (spiel == m_teilnehmeralt) {
        m_teilnehmeralt.clear();
        m_satzgelesen = false;
    }
}

bool Persdatenpanel::persdatenlesen() {
    // A name that is no game reads no keys.
    const QString& spiel = m_zustand.spielname;
    // Another game's entries never show under this game's name, not even behind the message of
    // settings that cannot be read: the panel starts empty for it. What the user enters for it
    // while the record cannot be read stays.
    if (m_teilnehmeralt != spiel) {
        m_teilnehmeralt = spiel;
        m_satzgelesen = false;
        eingeben({Aenderung::Art::satz, Challes, false, {}, {}});
        m_stand = eintraege();
    }
    spielliste::Satz satz;
    if (datenordner::spielnamegueltig(spiel)) {
        const auto gelesen = spielliste::satzlesen(m_speicher, spiel);
        if (!gelesen) {
            m_satzgelesen = false;
            return false;
        }
        satz = *gelesen;
    }
    eingeben({Aenderung::Art::satz, Challes, false, {}, satz});
    m_teilnehmeralt = spiel;
    m_satzgelesen = true;
    m_stand = eintraege();
    return true;
}

bool Persdatenpanel::basiszahlermitteln() {
    const bool ok = m_daten.basiszahlermitteln([this](const QString& feld) {
        // The boxes ticked or unticked so far are seen behind the question.
        anzeigen();
        const Meldung::Antwort antwort =
            Meldung::zeige(&m_fenster, {u"Im Feld "_s + feld +
                                            u" fehlt ein Eintrag.\rMöchten Sie die Eingabe nachholen?\r"
                                            u"Wenn Sie \"Nein\" auswählen, wird das Feld deaktiviert."_s,
                                        Meldung::Knoepfe::janeinabbrechen, Meldung::Symbol::frage,
                                        u"Fehlender Eintrag im Feld "_s + feld});
        if (antwort == Meldung::Antwort::ja)
            return Antwort::ja;
        if (antwort == Meldung::Antwort::nein)
            return Antwort::nein;
        return Antwort::abbrechen;
    });
    anzeigen();
    if (m_daten.fokus)
        m_steuer[*m_daten.fokus]->setFocus();
    if (ok)
        m_zustand.ordnungsnummern = m_daten.ordnungsnummern;
    return ok;
}

void Persdatenpanel::speichern() {
    const QString& spiel = m_zustand.spielname;
    // Settings that cannot be read are told again: this click stores nothing.
    m_speicher.erneutmelden();
    // A record the panel could not read is read before anything is stored for the game: entries
    // made without it would write over a record the user has not seen. While it still cannot be
    // read, the entries stay as they are.
    if (!m_satzgelesen) {
        if (persdatenlesen())
            Meldung::hinweis(&m_fenster,
                             u"Die gespeicherten Angaben des Spiels „%1“ ließen sich nicht lesen, als Sie es "
                             u"öffneten. Jetzt lassen sie sich lesen und werden an Stelle Ihrer Eingaben "
                             u"gezeigt.\rBitte prüfen Sie sie und klicken Sie dann noch einmal auf "
                             u"„weiter zur Ziehung“."_s.arg(spiel));
        return;
    }
    // Nothing is stored when the base number failed, and the rows of the stored data stay.
    if (!basiszahlermitteln())
        return;
    const auto ordner = datenordner::spielordner(m_zustand.datenpfad, spiel);
    if (!ordner)
        return;
    // Stored first: a failed store leaves record and rows as they were (and reports itself).
    const persdaten::Speicherausgang ausgang = persdaten::satzspeichern(m_speicher, spiel, m_daten.satz());
    using Schreiben = einstellungen::Speicher::Schreiben;
    if (ausgang.schreiben != Schreiben::gespeichert) {
        if (ausgang.schreiben != Schreiben::unlesbar)
            speichermeldung::nichtgespeichert(&m_fenster, u"Ihre Angaben wurden nicht gespeichert."_s,
                                              u"Angaben nicht gespeichert"_s, m_speicher);
        return;
    }
    m_stand = eintraege();
    // Rows made from other data are no rows of these any more.
    if (ausgang.geaendert) {
        const QString tippdatei = *ordner + u"/die12.txt"_s;
        if (!QFile::remove(tippdatei) && QFileInfo::exists(tippdatei))
            Meldung::zeige(&m_fenster,
                           {u"Die Tippreihen der bisherigen Angaben in der Datei "_s + tippdatei +
                                u" konnten nicht gelöscht werden.\rBis sie gelöscht sind, zeigt Fortolan sie "
                                u"weiter als Tippreihen dieses Spiels."_s,
                            Meldung::Knoepfe::ok, Meldung::Symbol::fehler, u"Tippreihen nicht gelöscht"_s});
    }
    emit gespeichert();
}
