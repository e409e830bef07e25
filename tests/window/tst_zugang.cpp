#include "basis/zugang.h"
#include "fensterfixture.h"
#include "kontrast.h"
#include "pruefen/frmvergleich.h"
#include "store/frmneuspiel.h"
#include "window/geb.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Element {
    QString rolle;
    QString name;
    bool operator<(const Element& e) const { return rolle != e.rolle ? rolle < e.rolle : name < e.name; }
    bool operator==(const Element&) const = default;
};
using Elemente = QList<Element>;

QString rollenname(QAccessible::Role r) {
    switch (r) {
    case QAccessible::Button:
        return u"Knopf"_s;
    case QAccessible::Link:
        return u"Verweis"_s;
    case QAccessible::CheckBox:
        return u"Kasten"_s;
    case QAccessible::ComboBox:
        return u"Liste"_s;
    default:
        return u"Rolle %1"_s.arg(int(r));
    }
}

// The action that does what a click does: press, or toggle for a check box.
QString klickaktion(QAccessibleInterface* i) {
    return i->role() == QAccessible::CheckBox ? QAccessibleActionInterface::toggleAction()
                                              : QAccessibleActionInterface::pressAction();
}

// What a screen reader offers to press: named items with the action of a click that are shown and usable.
void drueckbare(QAccessibleInterface* i, Elemente& aus) {
    if (!i || i->state().invisible)
        return;
    if (QAccessibleActionInterface* a = i->actionInterface()) {
        if (!i->state().disabled && a->actionNames().contains(klickaktion(i)))
            aus.append({rollenname(i->role()), i->text(QAccessible::Name)});
    }
    for (int k = 0; k < i->childCount(); ++k)
        drueckbare(i->child(k), aus);
}

Elemente drueckbare(QWidget* fenster) {
    Elemente e;
    drueckbare(QAccessible::queryAccessibleInterface(fenster), e);
    std::sort(e.begin(), e.end());
    return e;
}

QAccessibleInterface* finden(QAccessibleInterface* i, const QString& rolle, const QString& name) {
    if (!i || i->state().invisible)
        return nullptr;
    if (rollenname(i->role()) == rolle && i->text(QAccessible::Name) == name)
        return i;
    for (int k = 0; k < i->childCount(); ++k) {
        if (QAccessibleInterface* t = finden(i->child(k), rolle, name))
            return t;
    }
    return nullptr;
}

// Presses an item through the accessibility interface, as a screen reader does.
bool druecken(QWidget* fenster, const QString& rolle, const QString& name) {
    QAccessibleInterface* i = finden(QAccessible::queryAccessibleInterface(fenster), rolle, name);
    if (!i || !i->actionInterface())
        return false;
    i->actionInterface()->doAction(klickaktion(i));
    // A press returns to the screen reader at once; the click follows from the event loop a moment
    // later, once the answer has left.
    QTest::qWait(80);
    return true;
}

bool textsetzen(QWidget* fenster, const QString& name, const QString& text) {
    QAccessibleInterface* i = finden(QAccessible::queryAccessibleInterface(fenster), u"Rolle 42"_s, name);
    if (!i || !i->editableTextInterface())
        return false;
    i->editableTextInterface()->replaceText(0, i->textInterface()->characterCount(), text);
    return true;
}

const Element knopf(const QString& n) {
    return {u"Knopf"_s, n};
}
const Element verweis(const QString& n) {
    return {u"Verweis"_s, n};
}
const Element kasten(const QString& n) {
    return {u"Kasten"_s, n};
}

// An accessibility event as a test compares it: its kind, the object's name and the value or name told.
using Ereignis = std::tuple<QAccessible::Event, QString, QVariant>;

Ereignis ereignis(QAccessibleEvent* e) {
    QVariant wert;
    if (e->type() == QAccessible::ValueChanged)
        wert = static_cast<QAccessibleValueChangeEvent*>(e)->value();
    QString name;
    if (e->object())
        name = e->object()->objectName();
    if ((e->type() == QAccessible::NameChanged || e->type() == QAccessible::ObjectShow) &&
        e->accessibleInterface())
        wert = e->accessibleInterface()->text(QAccessible::Name);
    return {e->type(), name, wert};
}

// What the window says as notifications while it is listened to.
struct Ansagen {
    QStringList texte;
    QMetaObject::Connection verbindung;
    explicit Ansagen(start& fenster) {
        verbindung =
            QObject::connect(&fenster.melder(), &zugang::Melder::gemeldet, [this](QAccessibleEvent* e) {
                if (e->type() == QAccessible::ObjectShow && e->accessibleInterface() &&
                    e->accessibleInterface()->role() == QAccessible::Notification)
                    texte.append(e->accessibleInterface()->text(QAccessible::Name));
            });
    }
    ~Ansagen() { QObject::disconnect(verbindung); }
};

// The program's text colour.
const QColor textfarbe(128, 128, 255);

int abstand(const QColor& a, const QColor& b) {
    return qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}

// The text colour, but for the smoothing of an edge.
bool intextfarbe(const QColor& c) {
    return abstand(c, textfarbe) <= 24;
}

// A pixel in the hue of the platform's highlight, the colour a selection has: its focus frame and
// the glow inside it are drawn so. Grey and near-black pixels have no hue to speak of.
bool hervorgehoben(const QColor& c) {
    const QColor hervorhebung = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    if (c.hsvSaturation() < 64 || c.value() < 48)
        return false;
    const int d = qAbs(c.hsvHue() - hervorhebung.hsvHue());
    return qMin(d, 360 - d) <= 15;
}

// The window's pixels around a control, out to rand pixels beyond its edge, painted at a device
// pixel ratio as a screen of that ratio shows them.
QImage umgebung(QWidget* w, int rand, qreal verhaeltnis) {
    QWidget* fenster = w->window();
    const QRect r = QRect(w->mapTo(fenster, QPoint(0, 0)), w->size()).adjusted(-rand, -rand, rand, rand);
    QImage bild((QSizeF(r.size()) * verhaeltnis).toSize(), QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(Qt::transparent);
    fenster->render(&bild, QPoint(), QRegion(r));
    return bild.convertToFormat(QImage::Format_RGB32);
}

// Where the windows and panels with text fields stand.
enum Ort {
    spielpanel, // the game list
    datenpanel, // the personal data of a game whose every field is in use
    neuesspiel, // the new-game dialog
    vergleich,  // the comparison with a draw
};

// Shows the place as a user reaches it, with its window active; nullptr if it did not appear.
QWidget* hingehen(Fensterfixture& f, Ort ort, std::unique_ptr<QDialog>& dialog) {
    QApplication::setActiveWindow(f.fenster.get());
    f.klick("lblstart_klick");
    switch (ort) {
    case spielpanel:
        f.klick("lblopt_klick");
        break;
    case datenpanel:
        f.spielbeginnen(u"Anna"_s);
        f.klick("lblpersdaten_klick");
        break;
    case neuesspiel:
        dialog = std::make_unique<frmneuspiel>(f.fenster.get());
        break;
    case vergleich:
        dialog = std::make_unique<frmvergleich>(f.fenster.get());
        break;
    }
    if (!dialog)
        return f.fenster.get();
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    QApplication::setActiveWindow(dialog.get());
    return dialog.get();
}

// The named field at its place, shown and usable; nullptr if it is not.
QWidget* feldzeigen(Fensterfixture& f, Ort ort, const QString& name, std::unique_ptr<QDialog>& dialog) {
    QWidget* fenster = hingehen(f, ort, dialog);
    auto* feld = fenster ? fenster->findChild<QWidget*>(name) : nullptr;
    return feld && feld->isVisible() && feld->isEnabled() ? feld : nullptr;
}

// Answers the new-game dialog while its modal loop runs.
// Answers the new-game dialog once it is open (a press opens it a moment after it is asked for).
void dialogbeantworten(std::function<void(frmneuspiel&)> handlung) {
    auto* takt = new QTimer;
    takt->setInterval(5);
    auto runden = std::make_shared<int>(0);
    QObject::connect(takt, &QTimer::timeout, [takt, handlung, runden] {
        auto* d = qobject_cast<frmneuspiel*>(QApplication::activeModalWidget());
        if (!d && ++*runden < 2000)
            return;
        takt->stop();
        takt->deleteLater();
        if (d)
            handlung(*d);
    });
    takt->start();
}

} // namespace

Q_DECLARE_METATYPE(Elemente)

class TestZugang : public QObject {
    Q_OBJECT
private slots:
    void init() { testdatenleeren(); }

    void pressableItemsAreThoseSeen_data();
    void pressableItemsAreThoseSeen();
    void fieldsAreNamed();
    void unusableItemOffersNothing_data();
    void unusableItemOffersNothing();
    void pressReturnsBeforeItsWork_data();
    void pressReturnsBeforeItsWork();
    void nothingBehindADialog();
    void hintReadsAsADialog_data();
    void hintReadsAsADialog();
    void decorationIsNotRead();
    void panelsReadAsGroups();
    void wholeGameWithoutMouse();
    void keyboardOnly();
    void tabFollowsReadingOrder();
    void firstTabGoesIntoThePanel_data();
    void firstTabGoesIntoThePanel();
    void tabGoesRoundWithEndeLast_data();
    void tabGoesRoundWithEndeLast();
    void keyboardFollowsPanelChange_data();
    void keyboardFollowsPanelChange();
    void panelOpeningIsSaidOnce_data();
    void panelOpeningIsSaidOnce();
    void aboutPanelIsSaid();
    void newGameIsSaid();
    void deletedGameIsSaid();
    void drawingIsAnnounced();
    void drawingPhasesAreSaid();
    void drawingStaysLight();
    void rowsReadAsList();
    void hintTakesAndGivesBackTheKeyboard();
    void windowNamesTheGame();
    void textsCanBeRead_data();
    void textsCanBeRead();
    void focusMarkIsTheTextColour_data();
    void focusMarkIsTheTextColour();
    void selectedTextCanBeRead_data();
    void selectedTextCanBeRead();
    void firstTabIntoAFieldMovesNoCaret_data();
    void firstTabIntoAFieldMovesNoCaret();
};

void TestZugang::pressableItemsAreThoseSeen_data() {
    QTest::addColumn<int>("zustand");
    QTest::addColumn<Elemente>("erwartet");
    const Elemente rand{knopf(u"Ende"_s), knopf(u"über Fortolan"_s)};
    const Elemente bisspiel = rand + Elemente{knopf(u"Start"_s), knopf(u"Spiel"_s)};
    const Elemente bisdaten = bisspiel + Elemente{knopf(u"Daten"_s)};
    const Elemente bisziehung = bisdaten + Elemente{knopf(u"Ziehung"_s)};
    QTest::newRow("start") << 0 << rand + Elemente{knopf(u"Start"_s)};
    QTest::newRow("after Start") << 1 << bisspiel;
    QTest::newRow("Spiel") << 2
                           << bisspiel + Elemente{{u"Liste"_s, u"Welches Spiel soll es sein:"_s},
                                                  verweis(u"neues Spiel"_s),
                                                  verweis(u"Spiel löschen"_s),
                                                  verweis(u"Spiel beginnen"_s)};
    // The fields are greyed until their box is ticked; "Sternbildangaben verwenden" waits for a date.
    QTest::newRow("Daten") << 3
                           << bisdaten + Elemente{kasten(u"alles auswählen"_s),
                                                  kasten(u"Vorname"_s),
                                                  kasten(u"Nachname"_s),
                                                  kasten(u"Haarfarbe"_s),
                                                  kasten(u"Geburtsort"_s),
                                                  kasten(u"Augenfarbe"_s),
                                                  kasten(u"Geschlecht"_s),
                                                  kasten(u"Geburtstag"_s),
                                                  verweis(u"Basiszahl ermitteln"_s),
                                                  verweis(u"zurücksetzen"_s),
                                                  verweis(u"weiter zur Ziehung"_s)};
    QTest::newRow("Ziehung, before the run") << 4 << bisziehung + Elemente{verweis(u"Ziehung beginnen"_s)};
    QTest::newRow("Ziehung, during the run") << 5 << bisziehung + Elemente{verweis(u"Ziehung abbrechen"_s)};
    QTest::newRow("Ziehung, after the run") << 6 << bisziehung + Elemente{verweis(u"zu den Fortolan"_s)};
    // Rows without star signs: the hint took the print and PDF links away; comparing stays.
    QTest::newRow("Die Zwölf") << 7
                               << bisziehung +
                                      Elemente{knopf(u"Die Zwölf"_s), verweis(u"Mit Ziehung vergleichen"_s)};
    QTest::newRow("about panel") << 8
                                 << rand + Elemente{verweis(u"zurück"_s),
                                                    verweis(u">>Version im Internet prüfen<<"_s),
                                                    verweis(u">>Kontakt<<"_s)};
}

void TestZugang::pressableItemsAreThoseSeen() {
    QFETCH(int, zustand);
    QFETCH(Elemente, erwartet);
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"abc"_s}});
    Fensterfixture f;
    QVERIFY(f.laden());
    Elemente waehrend;
    const auto bis = [&](int z) {
        if (z >= 1)
            f.klick("lblstart_klick");
        if (z >= 2)
            f.klick("lblopt_klick");
        if (z >= 3) {
            f.klick("optlblweiter");
            f.klick("lblpersdaten_klick");
        }
        if (z >= 4) {
            f.klick("persdatenlblweiter");
            f.klick("lblziehung_klick");
        }
        if (z == 5) {
            // Read once while the run handles events.
            QTimer::singleShot(0, [&] { waehrend = drueckbare(f.fenster.get()); });
            f.klick("Lblweiterzutipps");
        }
        if (z >= 6 && z != 8)
            f.klick("Lblweiterzutipps");
        if (z == 7) {
            f.klick("Lblweiterzutipps");
            f.klick("lbltipps_klick");
        }
        if (z == 8)
            f.klick("lblimpress");
    };
    bis(zustand);
    std::sort(erwartet.begin(), erwartet.end());
    QCOMPARE(zustand == 5 ? waehrend : drueckbare(f.fenster.get()), erwartet);
}

void TestZugang::fieldsAreNamed() {
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"abc"_s}});
    Fensterfixture f;
    QVERIFY(f.laden());
    f.klick("lblstart_klick");
    f.spielbeginnen(u"Anna"_s);
    f.klick("lblpersdaten_klick");
    const QList<std::pair<const char*, QString>> felder{
        {"Txtvorname", u"Vorname"_s},       {"Txtnachname", u"Nachname"_s},
        {"Txtgeburtsort", u"Geburtsort"_s}, {"Txtgeburtstag", u"Geburtstag"_s},
        {"comgeschlecht", u"Geschlecht"_s}, {"Comhaarfarbe", u"Haarfarbe"_s},
        {"Comhaarart", u"Haarart"_s},       {"Comaugenfarbe", u"Augenfarbe 1"_s},
        {"Comaug2", u"Augenfarbe 2"_s},     {"Comaug3", u"Augenfarbe 3"_s},
        {"Txthoroeuro", u"Tierkreis"_s},    {"Txthorochin", u"Chinesisch"_s},
        {"Txthoroplanet", u"Planet"_s},     {"Txthorohaus", u"Haus"_s},
        {"Txthoroelement", u"Element"_s},   {"Txtbasiszahl", u"Basiszahl"_s}};
    for (const auto& [objekt, name] : felder) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(f.element(objekt));
        QVERIFY2(i, objekt);
        QCOMPARE(i->text(QAccessible::Name), name);
    }
    // The edit field of a drop-down list, which has the keyboard while the list has it, reads as its list.
    for (const auto& [objekt, name] : felder) {
        auto* liste = qobject_cast<QComboBox*>(f.element(objekt));
        if (!liste)
            continue;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(liste);
        QCOMPARE(i->childCount(), 1);
        QCOMPARE(i->child(0)->role(), QAccessible::EditableText);
        QCOMPARE(i->child(0)->text(QAccessible::Name), name);
    }
    f.klick("lblopt_klick");
    QAccessibleInterface* spiele = QAccessible::queryAccessibleInterface(f.element("Lstteilnehmer"));
    QCOMPARE(spiele->text(QAccessible::Name), u"Welches Spiel soll es sein:"_s);
    QCOMPARE(spiele->child(0)->text(QAccessible::Name), u"Welches Spiel soll es sein:"_s);
    // The new-game dialog says what it is, and its field what it takes.
    frmneuspiel dialog(f.fenster.get());
    QAccessibleInterface* d = QAccessible::queryAccessibleInterface(&dialog);
    QCOMPARE(d->role(), QAccessible::Dialog);
    QCOMPARE(d->text(QAccessible::Name), u"neues Spiel"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(steuerelement<QLineEdit>(dialog, "txtneuname"))
                 ->text(QAccessible::Name),
             u"Spielname"_s);
}

void TestZugang::unusableItemOffersNothing_data() {
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<bool>("versteckt");
    QTest::addColumn<bool>("weiter");
    // On the open data panel a list is greyed until its box is ticked; the game panel is hidden
    // there, and so are the path's items beyond Daten. "weiter zur Ziehung" hides the data panel.
    QTest::newRow("greyed list Haarfarbe") << QByteArray("Comhaarfarbe") << false << false;
    QTest::newRow("greyed list Augenfarbe 2") << QByteArray("Comaug2") << false << false;
    QTest::newRow("hidden game list") << QByteArray("Lstteilnehmer") << true << false;
    QTest::newRow("hidden link Spiel beginnen") << QByteArray("optlblweiter") << true << false;
    QTest::newRow("hidden menu item Die Zwölf") << QByteArray("lbltipps_klick") << true << false;
    QTest::newRow("hidden check box Vorname") << QByteArray("Chvorname") << true << true;
    QTest::newRow("hidden check box Haarfarbe") << QByteArray("Chhaarfarbe") << true << true;
}

// What a sighted user cannot use, a screen reader can neither press, open nor focus.
void TestZugang::unusableItemOffersNothing() {
    QFETCH(QByteArray, element);
    QFETCH(bool, versteckt);
    QFETCH(bool, weiter);
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"abc"_s}});
    Fensterfixture f;
    QVERIFY(f.laden());
    f.klick("lblstart_klick");
    f.spielbeginnen(u"Anna"_s);
    f.klick("lblpersdaten_klick");
    if (weiter)
        f.klick("persdatenlblweiter");
    QWidget* w = f.element(element.constData());
    QCOMPARE(w->isVisible(), !versteckt);
    QCOMPARE(w->isEnabled(), versteckt);
    int geklickt = 0;
    if (auto* k = qobject_cast<Klickbild*>(w))
        QObject::connect(k, &Klickbild::geklickt, k, [&] { ++geklickt; });
    auto* liste = qobject_cast<QComboBox*>(w);
    auto* kasten = qobject_cast<QCheckBox*>(w);
    const bool angekreuzt = kasten && kasten->isChecked();
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    QCOMPARE(i->actionInterface()->actionNames(), QStringList());
    for (const QString& aktion :
         {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::showMenuAction(),
          QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::setFocusAction()})
        i->actionInterface()->doAction(aktion);
    QCoreApplication::sendPostedEvents(w, QEvent::MetaCall);
    QCOMPARE(geklickt, 0);
    QVERIFY(!kasten || kasten->isChecked() == angekreuzt);
    QVERIFY(!liste || !liste->view()->isVisible());
    QVERIFY(!w->hasFocus());
    if (!liste || versteckt)
        return;
    // Ticked, the list is offered and opens.
    f.klick("Chhaarfarbe");
    f.klick("Chaugenfarbe");
    QVERIFY(liste->isEnabled());
    QVERIFY(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    i->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QVERIFY(liste->view()->isVisible());
    liste->hidePopup();
}

void TestZugang::pressReturnsBeforeItsWork_data() {
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<int>("zustand");
    // A paced animation, a modal dialog and the drawing's run: each would hold the screen
    // reader's call until it ended.
    QTest::newRow("Start, the line runs") << QByteArray("lblstart_klick") << 0;
    QTest::newRow("neues Spiel, the dialog") << QByteArray("optlbldatenhinzu") << 1;
    QTest::newRow("Ziehung beginnen, the run") << QByteArray("Lblweiterzutipps") << 2;
}

void TestZugang::pressReturnsBeforeItsWork() {
    QFETCH(QByteArray, element);
    QFETCH(int, zustand);
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"abc"_s}});
    Fensterfixture f;
    QVERIFY(f.laden());
    if (zustand >= 1) {
        f.klick("lblstart_klick");
        f.klick("lblopt_klick");
    }
    if (zustand >= 2) {
        f.klick("optlblweiter");
        f.klick("lblpersdaten_klick");
        f.klick("persdatenlblweiter");
        f.klick("lblziehung_klick");
    }
    auto* k = f.element<Klickbild>(element.constData());
    bool imaufruf = true;
    int waehrend = 0;
    int danach = 0;
    QObject::connect(k, &Klickbild::geklickt, k, [&] { ++(imaufruf ? waehrend : danach); });
    // A dialog that opens is left at once, whenever it opens.
    QTimer antwort;
    antwort.setInterval(10);
    QObject::connect(&antwort, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<frmneuspiel*>(QApplication::activeModalWidget()))
            d->reject();
    });
    antwort.start();
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(k);
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    imaufruf = false;
    QCOMPARE(waehrend, 0);
    // It follows once the answer has had its moment, from the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(danach, 1, 5000);
}

void TestZugang::nothingBehindADialog() {
    spielanlegen(u"Anna"_s);
    Fensterfixture f;
    QVERIFY(f.laden());
    QWidget* w = f.fenster.get();
    QVERIFY(druecken(w, u"Knopf"_s, u"Start"_s));
    QVERIFY(druecken(w, u"Knopf"_s, u"Spiel"_s));
    auto* loeschen = f.element<Klickbild>("optlbldatenweg");
    QVERIFY(loeschen->isVisible() && loeschen->isEnabled());
    // While the new-game dialog waits for its answer, the window behind it offers nothing, as it
    // takes no click; a press asked for just before the dialog opened is not done behind it.
    Elemente hinten;
    int geloescht = 0;
    QObject::connect(loeschen, &Klickbild::geklickt, loeschen, [&] { ++geloescht; });
    dialogbeantworten([&](frmneuspiel& d) {
        hinten = drueckbare(w);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(loeschen);
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press falls due while the dialog still waits.
        QTest::qWait(80);
        d.reject();
    });
    QVERIFY(druecken(w, u"Verweis"_s, u"neues Spiel"_s));
    QTest::qWait(200);
    QVERIFY(hinten.isEmpty());
    QCOMPARE(geloescht, 0);
    // Afterwards it does again.
    QVERIFY(drueckbare(w).contains(verweis(u"Spiel löschen"_s)));
    QVERIFY(druecken(w, u"Verweis"_s, u"Spiel löschen"_s));
    QCOMPARE(geloescht, 1);
}

void TestZugang::hintReadsAsADialog_data() {
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("name");
    QTest::newRow("no birthday today") << 1 << u"Hier ein Hinweis"_s;
    QTest::newRow("poor rows") << 6 << u"Hinweis für schlechte Tippreihen"_s;
}

// The hint window takes the keyboard when it appears; a screen reader then names it by its title
// and reads its text as that of a dialog.
void TestZugang::hintReadsAsADialog() {
    QFETCH(int, nummer);
    QFETCH(QString, name);
    Fensterfixture f;
    QVERIFY(f.laden());
    f.fenster->hinweiszeigen(qint16(nummer));
    QAccessibleInterface* hinweis = QAccessible::queryAccessibleInterface(f.fenster->hinweisfenster());
    QCOMPARE(hinweis->role(), QAccessible::Dialog);
    QCOMPARE(hinweis->text(QAccessible::Name), name);
}

void TestZugang::decorationIsNotRead() {
    Fensterfixture f;
    QVERIFY(f.laden());
    f.klick("lblstart_klick");
    QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(f.fenster.get());
    QStringList gelesen;
    for (int k = 0; k < fenster->childCount(); ++k)
        gelesen.append(fenster->child(k)->object()->objectName());
    // The cover and the captions of the menu items (part of their pictures' buttons) are not read.
    for (const char* name :
         {"startpicdeckel", "lblstartalt", "Lblopt_klickalt", "Lblendealt", "lblimpressalt"})
        QVERIFY2(!gelesen.contains(QString::fromUtf8(name)), name);
    QVERIFY(gelesen.contains(u"lblstart_klick"_s));
    // Ende says what it does.
    QAccessibleInterface* ende = QAccessible::queryAccessibleInterface(f.element("lblende"));
    QCOMPARE(ende->text(QAccessible::Name), u"Ende"_s);
    QCOMPARE(ende->text(QAccessible::Description), u"Schließt das Programm"_s);
    // The hint window's logo is decoration.
    f.fenster->hinweiszeigen(2);
    QAccessibleInterface* hinweis = QAccessible::queryAccessibleInterface(f.fenster->hinweisfenster());
    for (int k = 0; k < hinweis->childCount(); ++k)
        QVERIFY(hinweis->child(k)->object()->objectName() != u"lblimpress"_s);
}

// A panel's frame is a group within the window: read as a frame, a screen reader would take it
// for a window of its own.
void TestZugang::panelsReadAsGroups() {
    Fensterfixture f;
    QVERIFY(f.laden());
    // (The frame of "Die Zwölf" is the list of its rows.)
    for (const char* name : {"Frmoption", "Frmziehung", "frmimpressum"}) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(f.element(name));
        QVERIFY2(i, name);
        QCOMPARE(i->role(), QAccessible::Grouping);
    }
}

void TestZugang::wholeGameWithoutMouse() {
    Fensterfixture f;
    QVERIFY(f.laden());
    QWidget* w = f.fenster.get();
    QVERIFY(druecken(w, u"Knopf"_s, u"Start"_s));
    QVERIFY(druecken(w, u"Knopf"_s, u"Spiel"_s));
    dialogbeantworten([](frmneuspiel& d) {
        QVERIFY(textsetzen(&d, u"Spielname"_s, u"Anna"_s));
        QVERIFY(druecken(&d, u"Verweis"_s, u"übernehmen"_s));
    });
    QVERIFY(druecken(w, u"Verweis"_s, u"neues Spiel"_s));
    QVERIFY(druecken(w, u"Verweis"_s, u"Spiel beginnen"_s));
    QVERIFY(druecken(w, u"Knopf"_s, u"Daten"_s));
    QVERIFY(druecken(w, u"Kasten"_s, u"Vorname"_s));
    QVERIFY(textsetzen(w, u"Vorname"_s, u"abc"_s));
    QVERIFY(druecken(w, u"Verweis"_s, u"weiter zur Ziehung"_s));
    QVERIFY(druecken(w, u"Knopf"_s, u"Ziehung"_s));
    QVERIFY(druecken(w, u"Verweis"_s, u"Ziehung beginnen"_s));
    QVERIFY(druecken(w, u"Verweis"_s, u"zu den Fortolan"_s));
    QVERIFY(druecken(w, u"Knopf"_s, u"Die Zwölf"_s));
    QVERIFY(QFile::exists(spielordner(u"Anna"_s) + u"/die12.txt"_s));
    QCOMPARE(static_cast<QLabel*>(f.element("Lbltipp1"))->text(), u" 1, 2, 3, 4, 5, 7,"_s);
}

void TestZugang::keyboardOnly() {
    Fensterfixture f;
    QVERIFY(f.laden());
    QApplication::setActiveWindow(f.fenster.get());
    const auto ziel = [&] {
        return QApplication::focusWidget() ? QApplication::focusWidget() : f.fenster.get();
    };
    // Tab until the named control has the keyboard, then press it with Enter.
    const auto zu = [&](const char* name) {
        // The window manager gives the main window the keyboard back when a dialog or the hint
        // window closes; the offscreen platform has none.
        if (!QApplication::activeWindow())
            QApplication::setActiveWindow(f.fenster.get());
        for (int n = 0; n < 60 && QApplication::focusWidget() != f.element(name); ++n)
            QTest::keyClick(ziel(), Qt::Key_Tab);
        return QApplication::focusWidget() == f.element(name);
    };
    const auto druecke = [&](const char* name) {
        if (!zu(name))
            return false;
        QTest::keyClick(ziel(), Qt::Key_Return);
        return true;
    };
    QVERIFY(druecke("lblstart_klick"));
    QVERIFY(druecke("lblopt_klick"));
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->focusWidget())
            return;
        QTest::keyClicks(dialog->focusWidget(), u"Anna"_s);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    QVERIFY(druecke("optlbldatenhinzu"));
    QVERIFY(druecke("optlblweiter"));
    QVERIFY(druecke("lblpersdaten_klick"));
    QVERIFY(zu("Chvorname"));
    QTest::keyClick(ziel(), Qt::Key_Space);
    QVERIFY(zu("Txtvorname"));
    QTest::keyClicks(ziel(), u"abc"_s);
    QVERIFY(druecke("persdatenlblweiter"));
    QVERIFY(druecke("lblziehung_klick"));
    QVERIFY(druecke("Lblweiterzutipps"));
    // The hint took the keyboard; Esc dismisses it and gives the keyboard back.
    QVERIFY(f.fenster->hinweisfenster());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!f.fenster->hinweisfenster() || !f.fenster->hinweisfenster()->isVisible());
    QVERIFY(f.fenster->isVisible());
    QVERIFY(druecke("Lblweiterzutipps"));
    QVERIFY(druecke("lbltipps_klick"));
    QCOMPARE(static_cast<QLabel*>(f.element("Lbltipp1"))->text(), u" 1, 2, 3, 4, 5, 7,"_s);
    QVERIFY(QFile::exists(spielordner(u"Anna"_s) + u"/die12.txt"_s));
}

void TestZugang::tabFollowsReadingOrder() {
    spielanlegen(u"Anna"_s);
    Fensterfixture f;
    QVERIFY(f.laden());
    QApplication::setActiveWindow(f.fenster.get());
    f.klick("lblstart_klick");
    f.klick("lblopt_klick");
    QStringList folge;
    f.element("lblstart_klick")->setFocus();
    for (int n = 0; n < 9; ++n) {
        QWidget* w = QApplication::focusWidget();
        while (w && w->objectName().isEmpty())
            w = w->parentWidget();
        folge.append(w ? w->objectName() : QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // From the item into its panel, from top left to bottom right, then "über Fortolan", Ende last,
    // and round.
    QCOMPARE(folge, (QStringList{u"lblstart_klick"_s, u"lblopt_klick"_s, u"Lstteilnehmer"_s,
                                 u"optlbldatenhinzu"_s, u"optlbldatenweg"_s, u"optlblweiter"_s,
                                 u"lblimpress"_s, u"lblende"_s, u"lblstart_klick"_s}));
    // Shift+Tab goes back, and round.
    QCOMPARE(QApplication::focusWidget(), f.element("lblopt_klick"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.element("lblstart_klick"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.element("lblende"));
}

namespace {

// Where the window stands when its reading order is taken.
enum Lesestand {
    gestartet,     // just started, nothing clicked
    amspiel,       // the game list open
    andaten,       // the personal data open, the first name ticked
    anziehung,     // the drawing panel before a run
    ziehungfertig, // a run done: "zu den Fortolan" offered
    uebergeben,    // "zu den Fortolan" clicked: Die Zwölf shown beyond the open Ziehung
    anzwoelf,      // the rows shown
    ueberzwoelf,   // the about panel opened over the rows
    uebervorstart, // the about panel opened before Start
};

} // namespace

void TestZugang::tabGoesRoundWithEndeLast_data() {
    QTest::addColumn<int>("stand");
    QTest::addColumn<QStringList>("folge"); // from the first Tab with nothing focused, once round
    const QString start = u"lblstart_klick"_s, spiel = u"lblopt_klick"_s, daten = u"lblpersdaten_klick"_s,
                  ziehung = u"lblziehung_klick"_s, zwoelf = u"lbltipps_klick"_s, ueber = u"lblimpress"_s,
                  ende = u"lblende"_s;
    QTest::addRow("just started") << int(gestartet) << QStringList{start, ueber, ende};
    QTest::addRow("Spiel") << int(amspiel) << QStringList{start,
                                                          spiel,
                                                          u"Lstteilnehmer"_s,
                                                          u"optlbldatenhinzu"_s,
                                                          u"optlbldatenweg"_s,
                                                          u"optlblweiter"_s,
                                                          ueber,
                                                          ende};
    // Line by line from the top, along a line from the left, at the places the panel gives.
    QTest::addRow("Daten") << int(andaten)
                           << QStringList{start,
                                          spiel,
                                          daten,
                                          u"Challes"_s,
                                          u"Chvorname"_s,
                                          u"Txtvorname"_s,
                                          u"Chnachname"_s,
                                          u"Chhaarfarbe"_s,
                                          u"Chgeburtsort"_s,
                                          u"Chaugenfarbe"_s,
                                          u"Chgeschlecht"_s,
                                          u"Chgeburtstag"_s,
                                          u"Txtbasiszahl"_s,
                                          u"lblbasiszahl"_s,
                                          u"lblbasiszurück"_s,
                                          u"persdatenlblweiter"_s,
                                          ueber,
                                          ende};
    QTest::addRow("Ziehung") << int(anziehung)
                             << QStringList{start, spiel, daten, ziehung, u"Lblweiterzutipps"_s, ueber, ende};
    QTest::addRow("Ziehung, the run done")
        << int(ziehungfertig)
        << QStringList{start, spiel, daten, ziehung, u"Lblweiterzutipps"_s, ueber, ende};
    QTest::addRow("Ziehung, Die Zwölf beyond it")
        << int(uebergeben) << QStringList{start, spiel, daten, ziehung, zwoelf, ueber, ende};
    // The rows, a list, before the links.
    QTest::addRow("Die Zwölf")
        << int(anzwoelf)
        << QStringList{
               start,           spiel,         daten, ziehung, zwoelf, u"Frmtipps"_s, u"tippsvergleich"_s,
               u"tippsdruck"_s, u"tippspdf"_s, ueber, ende};
    QTest::addRow("about panel over Die Zwölf")
        << int(ueberzwoelf) << QStringList{ueber, u"Label6"_s, u"Label3"_s, u"lblimpresszurück"_s, ende};
    QTest::addRow("about panel before Start")
        << int(uebervorstart) << QStringList{ueber, u"Label6"_s, u"Label3"_s, u"lblimpresszurück"_s, ende};
}

// Tab reads the window in one order, whatever has the keyboard: the path up to the open item,
// its panel, on along the path, "über Fortolan", and Ende last, so that Enter on a Tab from
// anywhere never ends the program before the whole window was passed. From each item the first
// Tab goes to the one after it in that order: from the open item into its panel.
void TestZugang::tabGoesRoundWithEndeLast() {
    QFETCH(int, stand);
    QFETCH(QStringList, folge);
    // With star signs, so that the rows are shown with every link.
    Felder felder{{u"Txtvorname"_s, u"abc"_s}};
    if (stand >= ziehungfertig)
        felder += mitsternzeichen(u"5.2.1975"_s);
    spielanlegen(u"Anna"_s, felder);
    Fensterfixture f;
    QVERIFY(f.laden());
    QApplication::setActiveWindow(f.fenster.get());
    const auto hinweisweg = [&] {
        if (f.fenster->hinweisfenster() && f.fenster->hinweisfenster()->isVisible())
            QTest::mouseClick(steuerelement<Klickbild>(*f.fenster->hinweisfenster(), "persdatenlblweiter"),
                              Qt::LeftButton);
        QApplication::setActiveWindow(f.fenster.get());
    };
    // The window comes up with the keyboard on its first item or nowhere, never on Ende, where
    // Enter would end the program at once.
    if (stand == gestartet)
        QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget() == f.element("lblstart_klick"));
    if (stand != gestartet && stand != uebervorstart)
        f.klick("lblstart_klick");
    if (stand == amspiel)
        f.klick("lblopt_klick");
    if (stand >= andaten && stand <= ueberzwoelf) {
        f.spielbeginnen(u"Anna"_s);
        f.klick("lblpersdaten_klick");
    }
    if (stand >= anziehung && stand <= ueberzwoelf) {
        f.klick("persdatenlblweiter");
        f.klick("lblziehung_klick");
    }
    if (stand >= ziehungfertig && stand <= ueberzwoelf) {
        f.klick("Lblweiterzutipps");
        hinweisweg();
        QCOMPARE(static_cast<QLabel*>(f.element("Lblweiterzutipps"))->text(), u"zu den Fortolan"_s);
    }
    if (stand >= uebergeben && stand <= ueberzwoelf)
        f.klick("Lblweiterzutipps");
    if (stand >= anzwoelf && stand <= ueberzwoelf) {
        f.klick("lbltipps_klick");
        hinweisweg();
    }
    if (stand == ueberzwoelf || stand == uebervorstart)
        f.klick("lblimpress");

    const auto fokus = [] {
        QWidget* w = QApplication::focusWidget();
        while (w && w->objectName().isEmpty())
            w = w->parentWidget();
        return w ? w->objectName() : QString();
    };
    const auto tab = [&] {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f.fenster.get(),
                        Qt::Key_Tab);
    };
    // With nothing focused (as after clicks with the mouse) Tab begins at the start of the order.
    if (QWidget* w = QApplication::focusWidget())
        w->clearFocus();
    QStringList gesehen;
    for (qsizetype n = 0; n <= folge.size(); ++n) {
        tab();
        gesehen.append(fokus());
    }
    QCOMPARE(gesehen, folge + QStringList{folge.first()});
    // From each item of the path and the about item (from Ende round to the start).
    const QStringList punkte{u"lblstart_klick"_s,   u"lblopt_klick"_s,   u"lblpersdaten_klick"_s,
                             u"lblziehung_klick"_s, u"lbltipps_klick"_s, u"lblimpress"_s,
                             u"lblende"_s};
    for (qsizetype i = 0; i < folge.size(); ++i) {
        if (!punkte.contains(folge[i]))
            continue;
        QWidget* punkt = f.element(qPrintable(folge[i]));
        punkt->setFocus(Qt::TabFocusReason);
        tab();
        QCOMPARE(fokus(), folge[(i + 1) % folge.size()]);
    }
}

void TestZugang::firstTabGoesIntoThePanel_data() {
    QTest::addColumn<QString>("punkt");
    QTest::addColumn<QString>("erwartet"); // the first control of its panel
    QTest::newRow("Spiel") << u"lblopt_klick"_s << u"Lstteilnehmer"_s;
    QTest::newRow("Daten") << u"lblpersdaten_klick"_s << u"Challes"_s;
    QTest::newRow("Ziehung") << u"lblziehung_klick"_s << u"Lblweiterzutipps"_s;
}

// From the item just opened, Tab goes into its panel, never first to Ende, where Enter would end
// the program.
void TestZugang::firstTabGoesIntoThePanel() {
    QFETCH(QString, punkt);
    QFETCH(QString, erwartet);
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"abc"_s}});
    Fensterfixture f;
    QVERIFY(f.laden());
    QApplication::setActiveWindow(f.fenster.get());
    f.klick("lblstart_klick");
    if (punkt != u"lblopt_klick"_s) {
        f.spielbeginnen(u"Anna"_s);
        f.klick("lblpersdaten_klick");
    }
    if (punkt == u"lblziehung_klick"_s) {
        f.klick("persdatenlblweiter");
        f.klick("lblziehung_klick");
    }
    if (punkt == u"lblopt_klick"_s)
        f.klick("lblopt_klick");
    QWidget* item = f.element(punkt.toUtf8().constData());
    item->setFocus(Qt::TabFocusReason);
    QTest::keyClick(item, Qt::Key_Tab);
    QWidget* w = QApplication::focusWidget();
    while (w && w->objectName().isEmpty())
        w = w->parentWidget();
    QCOMPARE(w ? w->objectName() : QString(), erwartet);
}

namespace {

// The panel changes that hide the control that has the keyboard.
enum Wechsel {
    weiterzurziehung,  // "weiter zur Ziehung" clicked while a text field of Daten has the keyboard
    spielbeginnen,     // "Spiel beginnen" pressed with Enter
    zudenfortolan,     // "zu den Fortolan" pressed with Enter after a drawing
    spielausdaten,     // the item Spiel clicked while a text field of Daten has the keyboard
    ziehungslauf,      // "Ziehung beginnen" pressed with Enter, the hint dismissed during the run
    zurueckueberspiel, // "zurück" on the about panel opened over Spiel, pressed with Enter
    zurueckvorstart,   // "zurück" on the about panel opened before Start, pressed with Enter
    spielloeschen,     // "Spiel löschen" pressed with Enter for both games, which greys it
};

} // namespace

void TestZugang::keyboardFollowsPanelChange_data() {
    QTest::addColumn<int>("wechsel");
    QTest::addColumn<QString>("erwartet");
    // No panel is shown after these: the keyboard goes to the item the path has just revealed.
    QTest::newRow("weiter zur Ziehung, clicked from a text field")
        << int(weiterzurziehung) << u"lblziehung_klick"_s;
    QTest::newRow("Spiel beginnen, by Enter") << int(spielbeginnen) << u"lblpersdaten_klick"_s;
    QTest::newRow("zu den Fortolan, by Enter") << int(zudenfortolan) << u"lbltipps_klick"_s;
    QTest::newRow("zurück on the about panel before Start, by Enter")
        << int(zurueckvorstart) << u"lblstart_klick"_s;
    // A panel is shown: the keyboard goes to its first item.
    QTest::newRow("Spiel, clicked from a text field of Daten") << int(spielausdaten) << u"Lstteilnehmer"_s;
    QTest::newRow("Ziehung beginnen, by Enter, until the run ends")
        << int(ziehungslauf) << u"Lblweiterzutipps"_s;
    QTest::newRow("zurück on the about panel over Spiel, by Enter")
        << int(zurueckueberspiel) << u"Lstteilnehmer"_s;
    // A control greyed while it has the keyboard counts alike.
    QTest::newRow("Spiel löschen, by Enter, until no game is left")
        << int(spielloeschen) << u"Lstteilnehmer"_s;
}

// When a panel change hides the control that has the keyboard, the keyboard goes to the first
// item of the panel shown then, or else to the farthest item of the path; never back to Start,
// where a key would fold the path, nor to Ende. A control greyed counts alike; one shown or
// offered again by the same change keeps the keyboard.
void TestZugang::keyboardFollowsPanelChange() {
    QFETCH(int, wechsel);
    QFETCH(QString, erwartet);
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"abc"_s}});
    spielanlegen(u"Bert"_s);
    Fensterfixture f;
    QVERIFY(f.laden());
    QApplication::setActiveWindow(f.fenster.get());
    // The named control that has the keyboard (a drop-down list for its edit field).
    const auto fokus = [&] {
        QWidget* w = QApplication::focusWidget();
        while (w && w->objectName().isEmpty())
            w = w->parentWidget();
        return w ? w->objectName() : QString();
    };
    // Tab until the named control has the keyboard, then press it with Enter.
    const auto druecke = [&](const char* name) {
        for (int n = 0; n < 60 && fokus() != QString::fromUtf8(name); ++n)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f.fenster.get(),
                            Qt::Key_Tab);
        if (fokus() != QString::fromUtf8(name))
            return false;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return true;
    };
    // The hint window that a drawing shows is dismissed; the window system gives the main window
    // the keyboard back (the offscreen platform has none).
    const auto hinweisweg = [&] {
        QVERIFY(f.fenster->hinweisfenster());
        QTest::mouseClick(steuerelement<Klickbild>(*f.fenster->hinweisfenster(), "persdatenlblweiter"),
                          Qt::LeftButton);
        QApplication::setActiveWindow(f.fenster.get());
    };

    if (wechsel != zurueckvorstart)
        f.klick("lblstart_klick");
    switch (wechsel) {
    case zurueckueberspiel:
    case zurueckvorstart:
        if (wechsel == zurueckueberspiel)
            f.klick("lblopt_klick");
        f.klick("lblimpress");
        QVERIFY(druecke("lblimpresszurück"));
        break;
    case spielloeschen:
        f.klick("lblopt_klick");
        QVERIFY(druecke("optlbldatenweg"));
        // The next game is selected and can be deleted: the keyboard stays on the link.
        QTRY_COMPARE(fokus(), u"optlbldatenweg"_s);
        QCOMPARE(f.element<QComboBox>("Lstteilnehmer")->count(), 1);
        QVERIFY(druecke("optlbldatenweg"));
        QCOMPARE(f.element<QComboBox>("Lstteilnehmer")->count(), 0);
        QVERIFY(!f.element("optlbldatenweg")->isEnabled());
        break;
    case spielbeginnen: {
        f.klick("lblopt_klick");
        auto* liste = f.element<QComboBox>("Lstteilnehmer");
        liste->setCurrentIndex(liste->findText(u"Anna"_s));
        QVERIFY(druecke("optlblweiter"));
        break;
    }
    default:
        f.spielbeginnen(u"Anna"_s);
        f.klick("lblpersdaten_klick");
        f.klick("Txtvorname");
        QCOMPARE(fokus(), u"Txtvorname"_s);
        f.klick(wechsel == spielausdaten ? "lblopt_klick" : "persdatenlblweiter");
        if (wechsel != zudenfortolan && wechsel != ziehungslauf)
            break;
        f.klick("lblziehung_klick");
        // The hint is dismissed while the run goes on, so the main window has the keyboard at its end.
        if (wechsel == ziehungslauf)
            QTimer::singleShot(0, hinweisweg);
        QVERIFY(druecke("Lblweiterzutipps"));
        QCOMPARE(f.element<QLabel>("Lblweiterzutipps")->text(), u"zu den Fortolan"_s);
        if (wechsel == zudenfortolan) {
            hinweisweg();
            QVERIFY(druecke("Lblweiterzutipps"));
        }
    }
    QTRY_COMPARE(fokus(), erwartet);
    if (wechsel != weiterzurziehung)
        return;
    // Space presses the item revealed, which opens its panel; the path stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(f.pfad().linstat(), qint16(Menuepfad::ziehung));
    QCOMPARE(f.pfad().klicknum(), qint16(Menuepfad::ziehung));
    QVERIFY(f.element("Lblweiterzutipps")->isVisible());
}

void TestZugang::panelOpeningIsSaidOnce_data() {
    QTest::addColumn<QString>("punkt");
    QTest::addColumn<QString>("gesagt");
    QTest::newRow("Spiel")
        << u"lblopt_klick"_s
        << u"Spiel: Sie können sich mehrere Spiele anlegen. Wenn Sie wissen, dass heute ein "
           u"glücks- bringender Tage für Sie ist, tun Sie es. Vor allem, wenn Sie heute "
           u"Geburtstag haben. Welches Spiel soll es sein: Aus den 13.983.816 möglichen "
           u"Tippreihen ermittelt Fortolan Ihre zwölf Tippreihen für 6 aus 49."_s;
    QTest::newRow("Die Zwölf, with rows") << u"lbltipps_klick"_s << u"Die Zwölf: Ihre Fortolan"_s;
    QTest::newRow("Ziehung")
        << u"lblziehung_klick"_s
        << u"Ziehung: Das Ermitteln Ihrer Fortolan kann beginnen. Durch Gewichtung aller "
           u"Tippreihen anhand Ihrer persönlichen Angaben werden die ausgeschlossen, welche "
           u"keine Chance auf Gewinn haben und die favorisiert, welche Ihrer eigenen Matrix "
           u"zugeordnet werden können. Dieses Ausschließen schlechter und das Aufwerten "
           u"gewinnversprechender Tippreihen wird solange wiederholt, bis Ihre zwölf "
           u"Tippreihen ermittelt wurden."_s;
}

// A panel that opens is said once: the item's name and the texts the panel shows, not its rows
// (read through their list) nor what was shown before.
void TestZugang::panelOpeningIsSaidOnce() {
    QFETCH(QString, punkt);
    QFETCH(QString, gesagt);
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"abc"_s}});
    Fensterfixture f;
    QVERIFY(f.laden());
    f.klick("lblstart_klick");
    if (punkt != u"lblopt_klick"_s) {
        f.spielbeginnen(u"Anna"_s);
        f.klick("lblpersdaten_klick");
        f.klick("persdatenlblweiter");
    }
    if (punkt == u"lbltipps_klick"_s) {
        f.klick("lblziehung_klick");
        f.klick("Lblweiterzutipps");
        f.fenster->hinweisfenster()->close();
        f.klick("Lblweiterzutipps");
    }
    Ansagen ansagen(*f.fenster);
    f.klick(punkt.toUtf8().constData());
    QCOMPARE(ansagen.texte, QStringList{gesagt});
}

// The about panel is said as it opens, over any panel.
void TestZugang::aboutPanelIsSaid() {
    Fensterfixture f;
    QVERIFY(f.laden());
    f.klick("lblstart_klick");
    f.klick("lblopt_klick");
    Ansagen ansagen(*f.fenster);
    f.klick("lblimpress");
    QCOMPARE(ansagen.texte.size(), 1);
    QVERIFY2(ansagen.texte[0].startsWith(u"über Fortolan: "_s), qPrintable(ansagen.texte[0]));
    QVERIFY2(ansagen.texte[0].contains(u"Version von Fortolan:"_s), qPrintable(ansagen.texte[0]));
    // Nothing of the game panel it covers.
    QVERIFY(!ansagen.texte[0].contains(u"Welches Spiel soll es sein:"_s));
}

// A new game is said once it is made; a name refused says nothing but its message box.
void TestZugang::newGameIsSaid() {
    spielanlegen(u"Bert"_s);
    Fensterfixture f;
    QVERIFY(f.laden());
    f.klick("lblstart_klick");
    f.klick("lblopt_klick");
    Ansagen ansagen(*f.fenster);
    // The name taken, then given up when the dialog comes back with it.
    int runde = 0;
    QTimer antwort;
    QObject::connect(&antwort, &QTimer::timeout, [&] {
        auto* d = qobject_cast<frmneuspiel*>(QApplication::activeModalWidget());
        if (!d)
            return;
        if (runde++ == 0) {
            textsetzen(d, u"Spielname"_s, u"Bert"_s);
            druecken(d, u"Verweis"_s, u"übernehmen"_s);
        } else {
            druecken(d, u"Verweis"_s, u"abbrechen"_s);
        }
    });
    antwort.start(0);
    f.klick("optlbldatenhinzu");
    antwort.stop();
    QCOMPARE(ansagen.texte, QStringList{});
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    dialogbeantworten([](frmneuspiel& d) {
        QVERIFY(textsetzen(&d, u"Spielname"_s, u"Anna Maria"_s));
        QVERIFY(druecken(&d, u"Verweis"_s, u"übernehmen"_s));
    });
    f.klick("optlbldatenhinzu");
    QCOMPARE(ansagen.texte, QStringList{u"Spiel „Anna Maria“ angelegt"_s});
}

// Deleting a game and bringing it back are said, as the list changes without a word on screen.
void TestZugang::deletedGameIsSaid() {
    spielanlegen(u"Anna"_s);
    spielanlegen(u"Bert"_s);
    Fensterfixture f;
    QVERIFY(f.laden());
    f.klick("lblstart_klick");
    f.klick("lblopt_klick");
    Ansagen ansagen(*f.fenster);
    f.klick("optlbldatenweg");
    QCOMPARE(ansagen.texte, QStringList{u"Spiel „Anna“ gelöscht"_s});
    f.klick("optlblwiederher");
    QCOMPARE(ansagen.texte, (QStringList{u"Spiel „Anna“ gelöscht"_s, u"Spiel „Anna“ wiederhergestellt"_s}));
}

// The rows of "Die Zwölf" are one read-only list, each row an item; after a comparison each
// names its hits and prize class. Tab reaches the list right after the item, before the links,
// and the arrow keys go from row to row, each told as it gets the keyboard.
void TestZugang::rowsReadAsList() {
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"abc"_s}});
    Fensterfixture f;
    QVERIFY(f.laden());
    QApplication::setActiveWindow(f.fenster.get());
    f.bisziehung(u"Anna"_s);
    f.klick("Lblweiterzutipps");
    f.fenster->hinweisfenster()->close();
    f.klick("Lblweiterzutipps");
    f.klick("lbltipps_klick");
    if (f.fenster->hinweisfenster())
        f.fenster->hinweisfenster()->close();
    QApplication::setActiveWindow(f.fenster.get());
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(f.element("Frmtipps"));
    QCOMPARE(liste->role(), QAccessible::List);
    QVERIFY(liste->state().readOnly);
    QCOMPARE(liste->childCount(), 12);
    QStringList namen;
    for (int n = 0; n < liste->childCount(); ++n) {
        QCOMPARE(liste->child(n)->role(), QAccessible::ListItem);
        QVERIFY(liste->child(n)->state().readOnly);
        namen.append(liste->child(n)->text(QAccessible::Name));
    }
    QCOMPARE(namen.first(), u"Reihe 1: 1, 2, 3, 4, 5, 7"_s);
    QCOMPARE(namen[9], u"Reihe 10: 1, 2, 3, 4, 5, 6"_s);
    QCOMPARE(namen.last(), u"Reihe 12: 1, 2, 3, 4, 11, 28"_s);

    // Tab from the item: the list, then the links.
    f.element("lbltipps_klick")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.element("Frmtipps"));
    QVERIFY(liste->child(0)->state().focused);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(liste->child(1)->state().focused);
    QVERIFY(!liste->child(0)->state().focused);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QVERIFY(liste->child(11)->state().focused);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.element("tippsvergleich"));

    // The comparison of tst_vergleichsfenster's draw: 1 2 3 4 5 7, Superzahl 7, ticket ending in 7.
    const pruefung::Ziehung ziehung({1, 2, 3, 4, 5, 7}, 7);
    QTest::mouseClick(f.element("tippsvergleich"), Qt::LeftButton);
    auto* vergleich = f.fenster->findChild<frmvergleich*>();
    QVERIFY(vergleich);
    emit vergleich->verglichen(ziehung, 7);
    QCOMPARE(liste->child(0)->text(QAccessible::Name),
             u"Reihe 1: 1, 2, 3, 4, 5, 7 – 6 Treffer + Superzahl, Gewinnklasse 1"_s);
    QCOMPARE(liste->child(10)->text(QAccessible::Name),
             u"Reihe 11: 1, 2, 3, 4, 5, 26 – 5 Treffer + Superzahl, Gewinnklasse 3"_s);
}

void TestZugang::drawingIsAnnounced() {
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"abc"_s}});
    Fensterfixture f;
    QVERIFY(f.laden());
    f.bisziehung(u"Anna"_s);
    // Every event the window tells a screen reader during the run.
    QList<Ereignis> liste;
    const auto verbindung = QObject::connect(&f.fenster->melder(), &zugang::Melder::gemeldet,
                                             [&](QAccessibleEvent* e) { liste.append(ereignis(e)); });
    Ansagen ansagen(*f.fenster);
    f.klick("Lblweiterzutipps");
    QObject::disconnect(verbindung);
    QStringList texte;
    QList<int> prozente;
    for (const auto& [art, objekt, wert] : liste) {
        if (art == QAccessible::NameChanged && objekt == u"statusinf"_s)
            texte.append(wert.toString());
        if (art == QAccessible::ValueChanged && objekt == u"statusobergroß"_s)
            prozente.append(wert.toInt());
    }
    // The phases, the first tip and the recorded rows are told as they come, each once.
    QVERIFY(texte.contains(u"Analyse für das  Haus präzisieren..."_s));
    QVERIFY(texte.contains(u"Gezogen wird Tipp Nr: 1 mit der Ordnungsnummer 2"_s));
    // Row 10 (ordinal 1) is met first; its announcement names tip 2 and the ordinal of row 11.
    QVERIFY(texte.contains(u"Gezogen wird Tipp Nr: 2 mit der Ordnungsnummer 21"_s));
    QCOMPARE(QSet<QString>(texte.begin(), texte.end()).size(), texte.size());
    // The overall progress as a progress bar's value, up to 91 per cent.
    QCOMPARE(prozente.first(), 0);
    QCOMPARE(prozente.last(), 91);
    QVERIFY(std::is_sorted(prozente.begin(), prozente.end()));
    QAccessibleInterface* balken = QAccessible::queryAccessibleInterface(f.element("statusobergroß"));
    QCOMPARE(balken->role(), QAccessible::ProgressBar);
    QCOMPARE(balken->text(QAccessible::Name), u"Status der Gesamtziehung"_s);
    QCOMPARE(balken->valueInterface()->currentValue().toInt(), 91);
    QCOMPARE(QAccessible::queryAccessibleInterface(f.element("statusinf"))->role(), QAccessible::StatusBar);
    // The completion is said once, as its text stands, and last.
    const QString abschluss =
        u"Das Ermitteln Ihrer zwölf Glücksreihen ist abgeschlossen. Klicken Sie auf \"zu den "
        u"Fortolan\". Mit der dann erscheinenden Schaltfläche \"Die Zwölf\" können Sie sich "
        u"Ihre Tippreihen anzeigen anlassen."_s;
    QCOMPARE(ansagen.texte.count(abschluss), 1);
    QCOMPARE(ansagen.texte.last(), abschluss);
}

// A screen reader speaks a status line's change only where the keyboard is, so the drawing says
// each phase as a notification as it begins, and the start of the walk; the rows the walk meets
// within a second are not said one by one. Then the completion.
void TestZugang::drawingPhasesAreSaid() {
    spielanlegen(u"Anna"_s, Felder{{u"Txtvorname"_s, u"abc"_s}} + mitsternzeichen(u"5.2.1975"_s));
    Fensterfixture f;
    QVERIFY(f.laden());
    f.bisziehung(u"Anna"_s);
    Ansagen ansagen(*f.fenster);
    f.klick("Lblweiterzutipps");
    QCOMPARE(ansagen.texte.size(), 6);
    QCOMPARE(ansagen.texte.mid(0, 4),
             (QStringList{u"Zahlen für das Tierkreiszeichen Wassermann analysieren..."_s,
                          u"Analyse für das Elfte Haus präzisieren..."_s,
                          u"Einbeziehung des Element Luft in die Bewertung..."_s,
                          u"Abgleich der Tippreihen zum Planeten Uranus ..."_s}));
    QVERIFY2(ansagen.texte[4].startsWith(u"Gezogen wird Tipp Nr: 1 mit der Ordnungsnummer "_s),
             qPrintable(ansagen.texte[4]));
    QVERIFY(ansagen.texte[5].startsWith(u"Das Ermitteln Ihrer zwölf Glücksreihen ist abgeschlossen."_s));
}

// The drawing stays light for a screen reader: the progress is told at most once a second (by the
// clock) but at once when a phase begins and when the run ends, and each phase text once. (That
// the balls and bars raise nothing at all shows on the real bus: tools/bedienung-atspi.py.)
void TestZugang::drawingStaysLight() {
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"abc"_s}});
    Fensterfixture f;
    QVERIFY(f.laden());
    f.bisziehung(u"Anna"_s);
    QList<std::pair<Ereignis, double>> liste;
    const auto verbindung =
        QObject::connect(&f.fenster->melder(), &zugang::Melder::gemeldet, [&](QAccessibleEvent* e) {
            liste.append({ereignis(e), f.uhr.jetzt});
        });
    f.klick("Lblweiterzutipps");
    QObject::disconnect(verbindung);
    double letzterwert = -1e9;
    bool neuephase = false;
    int werte = 0;
    int phasen = 0;
    QString letztertext;
    for (const auto& [e, zeit] : liste) {
        const auto& [art, objekt, wert] = e;
        if (objekt == u"statusinf"_s && art == QAccessible::NameChanged) {
            QVERIFY(wert.toString() != letztertext);
            letztertext = wert.toString();
            neuephase = true;
            ++phasen;
        }
        if (art == QAccessible::ValueChanged && objekt == u"statusobergroß"_s) {
            ++werte;
            if (!neuephase && werte > 1 && wert.toInt() != 91)
                QVERIFY2(zeit - letzterwert >= 1.0,
                         qPrintable(u"%1 %% after %2 s"_s.arg(wert.toInt()).arg(zeit - letzterwert)));
            letzterwert = zeit;
            neuephase = false;
        }
    }
    // Three phases of abc, then the first tip and the rows as they are met: twelve texts and more.
    QVERIFY2(phasen >= 12, qPrintable(QString::number(phasen)));
    // Some 40 s of drawing: a few dozen values, not one a step (91 before).
    QVERIFY2(werte >= 5 && werte <= 60, qPrintable(QString::number(werte)));
}

void TestZugang::hintTakesAndGivesBackTheKeyboard() {
    Fensterfixture f;
    QVERIFY(f.laden());
    QApplication::setActiveWindow(f.fenster.get());
    f.element("lblende")->setFocus();
    f.fenster->hinweiszeigen(1);
    QPointer<geb> hinweis = f.fenster->hinweisfenster();
    QTRY_COMPARE(QApplication::focusWidget(), steuerelement<Klickbild>(*hinweis, "persdatenlblweiter"));
    // Esc while the hint has the keyboard dismisses the hint only.
    QTest::keyClick(steuerelement<Klickbild>(*hinweis, "persdatenlblweiter"), Qt::Key_Escape);
    QVERIFY(!hinweis || !hinweis->isVisible());
    QVERIFY(f.fenster->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), f.element("lblende"));
}

void TestZugang::windowNamesTheGame() {
    spielanlegen(u"Anna"_s);
    Fensterfixture f;
    QVERIFY(f.laden());
    QCOMPARE(f.fenster->windowTitle(), u"Fortolan"_s);
    f.klick("lblstart_klick");
    f.spielbeginnen(u"Anna"_s);
    QCOMPARE(f.fenster->windowTitle(), u"Fortolan – Anna"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(f.fenster.get())->text(QAccessible::Name),
             u"Fortolan – Anna"_s);
}

void TestZugang::textsCanBeRead_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("grund"); // what the text stands on
    const QColor schwarz(0, 0, 0);
    const QColor balken(0, 0, 192);
    QTest::newRow("about link Label6") << u"Label6"_s << schwarz;
    QTest::newRow("about link Label3") << u"Label3"_s << schwarz;
    QTest::newRow("percentage on its bar") << u"statusobergroß"_s << balken;
    QTest::newRow("phase text") << u"statusinf"_s << schwarz;
    QTest::newRow("a link") << u"persdatenlblweiter"_s << schwarz;
    QTest::newRow("a check box") << u"Chvorname"_s << schwarz;
    QTest::newRow("the game list") << u"Lstteilnehmer"_s << schwarz;
    QTest::newRow("a row") << u"Lbltipp1"_s << schwarz;
}

void TestZugang::textsCanBeRead() {
    QFETCH(QString, name);
    QFETCH(QColor, grund);
    Fensterfixture f;
    QVERIFY(f.laden());
    QWidget* w = f.fenster->steuerelement(name);
    QVERIFY(w);
    const QColor text = w->palette().color(QPalette::Active, QPalette::WindowText);
    QVERIFY2(kontrast(text, grund) >= 4.5,
             qPrintable(u"%1: %2"_s.arg(text.name()).arg(kontrast(text, grund))));
}

void TestZugang::focusMarkIsTheTextColour_data() {
    QTest::addColumn<int>("ort");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("rand"); // the field's own frame without the keyboard
    QTest::addColumn<qreal>("verhaeltnis");
    // The fields' own frames without the keyboard, as the windows have always shown them: the
    // data panel's a muted blue that is seen on black, the game list's in the text colour, the
    // dialogs' grey.
    const QColor gedaempft(50, 64, 107);
    const QColor grau(171, 171, 171);
    const std::tuple<Ort, const char*, QColor> felder[]{{spielpanel, "Lstteilnehmer", textfarbe},
                                                        {datenpanel, "Txtvorname", gedaempft},
                                                        {datenpanel, "Txtnachname", gedaempft},
                                                        {datenpanel, "Txtgeburtsort", gedaempft},
                                                        {datenpanel, "Comhaarfarbe", gedaempft},
                                                        {datenpanel, "Comhaarart", gedaempft},
                                                        {datenpanel, "Comaugenfarbe", gedaempft},
                                                        {datenpanel, "Comaug2", gedaempft},
                                                        {datenpanel, "Comaug3", gedaempft},
                                                        {datenpanel, "comgeschlecht", gedaempft},
                                                        {datenpanel, "Txtgeburtstag", gedaempft},
                                                        {datenpanel, "Txthoroeuro", gedaempft},
                                                        {datenpanel, "Txthorochin", gedaempft},
                                                        {datenpanel, "Txthoroplanet", gedaempft},
                                                        {datenpanel, "Txthorohaus", gedaempft},
                                                        {datenpanel, "Txthoroelement", gedaempft},
                                                        {datenpanel, "Txtbasiszahl", gedaempft},
                                                        {neuesspiel, "txtneuname", grau},
                                                        {vergleich, "txtzahl1", grau},
                                                        {vergleich, "txtzahl6", grau},
                                                        {vergleich, "txtsuperzahl", grau},
                                                        {vergleich, "txtendziffer", grau}};
    for (const qreal verhaeltnis : {1.0, 2.0}) {
        for (const auto& [ort, name, rand] : felder)
            QTest::addRow("%s at %g", name, verhaeltnis)
                << int(ort) << QString::fromUtf8(name) << rand << verhaeltnis;
    }
}

// A text field or drop-down list that has the keyboard shows it with a thin frame in the text
// colour, never in the platform's highlight; without the keyboard it looks as it always did.
void TestZugang::focusMarkIsTheTextColour() {
    QFETCH(int, ort);
    QFETCH(QString, name);
    QFETCH(QColor, rand);
    QFETCH(qreal, verhaeltnis);
    Felder felder{
        {u"Txtvorname"_s, u"Anna"_s},    {u"Txtnachname"_s, u"Berg"_s},  {u"Txtgeburtsort"_s, u"Kiel"_s},
        {u"Comhaarfarbe"_s, u"blond"_s}, {u"Comhaarart"_s, u"lockig"_s}, {u"Comaugenfarbe"_s, u"blau"_s},
        {u"Comaug2"_s, u"grün"_s},       {u"Comaug3"_s, u"grau"_s},      {u"comgeschlecht"_s, u"weiblich"_s}};
    felder += mitsternzeichen(u"05.02.1975"_s);
    spielanlegen(u"Anna"_s, felder);
    Fensterfixture f;
    QVERIFY(f.laden());
    std::unique_ptr<QDialog> dialog;
    QWidget* feld = feldzeigen(f, Ort(ort), name, dialog);
    QVERIFY(feld);

    // Real key presses, as a user moves through the window.
    const auto hatdietastatur = [&] {
        QWidget* w = QApplication::focusWidget();
        return w && (w == feld || feld->isAncestorOf(w));
    };
    const auto tab = [&] {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : feld->window(),
                        Qt::Key_Tab);
    };
    if (hatdietastatur())
        tab();
    QVERIFY(!hatdietastatur());
    constexpr int aussen = 3;
    const QImage ohne = umgebung(feld, aussen, verhaeltnis);
    for (int n = 0; n < 80 && !hatdietastatur(); ++n)
        tab();
    QVERIFY(hatdietastatur());
    const QImage mit = umgebung(feld, aussen, verhaeltnis);
    tab();
    QVERIFY(!hatdietastatur());
    const QImage danach = umgebung(feld, aussen, verhaeltnis);

    // In device pixels: the field's edge, and the seam where a mark may stand, from outside the
    // field to two pixels inside its edge (the text and its selection lie further in).
    const auto px = [&](qreal logisch) { return qRound(logisch * verhaeltnis); };
    const QRect ganz(QPoint(0, 0), ohne.size());
    const QRect kante = ganz.adjusted(px(aussen), px(aussen), -px(aussen), -px(aussen));
    const QRect innen = ganz.adjusted(px(aussen + 2), px(aussen + 2), -px(aussen + 2), -px(aussen + 2));
    const auto wo = [](int x, int y, const QColor& c) {
        return u"pixel %1, %2 is %3"_s.arg(x).arg(y).arg(c.name());
    };
    const auto neu = [&](int x, int y) {
        return intextfarbe(mit.pixelColor(x, y)) && !intextfarbe(ohne.pixelColor(x, y));
    };
    int neuoben = 0, neuunten = 0, neulinks = 0, neurechts = 0;
    for (int x = kante.left(); x <= kante.right(); ++x) {
        bool oben = false, unten = false;
        for (int y = 0; y < innen.top(); ++y) {
            oben = oben || neu(x, y);
            unten = unten || neu(x, ganz.bottom() - y);
        }
        neuoben += oben;
        neuunten += unten;
    }
    for (int y = kante.top(); y <= kante.bottom(); ++y) {
        bool links = false, rechts = false;
        for (int x = 0; x < innen.left(); ++x) {
            links = links || neu(x, y);
            rechts = rechts || neu(ganz.right() - x, y);
        }
        neulinks += links;
        neurechts += rechts;
    }
    // With the keyboard: a frame in the text colour on all four sides, dotted or drawn through.
    const auto genug = [](int anzahl, int laenge) { return anzahl * 5 >= laenge * 2; };
    QVERIFY2(
        genug(neuoben, kante.width()) && genug(neuunten, kante.width()) && genug(neulinks, kante.height()) &&
            genug(neurechts, kante.height()),
        qPrintable(u"new text-colour pixels: top %1, bottom %2 of %3, left %4, right %5 of %6"_s.arg(neuoben)
                       .arg(neuunten)
                       .arg(kante.width())
                       .arg(neulinks)
                       .arg(neurechts)
                       .arg(kante.height())));
    for (int y = 0; y < ganz.height(); ++y) {
        for (int x = 0; x < ganz.width(); ++x) {
            if (innen.contains(x, y))
                continue;
            // Nothing the keyboard adds in the platform's highlight, and nothing left when it goes on
            // (the next control may show its own mark beside).
            const QColor c = mit.pixelColor(x, y);
            if (c == ohne.pixelColor(x, y))
                continue;
            QVERIFY2(!hervorgehoben(c), qPrintable(wo(x, y, c)));
            QVERIFY2(danach.pixelColor(x, y) == ohne.pixelColor(x, y),
                     qPrintable(wo(x, y, danach.pixelColor(x, y))));
        }
    }
    // Without the keyboard: the field's own frame where no later control lies over it (drop-down
    // lists stand edge to edge), its rounded corners aside, and its ground black (the
    // window-text colour).
    QRegion frei(feld->rect());
    const QObjectList geschwister = feld->parentWidget()->children();
    for (qsizetype k = geschwister.indexOf(feld) + 1; k < geschwister.size(); ++k) {
        if (auto* w = qobject_cast<QWidget*>(geschwister[k]); w && w->isVisible())
            frei -= w->geometry().translated(-feld->pos());
    }
    const auto eigen = [&](int x, int y) {
        return frei.contains(QPoint(int(x / verhaeltnis) - aussen, int(y / verhaeltnis) - aussen));
    };
    const int ecke = px(3);
    for (int x = kante.left() + ecke; x <= kante.right() - ecke; ++x) {
        for (const int y : {kante.top(), kante.bottom()})
            QVERIFY2(!eigen(x, y) || abstand(ohne.pixelColor(x, y), rand) <= 8,
                     qPrintable(wo(x, y, ohne.pixelColor(x, y))));
    }
    for (int y = kante.top() + ecke; y <= kante.bottom() - ecke; ++y) {
        for (const int x : {kante.left(), kante.right()})
            QVERIFY2(!eigen(x, y) || abstand(ohne.pixelColor(x, y), rand) <= 8,
                     qPrintable(wo(x, y, ohne.pixelColor(x, y))));
    }
    QHash<QRgb, int> anzahl;
    for (int y = innen.top() + px(1); y < innen.bottom() - px(1); ++y)
        for (int x = innen.left() + px(1); x < innen.right() - px(1); ++x)
            ++anzahl[ohne.pixel(x, y)];
    const auto meiste = std::max_element(anzahl.cbegin(), anzahl.cend());
    QCOMPARE(QColor::fromRgb(meiste.key()), QColor(0, 0, 0));
}

void TestZugang::firstTabIntoAFieldMovesNoCaret_data() {
    QTest::addColumn<int>("ort");
    QTest::addColumn<QByteArray>("kasten"); // the box that makes the field usable
    QTest::addColumn<QString>("name");
    QTest::addRow("Vorname") << int(datenpanel) << QByteArray("Chvorname") << u"Txtvorname"_s;
    QTest::addRow("Geburtstag") << int(datenpanel) << QByteArray("Chgeburtstag") << u"Txtgeburtstag"_s;
}

// Qt tells a field's caret the first time it moves, and Tab moves it as it selects the field's text.
// Told just before the field's focus, it makes a screen reader (Orca) take the field as read and say
// nothing of it: the keyboard's first coming to an empty field moves no caret.
void TestZugang::firstTabIntoAFieldMovesNoCaret() {
    QFETCH(int, ort);
    QFETCH(QByteArray, kasten);
    QFETCH(QString, name);
    spielanlegen(u"Anna"_s);
    Fensterfixture f;
    QVERIFY(f.laden());
    std::unique_ptr<QDialog> dialog;
    QWidget* fenster = hingehen(f, Ort(ort), dialog);
    QVERIFY(fenster);
    f.element(kasten.constData())->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.element(kasten.constData()), Qt::Key_Space);
    auto* feld = fenster->findChild<QLineEdit*>(name);
    QVERIFY(feld && feld->isVisible() && feld->isEnabled());
    QVERIFY(feld->text().isEmpty());
    QSignalSpy caret(feld, &QLineEdit::cursorPositionChanged);
    for (int n = 0; n < 60 && QApplication::focusWidget() != feld; ++n) {
        caret.clear();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : fenster, Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), feld);
    QCOMPARE(caret.count(), 0);
}

FORTOLAN_TEST_MAIN(TestZugang)
void TestZugang::selectedTextCanBeRead_data() {
    QTest::addColumn<int>("ort");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("verhaeltnis");
    const std::pair<Ort, const char*> felder[]{{spielpanel, "Lstteilnehmer"}, {datenpanel, "Txtvorname"},
                                               {datenpanel, "Comhaarfarbe"},  {datenpanel, "Txthoroeuro"},
                                               {neuesspiel, "txtneuname"},    {vergleich, "txtzahl1"}};
    for (const qreal verhaeltnis : {1.0, 2.0}) {
        for (const auto& [ort, name] : felder)
            QTest::addRow("%s at %g", name, verhaeltnis)
                << int(ort) << QString::fromUtf8(name) << verhaeltnis;
    }
}

// Text selected in a field by the keyboard stays readable against the selection's ground: 4.5:1
// at least, as every enabled control's text.
void TestZugang::selectedTextCanBeRead() {
    QFETCH(int, ort);
    QFETCH(QString, name);
    QFETCH(qreal, verhaeltnis);
    Felder felder{{u"Txtvorname"_s, u"Annabell"_s}, {u"Comhaarfarbe"_s, u"dunkelblond"_s}};
    felder += mitsternzeichen(u"05.02.1975"_s);
    spielanlegen(u"Anna"_s, felder);
    Fensterfixture f;
    QVERIFY(f.laden());
    std::unique_ptr<QDialog> dialog;
    QWidget* feld = feldzeigen(f, Ort(ort), name, dialog);
    QVERIFY(feld);
    auto* zeile = qobject_cast<QLineEdit*>(feld);
    if (auto* liste = qobject_cast<QComboBox*>(feld))
        zeile = liste->lineEdit();
    QVERIFY(zeile);
    zeile->setFocus(Qt::TabFocusReason);
    if (zeile->text().isEmpty())
        QTest::keyClicks(zeile, ort == vergleich ? u"49"_s : u"Wochenende"_s);
    QVERIFY(!zeile->text().isEmpty());
    // Nothing selected and no cursor to start from.
    QTest::keyClick(zeile, Qt::Key_End);
    zeile->clearFocus();
    QVERIFY(!zeile->hasSelectedText());
    const QImage ohne = umgebung(zeile, 0, verhaeltnis);
    zeile->setFocus(Qt::TabFocusReason);
    QTest::keyClick(zeile, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(zeile->selectedText(), zeile->text());
    const QImage mit = umgebung(zeile, 0, verhaeltnis);

    // Inside the field's edge: where the picture changed is the selection, its commonest colour
    // the selection's ground; where letters stood before, the ink on it.
    const int rand = qRound(3 * verhaeltnis);
    const QRect innen = QRect(QPoint(0, 0), ohne.size()).adjusted(rand, rand, -rand, -rand);
    QHash<QRgb, int> vorher, auswahl;
    for (int y = innen.top(); y <= innen.bottom(); ++y) {
        for (int x = innen.left(); x <= innen.right(); ++x) {
            ++vorher[ohne.pixel(x, y)];
            if (mit.pixel(x, y) != ohne.pixel(x, y))
                ++auswahl[mit.pixel(x, y)];
        }
    }
    const auto haeufigste = [](const QHash<QRgb, int>& anzahl) {
        QRgb beste = 0;
        for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
            if (it.value() > anzahl.value(beste, -1))
                beste = it.key();
        return QColor(beste);
    };
    QVERIFY2(auswahl.size() > 1, "nothing shows the selection");
    const QColor feldgrund = haeufigste(vorher);
    const QColor grund = haeufigste(auswahl);
    QVERIFY2(grund != feldgrund, qPrintable(grund.name()));
    QColor tinte = grund;
    for (int y = innen.top(); y <= innen.bottom(); ++y) {
        for (int x = innen.left(); x <= innen.right(); ++x) {
            const QColor c = mit.pixelColor(x, y);
            if (ohne.pixelColor(x, y) != feldgrund && c != ohne.pixelColor(x, y) &&
                kontrast(c, grund) > kontrast(tinte, grund))
                tinte = c;
        }
    }
    QVERIFY2(kontrast(tinte, grund) >= 4.5,
             qPrintable(
                 u"%1 on %2: %3:1"_s.arg(tinte.name(), grund.name()).arg(kontrast(tinte, grund), 0, 'f', 1)));
}

#include "tst_zugang.moc"
