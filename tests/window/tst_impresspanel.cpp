/*
 * Checks the about panel, which takes the place of whatever the main window shows and gives it
 * back on "zurück" without moving the path state linstat and klicknum. Impressfixture clicks its
 * way to a chosen Zustand, Durchgang records the visible controls before, during and after the
 * panel is open, and Ablauf slips clicks into a running drawing through the event queue. The
 * remaining tests cover ending the program from the panel, texts taken from the settings, and the
 * outside links, whose targets are caught before they reach the desktop.
 */
#include "drawing/ziehungpanel.h"
#include "fensterfixture.h"
#include "store/spielliste.h"
#include "store/spielpanel.h"
#include "tippreihen/tippdatei.h"
#include "window/geb.h"
#include "window/impresspanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// Where the user stands when clicking the about item.
enum Zustand {
    // The order matters: hinbringen compares these values with >= and <=, so a new state has to be
    // put in at its place along the path. The numbers beside each name are linstat and klicknum.
    nachstart,       // 11, nothing clicked yet
    nachstartklick,  // 1, klicknum 0: Start clicked
    spielpanel,      // 1, klicknum 1: the game list open
    spielbegonnen,   // 2, klicknum 1: after "Spiel beginnen"
    datenpanel,      // 2, klicknum 2: the personal data open
    zurziehung,      // 3, klicknum 2: after "weiter zur Ziehung"
    ziehungpanel,    // 3, klicknum 3: the drawing panel, no drawing running
    ziehunglaeuft,   // 3, klicknum 3: a drawing running
    tippsvorhanden,  // 4, klicknum 3: the drawing panel found rows and moved on
    zwoelfpanel,     // 4, klicknum 4: the tip rows shown
    zwoelfohnesterne // 4, klicknum 4: rows made without star signs, print link hidden
};

// Each point of the path consists of two controls that come and go together. The table below joins
// these lists with + to build the set a state is expected to hide.
const QStringList startpunkt{u"lblstart_klick"_s, u"lblstartalt"_s};
const QStringList spielpunkt{u"lblopt_klick"_s, u"Lblopt_klickalt"_s};
const QStringList datenpunkt{u"lblpersdaten_klick"_s, u"Lblpersdaten_klickalt"_s};
const QStringList ziehungpunkt{u"lblziehung_klick"_s, u"lblziehung_klickalt"_s};
const QStringList zwoelfpunkt{u"lbltipps_klick"_s, u"Lbltipps_klickalt"_s};
const QStringList spielliste_{u"optlbl0"_s,  u"optlbldatenhinzu"_s, u"optlbldatenweg"_s, u"Lstteilnehmer"_s,
                              u"lblgruss"_s, u"optlblweiter"_s,     u"Frmoption"_s};
const QStringList persdatenliste{
    u"Txthoroelement"_s, u"Txtbasiszahl"_s,       u"Txthorohaus"_s,    u"Txthorochin"_s,
    u"Txthoroeuro"_s,    u"Chhoroskop"_s,         u"Chgeschlecht"_s,   u"Chgeburtstag"_s,
    u"Txtgeburtstag"_s,  u"comgeschlecht"_s,      u"Chhaarfarbe"_s,    u"Comhaarfarbe"_s,
    u"Comhaarart"_s,     u"Chaugenfarbe"_s,       u"Comaugenfarbe"_s,  u"Comaug2"_s,
    u"Comaug3"_s,        u"Txthoroplanet"_s,      u"Chgeburtsort"_s,   u"Txtgeburtsort"_s,
    u"Chvorname"_s,      u"Txtvorname"_s,         u"Chnachname"_s,     u"Txtnachname"_s,
    u"Challes"_s,        u"persdatenlblweiter"_s, u"lblbasiszahl"_s,   u"lblbasiszurück"_s,
    u"lblsternchin"_s,   u"lblsternhaus"_s,       u"lblsternplanet"_s, u"Lblsterntierkreis"_s,
    u"lblsternelement"_s};
const QStringList tipps{u"tippslabel"_s, u"tippsdruck"_s, u"tippspdf"_s, u"tippsvergleich"_s, u"Frmtipps"_s};
const QStringList impresspanel{u"lblimpresszurück"_s, u"frmimpressum"_s};

// Twelve rows in the 18-character form.
const std::array<QString, 12> zwoelfreihen{
    u" 1, 2, 3, 4, 5, 6,"_s, u" 7,14,21,28,35,42,"_s, u" 3,17,22,30,41,49,"_s, u"10,11,12,13,14,15,"_s,
    u" 2, 9,16,23,30,37,"_s, u" 5,15,25,35,45,49,"_s, u" 8,18,28,38,40,48,"_s, u" 4, 6, 8,10,12,14,"_s,
    u"20,21,22,23,24,25,"_s, u" 1,11,21,31,41,44,"_s, u"19,29,33,36,39,46,"_s, u"44,45,46,47,48,49,"_s};

// Runs one step of a script at each processing of pending events, as a drawing does at its
// fixed points. A step that finds its moment not yet come waits for the next processing.
class Ablauf : public QObject {
public:
    // A step returns true when it is done and false when it wants to be called again later.
    QList<std::function<bool()>> schritte;
    // Counts the finished steps and is at the same time the index of the next one, so tests
    // compare it with the number of steps to prove that all of them ran.
    int getan = 0;

    // Has to be called once, before the click that starts the drawing; after that, event keeps the
    // chain going. Qt owns and deletes the posted event.
    void anstossen() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }

protected:
    bool event(QEvent* ereignis) override {
        if (ereignis->type() != QEvent::User)
            return QObject::event(ereignis);
        // The size test comes first so that an empty or finished list is never indexed. At most
        // one step runs per event.
        if (getan < schritte.size() && schritte[getan]())
            ++getan;
        // The next event is posted only after the step has returned, so a step that processes
        // events itself is not entered a second time. After the last step nothing is posted and
        // the chain ends.
        if (getan < schritte.size())
            anstossen();
        return true;
    }
};

// Tells whether it got its event.
class Merker : public QObject {
public:
    // Becomes true only if someone processes events after the post; outsideLinks uses this to see
    // whether that happened before a target was opened.
    bool erhalten = false;

protected:
    bool event(QEvent* ereignis) override {
        if (ereignis->type() == QEvent::User) {
            erhalten = true;
            return true;
        }
        return QObject::event(ereignis);
    }
};

struct Impressfixture : Fensterfixture {
    // The game is written before laden is called, so that the window finds "Anna" in its list.
    // This version has a first name and no star signs.
    Impressfixture() { spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"abc"_s}}); }

    // The outside links go here instead of to the desktop.
    void zieleabfangen(std::function<void(const QUrl&)> ziel) {
        // Needs a loaded window. The null slot removes every connection from this signal to the
        // main window, so the usual handler cannot open a browser or mail program during a test.
        // The replacement has the window as its context and ends with it.
        Impresspanel& panel = fenster->impresspanel();
        QObject::disconnect(&panel, &Impresspanel::zieloeffnen, fenster.get(), nullptr);
        QObject::connect(&panel, &Impresspanel::zieloeffnen, fenster.get(), std::move(ziel));
    }

    // Writes the same game again, this time with the data for a birth date that has star signs.
    static void mitsternen() { spielanlegen(u"Anna"_s, mitsternzeichen(u"5.2.1975"_s)); }

    // The cast is unchecked: the name has to belong to a QLabel.
    QLabel* label(const char* name) { return static_cast<QLabel*>(element(name)); }

    // The way there, click by click, as the user goes it.
    void hinbringen(Zustand z) {
        // Only this state needs star signs, and they must be stored before the window loads. All
        // others keep the plain game, which is also what makes zwoelfohnesterne lose its print
        // link.
        if (z == zwoelfpanel)
            mitsternen();
        // On failure this leaves only hinbringen; the calling test continues.
        QVERIFY(laden());
        // Keyboard focus follows the active window, and some tests type into fields after this.
        QApplication::setActiveWindow(fenster.get());
        if (z == nachstart)
            return;
        klick("lblstart_klick");
        if (z == nachstartklick)
            return;
        klick("lblopt_klick");
        if (z == spielpanel)
            return;
        auto* liste = element<QComboBox>("Lstteilnehmer");
        // Looks the game up by name, so its position in the list does not matter.
        liste->setCurrentIndex(liste->findText(u"Anna"_s));
        klick("optlblweiter");
        if (z == spielbegonnen)
            return;
        klick("lblpersdaten_klick");
        if (z == datenpanel)
            return;
        klick("persdatenlblweiter");
        if (z == zurziehung)
            return;
        // The rows have to be in the file before the drawing item is clicked, because that click
        // finds them and moves the path from 3 to 4. Without the file the path stays at 3, as
        // ziehungpanel and ziehunglaeuft need it.
        if (z >= tippsvorhanden)
            QVERIFY(ziehung::tippdateischreiben(testheim() + u"/data/Fortolan/"_s, spielordner(u"Anna"_s),
                                                zwoelfreihen));
        klick("lblziehung_klick");
        // Three states stop here. For ziehunglaeuft the test itself has to start the drawing,
        // since it must prepare its steps beforehand.
        if (z <= tippsvorhanden)
            return;
        klick("lbltipps_klick");
    }

    // Named controls of the window that are visible now, with everything inside them.
    QStringList sichtbar() const {
        // isVisible is false as soon as any parent is hidden, so the contents of a closed panel
        // drop out by themselves. The comparison of windows leaves out children that are windows
        // of their own, such as the list of a combo box. The result is sorted so that two
        // snapshots can be compared directly.
        QStringList namen;
        for (QWidget* w : fenster->findChildren<QWidget*>()) {
            if (w->window() == fenster.get() && !w->objectName().isEmpty() && w->isVisible())
                namen.append(w->objectName());
        }
        namen.sort();
        return namen;
    }

    // The controls and the named controls inside them that are not hidden themselves.
    QStringList mitinhalt(const QStringList& namen) const {
        // Asks the contents for isHidden rather than isVisible, so it also works for a panel that
        // is still closed: the about panel is listed this way before it opens. The names passed in
        // are taken without any such test.
        QStringList alle;
        for (const QString& name : namen) {
            QWidget* w = fenster->steuerelement(name);
            // A name without a control is passed over; it then makes no difference to the expected
            // lists.
            if (!w)
                continue;
            alle.append(name);
            for (QWidget* kind : w->findChildren<QWidget*>())
                if (!kind->objectName().isEmpty() && !kind->isHidden() && kind->window() == fenster.get())
                    alle.append(kind->objectName());
        }
        return alle;
    }

    // The selected look has two parts, the box around the item and the italic caption. This and
    // impressnormal are not opposites: if only one part changed, both return false.
    bool impressausgewaehlt() {
        return label("lblimpress")->frameShape() == QFrame::Box && label("lblimpressalt")->font().italic();
    }
    bool impressnormal() {
        return label("lblimpress")->frameShape() == QFrame::NoFrame &&
               !label("lblimpressalt")->font().italic();
    }
};

// What the window showed before, while and after the about panel was open.
struct Durchgang {
    // Must be filled before oeffnen is called, which expands it with mitinhalt.
    QStringList verborgen; // the controls opening is to hide
    QStringList verborgenmitinhalt, vorher, offen, nochmal, danach;
    bool ausgewaehlt = false, normal = false;
    // No state has -1, so a round trip that never took place cannot pass the comparison with the
    // table.
    qint16 linstat = -1, klicknum = -1;
    bool laufendvorher = false, laufenddanach = false;

    void oeffnen(Impressfixture& f) {
        // All of this has to be taken before the click: opening hides controls, and mitinhalt
        // leaves out the hidden ones inside a panel.
        vorher = f.sichtbar();
        verborgenmitinhalt = f.mitinhalt(verborgen);
        verborgenmitinhalt.sort();
        linstat = f.pfad().linstat();
        klicknum = f.pfad().klicknum();
        f.klick("lblimpress");
        offen = f.sichtbar();
        ausgewaehlt = f.impressausgewaehlt();
        // Clicking the item again, by its caption, changes nothing visible.
        f.klick("lblimpressalt");
        nochmal = f.sichtbar();
    }
    // Takes its snapshot right after the click. In the running drawing that is still in the middle
    // of the run, not at its end.
    void schliessen(Impressfixture& f) {
        f.klick("lblimpresszurück");
        danach = f.sichtbar();
        normal = f.impressnormal();
    }
};

} // namespace

class TestImpresspanel : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row, not just once per test function, and each fixture
    // then creates its game anew.
    void init() { testdatenleeren(); }

    void openAndCloseInEveryState_data();
    void openAndCloseInEveryState();
    void afterStartLooksAsAtStartUp();
    void personalDataComeBackWithTheirData();
    void drawingEndsBehindThePanel();
    void nothingOfTheDrawingStaysClickableBehindThePanel();
    void zurueckStopsADrawingLeftBehind();
    void endingWhilePanelOpen_data();
    void endingWhilePanelOpen();
    void panelTextsFromSettings();
    void outsideLinks_data();
    void outsideLinks();
    void linksOpenNothingElse_data();
    void linksOpenNothingElse();
};

// A row hides every point of the path reached so far plus the controls of the open panel. At
// linstat 1 these are the start and game points, at 2 the data point joins them, at 3 the drawing
// point, at 4 the tip rows. At 11 only the start point is there, and a cover goes over the start
// picture.
void TestImpresspanel::openAndCloseInEveryState_data() {
    QTest::addColumn<int>("zustand");
    QTest::addColumn<int>("linstat");
    QTest::addColumn<int>("klicknum");
    QTest::addColumn<QStringList>("verborgen"); // hidden by opening, each with what lies inside it
    QTest::addColumn<bool>("deckel");           // the cover shown while open
    QTest::addColumn<QStringList>("dazu");      // shown by "zurück" that was not shown before

    QTest::newRow("11 right after start") << int(nachstart) << 11 << 0 << startpunkt << true << QStringList{};
    QTest::newRow("1 after Start") << int(nachstartklick) << 1 << 0 << startpunkt + spielpunkt << false
                                   << QStringList{};
    QTest::newRow("1 game list open")
        << int(spielpanel) << 1 << 1 << startpunkt + spielpunkt + spielliste_ << false << QStringList{};
    QTest::newRow("2 after Spiel beginnen")
        << int(spielbegonnen) << 2 << 1 << startpunkt + spielpunkt + datenpunkt << false << QStringList{};
    QTest::newRow("2 personal data open")
        << int(datenpanel) << 2 << 2 << startpunkt + spielpunkt + datenpunkt + persdatenliste << false
        << QStringList{};
    // No panel is open; "zurück" shows the drawing's text and its button all the same.
    QTest::newRow("3 after weiter zur Ziehung")
        << int(zurziehung) << 3 << 2 << startpunkt + spielpunkt + datenpunkt + ziehungpunkt << false
        << QStringList{u"ziehlblallg"_s, u"Lblweiterzutipps"_s};
    // The introduction text goes with the button: "zurück" shows both again.
    QTest::newRow("3 drawing panel, no drawing") << int(ziehungpanel) << 3 << 3
                                                 << startpunkt + spielpunkt + datenpunkt + ziehungpunkt +
                                                        QStringList{u"ziehlblallg"_s, u"Lblweiterzutipps"_s}
                                                 << false << QStringList{};
    // While a drawing runs, its frame Frmziehung stands where the introduction text ziehlblallg
    // was, so this row names the frame instead of the text.
    QTest::newRow("3 drawing running") << int(ziehunglaeuft) << 3 << 3
                                       << startpunkt + spielpunkt + datenpunkt + ziehungpunkt +
                                              QStringList{u"Frmziehung"_s, u"Lblweiterzutipps"_s}
                                       << false << QStringList{};
    // The six lines saying the game has rows are named by no row: they stay.
    QTest::newRow("4 after the drawing panel found rows")
        << int(tippsvorhanden) << 4 << 3 << startpunkt + spielpunkt + datenpunkt + ziehungpunkt + zwoelfpunkt
        << false << QStringList{};
    QTest::newRow("4 tip rows open") << int(zwoelfpanel) << 4 << 4
                                     << startpunkt + spielpunkt + datenpunkt + ziehungpunkt + zwoelfpunkt +
                                            tipps
                                     << false << QStringList{};
    // The whole panel comes back, and with it the print and PDF links that the hint had taken away.
    QTest::newRow("4 tip rows without star signs")
        << int(zwoelfohnesterne) << 4 << 4
        << startpunkt + spielpunkt + datenpunkt + ziehungpunkt + zwoelfpunkt +
               QStringList{u"tippslabel"_s, u"Frmtipps"_s, u"tippsvergleich"_s}
        << false << QStringList{u"tippsdruck"_s, u"tippspdf"_s};
}

void TestImpresspanel::openAndCloseInEveryState() {
    QFETCH(int, zustand);
    QFETCH(int, linstat);
    QFETCH(int, klicknum);
    QFETCH(QStringList, verborgen);
    QFETCH(bool, deckel);
    QFETCH(QStringList, dazu);

    Impressfixture f;
    f.hinbringen(Zustand(zustand));
    // Listed while the panel is still closed, as the set that opening has to add. The cover
    // belongs to it at 11 only.
    QStringList panel = f.mitinhalt(impresspanel);
    if (deckel)
        panel.append(u"startpicdeckel"_s);

    Durchgang d;
    d.verborgen = verborgen;
    Ablauf ablauf;
    QString knopfwaehrend;
    if (zustand == ziehunglaeuft) {
        QCOMPARE(f.label("Lblweiterzutipps")->text(), u"Ziehung beginnen"_s);
        // Open at one processing of events inside the run, close at the next.
        ablauf.schritte = {[&] {
                               // The button's caption tells whether the drawing has begun. Until
                               // it offers to cancel, the step reports false and waits for the
                               // next event.
                               if (f.label("Lblweiterzutipps")->text() != u"Ziehung abbrechen"_s)
                                   return false;
                               d.laufendvorher = true;
                               d.oeffnen(f);
                               return true;
                           },
                           [&] {
                               d.schliessen(f);
                               // Read straight after closing: the caption must still offer to
                               // cancel, which shows that "zurück" left this run alone.
                               knopfwaehrend = f.label("Lblweiterzutipps")->text();
                               return true;
                           }};
        // Has to come before the click, which returns only when the drawing is over. The steps run
        // while the drawing processes events.
        ablauf.anstossen();
        f.klick("Lblweiterzutipps");
        QCOMPARE(ablauf.getan, 2);
        // Both steps came while the drawing ran, and the run went on to its end.
        QVERIFY(d.laufendvorher);
        QCOMPARE(knopfwaehrend, u"Ziehung abbrechen"_s);
        QCOMPARE(f.label("Lblweiterzutipps")->text(), u"zu den Fortolan"_s);
        // The file of rows is there, so the drawing was completed and not cancelled.
        QVERIFY(QFile::exists(spielordner(u"Anna"_s) + u"/die12.txt"_s));
        QVERIFY(f.element("ziehlblallg")->isVisible());
        QVERIFY(f.element("Lblweiterzutipps")->isVisible());
    } else {
        d.oeffnen(f);
        d.schliessen(f);
    }

    // The path's state stays as it was.
    QCOMPARE(int(d.linstat), linstat);
    QCOMPARE(int(d.klicknum), klicknum);
    QCOMPARE(int(f.pfad().linstat()), linstat);
    QCOMPARE(int(f.pfad().klicknum()), klicknum);

    // Opening hides exactly what the table names, and shows the panel (and at 11 the cover).
    for (const QString& name : d.verborgenmitinhalt)
        QVERIFY2(d.vorher.contains(name), qPrintable(name + u" was not shown before"_s));
    // The expectation is worked out as before, minus hidden, plus panel. At 11 the two start
    // controls go, and lblimpresszurück, frmimpressum with its contents and startpicdeckel come.
    // Controls named twice, alone and as contents, are reduced to one and sorted, as sichtbar
    // returns them.
    QStringList erwartetoffen = d.vorher;
    for (const QString& name : d.verborgenmitinhalt)
        erwartetoffen.removeAll(name);
    erwartetoffen.append(panel);
    erwartetoffen.removeDuplicates();
    erwartetoffen.sort();
    QCOMPARE(d.offen, erwartetoffen);
    // The second click on the item must not act as a switch that closes the panel.
    QCOMPARE(d.nochmal, d.offen);
    // Ende and the about item itself stay.
    for (const QString& bleibt : {u"lblende"_s, u"Lblendealt"_s, u"lblimpress"_s, u"lblimpressalt"_s})
        QVERIFY2(d.offen.contains(bleibt), qPrintable(bleibt));
    QVERIFY(d.ausgewaehlt);

    // "zurück" shows it all again as the table says.
    QStringList erwartetdanach = d.vorher + dazu;
    // dazu holds what "zurück" shows beyond the earlier state. In the row zurziehung these are
    // ziehlblallg and Lblweiterzutipps, which were not visible before.
    erwartetdanach.removeDuplicates();
    erwartetdanach.sort();
    QCOMPARE(d.danach, erwartetdanach);
    QVERIFY(d.normal);
}

void TestImpresspanel::afterStartLooksAsAtStartUp() {
    Impressfixture f;
    f.hinbringen(nachstart);
    // A picture of the whole window also catches differences that no list of control names shows,
    // such as a changed font or a border left standing.
    const QImage vorher = f.fenster->grab().toImage();
    f.klick("lblimpressalt");
    QVERIFY(f.element("startpicdeckel")->isVisible());
    QVERIFY(!f.element("lblstart_klick")->isVisible());
    QVERIFY(f.element("frmimpressum")->isVisible());
    // Makes sure the pictures can differ at all; otherwise the equality at the end would prove
    // nothing.
    QVERIFY(f.fenster->grab().toImage() != vorher);
    f.klick("lblimpresszurück");
    QVERIFY(!f.element("startpicdeckel")->isVisible());
    QCOMPARE(f.pfad().linstat(), qint16(11));
    QVERIFY(f.beine.isEmpty());
    QCOMPARE(f.fenster->grab().toImage(), vorher);
}

// The fields are only hidden behind the panel, so typed entries must survive without being saved.
// The first name goes from the stored "abc" to "abcde" in the field, while the stored value must
// still be "abc" afterwards.
void TestImpresspanel::personalDataComeBackWithTheirData() {
    Impressfixture f;
    f.hinbringen(datenpanel);
    auto* vorname = static_cast<QLineEdit*>(f.element("Txtvorname"));
    auto* nachname = static_cast<QLineEdit*>(f.element("Txtnachname"));
    QCOMPARE(vorname->text(), u"abc"_s);
    // Entries not stored yet.
    vorname->setFocus();
    QTest::keyClicks(vorname, u"de"_s);
    // The point (6, 6) lies on the box at the left edge; the middle of the widget might miss what
    // reacts to the click.
    QTest::mouseClick(f.element("Chnachname"), Qt::LeftButton, {}, QPoint(6, 6));
    nachname->setFocus();
    QTest::keyClicks(nachname, u"Zett"_s);

    f.klick("lblimpress");
    QVERIFY(!vorname->isVisible());
    f.klick("lblimpresszurück");

    QVERIFY(vorname->isVisible());
    QCOMPARE(vorname->text(), u"abcde"_s);
    QCOMPARE(nachname->text(), u"Zett"_s);
    QVERIFY(static_cast<QCheckBox*>(f.element("Chnachname"))->isChecked());
    // Nothing was stored by the round trip.
    QCOMPARE(gespeichert(u"Anna"_s, u"Txtvorname"_s), u"abc"_s);
    QVERIFY(f.meldungen.gezeigt.isEmpty());
}

// Counterpart to the running row of the table: the panel is opened during the drawing and stays
// open until the drawing is over.
void TestImpresspanel::drawingEndsBehindThePanel() {
    Impressfixture f;
    f.hinbringen(ziehungpanel);
    QStringList offen;
    Ablauf ablauf;
    ablauf.schritte = {[&] {
        if (f.label("Lblweiterzutipps")->text() != u"Ziehung abbrechen"_s)
            return false;
        f.klick("lblimpress");
        offen = f.sichtbar();
        return true;
    }};
    ablauf.anstossen();
    f.klick("Lblweiterzutipps");
    // The click has returned, so the run is finished and its only step was done. No second step
    // closes the panel.
    QCOMPARE(ablauf.getan, 1);
    QVERIFY(!offen.contains(u"Frmziehung"_s));
    QVERIFY(!offen.contains(u"Lblweiterzutipps"_s));

    // The run finished unseen: rows written, nothing of the drawing shown over the panel.
    QVERIFY(QFile::exists(spielordner(u"Anna"_s) + u"/die12.txt"_s));
    // The caption has moved on although the button is hidden: the drawing updates its controls
    // without showing them.
    QCOMPARE(f.label("Lblweiterzutipps")->text(), u"zu den Fortolan"_s);
    QVERIFY(f.element("frmimpressum")->isVisible());
    QVERIFY(!f.element("Frmziehung")->isVisible());
    QVERIFY(!f.element("Lblweiterzutipps")->isVisible());
    QVERIFY(!f.element("ziehlblallg")->isVisible());

    // No drawing runs any more: "zurück" shows the completion text and the way on.
    f.klick("lblimpresszurück");
    // With the run over, "zurück" must choose the completion text over the frame of the drawing,
    // which was visible when the panel opened.
    QVERIFY(!f.element("Frmziehung")->isVisible());
    QVERIFY(f.element("ziehlblallg")->isVisible());
    QVERIFY(f.label("ziehlblallg")
                ->text()
                .startsWith(u"Das Ermitteln Ihrer zwölf Glücksreihen ist abgeschlossen."_s));
    QVERIFY(f.element("Lblweiterzutipps")->isVisible());
    QVERIFY(f.element("lblziehung_klick")->isVisible());
    QCOMPARE(f.pfad().linstat(), qint16(3));
}

// A drawing left running behind a collapse goes on unseen until "zurück" shows the
// drawing's text at 3: then it stops at once.
void TestImpresspanel::zurueckStopsADrawingLeftBehind() {
    Impressfixture f;
    f.hinbringen(ziehungpanel);
    QStringList offen;
    bool laeuftnochbeimzurueck = false;
    Ablauf ablauf;
    ablauf.schritte = {[&] {
                           if (f.label("Lblweiterzutipps")->text() != u"Ziehung abbrechen"_s)
                               return false;
                           // Clicking the data item folds the drawing panel away but does not stop
                           // the run, as laeuftnochbeimzurueck confirms later.
                           f.klick("lblpersdaten_klick");
                           return true;
                       },
                       [&] {
                           // Brings the path back to linstat 3 with klicknum 2: the drawing point
                           // is reached, its panel is not open, and the drawing still runs unseen.
                           f.klick("persdatenlblweiter");
                           return true;
                       },
                       [&] {
                           f.klick("lblimpress");
                           offen = f.sichtbar();
                           // Has to be read between opening the panel and "zurück". A run that had
                           // already ended by itself would make the checks below pass for the
                           // wrong reason.
                           laeuftnochbeimzurueck = f.fenster->ziehungpanel().laeuft();
                           f.klick("lblimpresszurück");
                           return true;
                       }};
    ablauf.anstossen();
    f.klick("Lblweiterzutipps");

    QCOMPARE(ablauf.getan, 3);
    QVERIFY(laeuftnochbeimzurueck);
    QCOMPARE(f.pfad().linstat(), qint16(3));
    QCOMPARE(f.pfad().klicknum(), qint16(2));
    QVERIFY(!offen.contains(u"ziehlblallg"_s));
    QVERIFY(!offen.contains(u"Lblweiterzutipps"_s));
    // The run ended before writing anything.
    QVERIFY(!f.fenster->ziehungpanel().laeuft());
    // Neither the file nor the creation date may exist. In drawingEndsBehindThePanel, where the
    // run is left alone, the file is written.
    QVERIFY(!QFile::exists(spielordner(u"Anna"_s) + u"/die12.txt"_s));
    QVERIFY(!gespeichert(u"Anna"_s, u"erstelldat"_s));
    QVERIFY(f.element("ziehlblallg")->isVisible());
    QVERIFY(f.element("Lblweiterzutipps")->isVisible());
    QVERIFY(!f.element("Frmziehung")->isVisible());
    // Nothing runs, so the button offers a new run instead of a cancel.
    QCOMPARE(f.label("Lblweiterzutipps")->text(), u"Ziehung beginnen"_s);
}

void TestImpresspanel::nothingOfTheDrawingStaysClickableBehindThePanel() {
    Impressfixture f;
    // Here the drawing panel has not been opened, yet "zurück" shows its text and button. That is
    // the reason for opening the about panel a second time.
    f.hinbringen(zurziehung);
    QCOMPARE(f.pfad().klicknum(), qint16(2));
    f.klick("lblimpress");
    f.klick("lblimpresszurück");
    QVERIFY(f.element("Lblweiterzutipps")->isVisible());
    QVERIFY(f.element("ziehlblallg")->isVisible());
    // Opened again: what "zurück" showed goes again, and no drawing can be started unseen.
    f.klick("lblimpress");
    QVERIFY(f.element("frmimpressum")->isVisible());
    QVERIFY(!f.element("Lblweiterzutipps")->isVisible());
    QVERIFY(!f.element("ziehlblallg")->isVisible());
    f.klick("lblimpresszurück");
    QVERIFY(f.element("Lblweiterzutipps")->isVisible());
    QCOMPARE(f.label("Lblweiterzutipps")->text(), u"Ziehung beginnen"_s);
}

// The transitions are those still ahead when the program is ended with Ende: five from 11, three
// from 2, one from 4. Esc ends at once and runs none.
void TestImpresspanel::endingWhilePanelOpen_data() {
    QTest::addColumn<int>("zustand");
    QTest::addColumn<bool>("esc");
    QTest::addColumn<QList<Uebergang>>("uebergaenge");
    using U = Uebergang;
    QTest::newRow("Ende at 11") << int(nachstart) << false
                                << QList<U>{U::startspiel, U::spieldaten, U::datenziehung, U::ziehungzwoelf,
                                            U::zwoelfende};
    QTest::newRow("Ende at 2 with personal data")
        << int(datenpanel) << false << QList<U>{U::datenziehung, U::ziehungzwoelf, U::zwoelfende};
    QTest::newRow("Ende at 4 with tip rows") << int(zwoelfpanel) << false << QList<U>{U::zwoelfende};
    QTest::newRow("Esc at 2") << int(datenpanel) << true << QList<U>{};
}

void TestImpresspanel::endingWhilePanelOpen() {
    QFETCH(int, zustand);
    QFETCH(bool, esc);
    QFETCH(QList<Uebergang>, uebergaenge);

    Impressfixture f;
    f.hinbringen(Zustand(zustand));
    f.klick("lblimpress");
    QVERIFY(f.element("frmimpressum")->isVisible());
    // Drops the legs recorded on the way to the state, so that only those run by the ending are
    // compared.
    f.beine.clear();
    if (esc)
        QTest::keyClick(f.fenster.get(), Qt::Key_Escape);
    else
        f.klick("Lblendealt");

    QList<Linienbein> erwartet;
    // beinfolge turns one transition into its legs; joined in the order of the table they give the
    // whole way to the end.
    for (const Uebergang u : uebergaenge)
        erwartet += beinfolge({u});
    QCOMPARE(f.beine, erwartet);
    QVERIFY(!f.fenster->isVisible());
    // Ende sets both marks, Esc sets neither.
    QCOMPARE(f.zustand().endeklick, !esc);
    QCOMPARE(f.zustand().abbruch, !esc);
}

void TestImpresspanel::panelTextsFromSettings() {
    QSettings einstellungen(QSettings::NativeFormat, QSettings::UserScope, u"Fortolan"_s, u"Fortolan"_s);
    einstellungen.setValue(u"Produkt/Webadresse"_s, u"https://lotto.example.org"_s);
    einstellungen.setValue(u"Produkt/Hersteller"_s, u"Muster & Söhne"_s);
    // Writes the values out before the window is created, which reads them through a settings
    // object of its own.
    einstellungen.sync();
    Impressfixture f;
    f.hinbringen(nachstart);
    f.klick("lblimpress");
    QCOMPARE(f.label("Label7")->text(), u"Version von Fortolan:"_s);
    QCOMPARE(f.label("Label6")->text(), u">>Version im Internet prüfen<<"_s);
    QCOMPARE(f.label("begrüßlbl7")->text(), u"(Internet: lotto.example.org)"_s);
    QCOMPARE(f.label("Label2")->text(), u"Fortolan wurde entwickelt von Muster & Söhne"_s);
    QCOMPARE(f.label("Label3")->text(), u">>Kontakt<<"_s);
    QCOMPARE(f.label("lblimpresszurück")->text(), u"zurück"_s);
    // The version set at start-up: major, full stop, revision and minor, digits only.
    QVERIFY(QRegularExpression(u"^\\d+\\.\\d+$"_s).match(f.label("Lblversion")->text()).hasMatch());
    // The maker's name is shown as it is, never read as markup.
    QVERIFY(f.label("Label2")->textFormat() != Qt::RichText);
}

void TestImpresspanel::outsideLinks_data() {
    QTest::addColumn<QString>("verweis");
    QTest::addColumn<QString>("web");
    QTest::addColumn<QString>("kontakt");
    QTest::addColumn<QString>("ziel"); // fully decoded

    QTest::newRow("web site") << u"Label6"_s << u"https://lotto.example.org/start"_s << u"post@example.org"_s
                              << u"https://lotto.example.org/start"_s;
    QTest::newRow("contact")
        << u"Label3"_s << u"https://lotto.example.org/start"_s << u"post@example.org"_s
        << u"mailto:post@example.org?subject=Allgemeines&Body=Schreiben Sie hier, was Sie "
           u"uns mitteilen möchten."_s;
    // The umlaut in the address checks that the recipient is encoded as well, not only the text of
    // the mail.
    QTest::newRow("contact with umlaut address")
        << u"Label3"_s << u"http://example.org"_s << u"jürgen@example.org"_s
        << u"mailto:jürgen@example.org?subject=Allgemeines&Body=Schreiben Sie hier, was Sie uns mitteilen "
           u"möchten."_s;
}

void TestImpresspanel::outsideLinks() {
    QFETCH(QString, verweis);
    QFETCH(QString, web);
    QFETCH(QString, kontakt);
    QFETCH(QString, ziel);

    QSettings einstellungen(QSettings::NativeFormat, QSettings::UserScope, u"Fortolan"_s, u"Fortolan"_s);
    einstellungen.setValue(u"Produkt/Webadresse"_s, web);
    einstellungen.setValue(u"Produkt/Kontaktadresse"_s, kontakt);
    einstellungen.sync();

    Impressfixture f;
    // Any state would do for the links; this one gives the closing checks something to compare,
    // with the path at 1 and the game list hidden by the panel.
    f.hinbringen(spielpanel);
    f.klick("lblimpress");
    auto* label = static_cast<QLabel*>(f.element(verweis.toUtf8().constData()));
    // The border must not be there beforehand, or finding it during the opening would prove
    // nothing.
    QCOMPARE(label->frameShape(), QFrame::NoFrame);

    Merker merker;
    QList<QUrl> geoeffnet;
    bool rahmen = false, gezeichnet = false;
    f.zieleabfangen([&](const QUrl& url) {
        geoeffnet.append(url);
        // The border stands while the target is opened, and the window had its chance to draw it.
        rahmen = label->frameShape() == QFrame::Box && label->frameShadow() == QFrame::Plain &&
                 label->lineWidth() == 1;
        // Copied at the moment the target is opened. Reading merker after the click would not tell
        // whether the event came before or after that.
        gezeichnet = merker.erhalten;
    });
    // Posted directly before the click. It can arrive in time only if the click handler processes
    // events between setting the border and sending out the target.
    QCoreApplication::postEvent(&merker, new QEvent(QEvent::User));
    f.klick(label);

    QCOMPARE(geoeffnet.size(), 1);
    const QUrl url = geoeffnet.first();
    QVERIFY(rahmen);
    QVERIFY(gezeichnet);
    // The border is gone again once the click has been dealt with.
    QCOMPARE(label->frameShape(), QFrame::NoFrame);
    QVERIFY(url.isValid());
    QCOMPARE(url.toString(QUrl::PrettyDecoded), ziel);
    // What goes to the desktop is a proper URL: no blank, nothing outside ASCII.
    const QByteArray kodiert = url.toEncoded();
    QVERIFY(!kodiert.contains(' '));
    // The cast is needed because char may be signed: the bytes of an unencoded umlaut would then
    // be negative and pass the comparison with 128.
    for (const char c : kodiert)
        QVERIFY2(static_cast<unsigned char>(c) < 128, kodiert.constData());
    // Reading the encoded form back must give the same URL, so nothing was encoded twice or lost.
    QCOMPARE(QUrl::fromEncoded(kodiert), url);
    // Exactly two items show that no character of the text was taken for a separator. The "ö" has
    // to appear as its two UTF-8 bytes, %C3%B6.
    if (url.scheme() == u"mailto"_s) {
        QVERIFY(ziel.startsWith(u"mailto:"_s) && ziel.endsWith(u"mitteilen möchten."_s));
        const QUrlQuery anfrage(url);
        QCOMPARE(anfrage.queryItems(QUrl::FullyDecoded).size(), 2);
        QCOMPARE(anfrage.queryItemValue(u"subject"_s, QUrl::FullyDecoded), u"Allgemeines"_s);
        QCOMPARE(anfrage.queryItemValue(u"Body"_s, QUrl::FullyDecoded),
                 u"Schreiben Sie hier, was Sie uns mitteilen möchten."_s);
        QVERIFY(kodiert.contains("m%C3%B6chten."));
    }
    // Nothing else happened: the panel stays open over the same path.
    QVERIFY(f.element("frmimpressum")->isVisible());
    QVERIFY(!f.element("Frmoption")->isVisible());
    QCOMPARE(f.pfad().linstat(), qint16(1));
    QVERIFY(f.meldungen.gezeigt.isEmpty());
}

// Settings edited by hand cannot turn the links into anything but our web page and one mail.
void TestImpresspanel::linksOpenNothingElse_data() {
    // Each row spoils one of the two settings and leaves the other in order: the first three rows
    // the web address, the last four the mail address.
    QTest::addColumn<QString>("web");
    QTest::addColumn<QString>("kontakt");
    QTest::newRow("local file") << u"file:///etc/passwd"_s << u"post@example.org"_s;
    QTest::newRow("script") << u"javascript:alert(1)"_s << u"post@example.org"_s;
    QTest::newRow("no host") << u"https://"_s << u"post@example.org"_s;
    QTest::newRow("second recipient") << u"https://example.org"_s << u"post@example.org?cc=x@example.net"_s;
    QTest::newRow("list of recipients") << u"https://example.org"_s << u"a@example.org,b@example.net"_s;
    QTest::newRow("header of its own") << u"https://example.org"_s << u"a@example.org&bcc=b@example.net"_s;
    QTest::newRow("no address") << u"https://example.org"_s << u"niemand"_s;
}

void TestImpresspanel::linksOpenNothingElse() {
    QFETCH(QString, web);
    QFETCH(QString, kontakt);
    QSettings einstellungen(QSettings::NativeFormat, QSettings::UserScope, u"Fortolan"_s, u"Fortolan"_s);
    einstellungen.setValue(u"Produkt/Webadresse"_s, web);
    einstellungen.setValue(u"Produkt/Kontaktadresse"_s, kontakt);
    einstellungen.sync();

    // Created only now, because the settings have to be in place before the window loads.
    Impressfixture f;
    f.hinbringen(nachstart);
    f.klick("lblimpress");
    QList<QUrl> geoeffnet;
    f.zieleabfangen([&](const QUrl& url) { geoeffnet.append(url); });
    f.klick("Label6");
    f.klick("Label3");
    // Both links must still open something: a setting that is turned down is replaced, the link
    // does not go dead.
    QCOMPARE(geoeffnet.size(), 2);

    const QUrl seite = geoeffnet[0];
    QVERIFY2(seite.scheme() == u"https"_s || seite.scheme() == u"http"_s, qPrintable(seite.toString()));
    QVERIFY(!seite.host().isEmpty());
    // A usable address has to arrive unchanged. In the first three rows only the scheme and the
    // host are checked, whatever address is used instead.
    if (web.startsWith(u"https://example.org"_s))
        QCOMPARE(seite, QUrl(web));

    const QUrl post = geoeffnet[1];
    QCOMPARE(post.scheme(), u"mailto"_s);
    const QString empfaenger = post.path(QUrl::FullyDecoded);
    QCOMPARE(empfaenger.count(u'@'), 1);
    for (const QChar c : {u'?', u'&', u',', u';', u' '})
        QVERIFY2(!empfaenger.contains(c), qPrintable(empfaenger));
    // Compares the whole list, so an additional cc or bcc field would fail the test just as a
    // changed text would.
    QCOMPARE(QUrlQuery(post).queryItems(QUrl::FullyDecoded),
             (QList<QPair<QString, QString>>{
                 {u"subject"_s, u"Allgemeines"_s},
                 {u"Body"_s, u"Schreiben Sie hier, was Sie uns mitteilen möchten."_s}}));
}

FORTOLAN_TEST_MAIN(TestImpresspanel)
#include "tst_impresspanel.moc"
