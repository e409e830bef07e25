/*
 * Drives the personal data panel in the main window with simulated clicks and keys, then looks at
 * the widgets, the stored record and the lotto globals. A test builds a Datenfixture, may store
 * fields in the game's record, and calls oeffnen, which goes through the menus until the panel
 * shows that record. Clicking persdatenlblweiter works out the base number and stores the entries;
 * if that fails, nothing is stored and the panel stays. The fixture also holds a settable date,
 * prepared answers for message boxes and a list of transitions.
 */
#include "fensterfixture.h"
#include "personal/persdatenpanel.h"
#include "store/spielliste.h"
#include "store/spielpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// The main window opened on the personal data panel of a game, as the user gets there:
// Start, Spiel, "Spiel beginnen", Daten.
struct Datenfixture : Fensterfixture {
    // Sets up a folder and a first field for each name in spiele. An empty list adds nothing,
    // which lets a second fixture open the record an earlier one left behind.
    explicit Datenfixture(const QStringList& spiele = {u"Anna"_s}) {
        for (const QString& s : spiele) {
            QDir().mkpath(spielordner(s));
            spielliste::feldspeichern(s, u"Stamm"_s, u"leer"_s);
        }
    }
    // Has to stay void, since QVERIFY leaves with a plain return. Fields that the panel is to load
    // have to be stored before this call.
    void oeffnen(const QString& spiel = u"Anna"_s) {
        QVERIFY(laden());
        // Keyboard focus needs an active window, and the tests depend on focus moving between
        // fields.
        QApplication::setActiveWindow(fenster.get());
        klick("lblstart_klick");
        spielbeginnen(spiel);
        klick("lblpersdaten_klick");
        QVERIFY(element("Txtvorname")->isVisible());
    }
    // The casts here are not checked, so the name must belong to a widget of that class.
    QCheckBox* kasten(const char* name) { return static_cast<QCheckBox*>(element(name)); }
    QLineEdit* feld(const char* name) { return static_cast<QLineEdit*>(element(name)); }
    // A click on the check box itself, at its left edge where the box is drawn.
    void ankreuzen(const char* name) {
        // A real click moves the focus as well as the tick, which setChecked would not do.
        QWidget* k = element(name);
        // In a right-to-left layout the box sits at the other edge, so the point is counted from
        // the width: at 120 pixels it is x = 114.
        QTest::mouseClick(
            k, Qt::LeftButton, {},
            QPoint(k->layoutDirection() == Qt::RightToLeft ? k->width() - 6 : 6, k->height() / 2));
    }
    // Types into what is already there and does not clear it: belle typed into Anna makes
    // Annabelle. The field's box has to be ticked first, as a disabled field takes no input.
    void tippen(const char* name, const QString& text) {
        QLineEdit* f = feld(name);
        f->setFocus();
        QTest::keyClicks(f, text);
    }
};

} // namespace

class TestPersdatenpanel : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and each data row. Every test here uses the
    // game Anna, so they rely on starting without the record of the one before.
    void init() { testdatenleeren(); }

    void firstNameStoredWithBaseNumber();
    void birthdayAndStarSigns();
    void storedDataComeBackAfterRestart();
    void reopeningKeepsEntriesResetReloads();
    void missingEntryAsksAndStoresNothing();
    void tipFileKeptOrDeleted_data();
    void tipFileKeptOrDeleted();
    void failedBaseNumberKeepsTipFile();
    void fieldEmptiedLosesItsKey();
};

void TestPersdatenpanel::firstNameStoredWithBaseNumber() {
    Datenfixture f;
    f.oeffnen();
    QVERIFY(!f.feld("Txtvorname")->isEnabled());
    f.ankreuzen("Chvorname");
    QVERIFY(f.kasten("Chvorname")->isChecked());
    QVERIFY(f.feld("Txtvorname")->isEnabled());
    f.tippen("Txtvorname", u"abc"_s);
    // Forgets the transitions made while opening, so that the comparison below sees just those of
    // this click.
    f.beine.clear();

    f.klick("persdatenlblweiter");

    QCOMPARE(spielliste::feldlesen(u"Anna"_s, u"Txtvorname"_s), u"abc"_s);
    QCOMPARE(spielliste::feldlesen(u"Anna"_s, u"Txtbasiszahl"_s), u"618"_s);
    // These are the twelve numbers that persdaten gives for abc, now handed on to the global
    // array.
    QCOMPARE(lotto::ordnungsnummern,
             (std::array<qint32, 12>{2, 94, 116, 1310, 10155, 5, 10, 575, 4545, 1, 21, 266}));
    QCOMPARE(f.beine, beinfolge({Uebergang::datenziehung}));
    QCOMPARE(f.pfad().linstat, qint16(3));
    QVERIFY(!f.element("Txtvorname")->isVisible());
    QVERIFY(!f.pfad().ausgewaehlt(Menuepfad::daten));
    QVERIFY(f.element("lblziehung_klick")->isVisible());
    QVERIFY(f.element("lblziehung_klickalt")->isVisible());
}

void TestPersdatenpanel::birthdayAndStarSigns() {
    Datenfixture f;
    f.uhr.tag = QDate(2024, 12, 14);
    f.oeffnen();
    f.ankreuzen("Chvorname");
    f.tippen("Txtvorname", u"abc"_s);
    f.ankreuzen("Chgeburtstag");
    QVERIFY(!f.kasten("Chhoroskop")->isEnabled());
    f.tippen("Txtgeburtstag", u"05.02.75"_s);
    QVERIFY(f.kasten("Chhoroskop")->isEnabled());
    QCOMPARE(f.feld("Txtgeburtstag")->text(), u"05.02.75"_s);
    // Ticking the star signs takes the focus from the birthday, which is then normalised.
    f.ankreuzen("Chhoroskop");
    QCOMPARE(f.feld("Txtgeburtstag")->text(), u"5.2.1975"_s);
    QCOMPARE(f.feld("Txthoroeuro")->text(), u"Wassermann"_s);
    QCOMPARE(f.feld("Txthorochin")->text(), u"Tiger"_s);
    QCOMPARE(f.feld("Txthoroplanet")->text(), u"Uranus"_s);
    QCOMPARE(f.feld("Txthorohaus")->text(), u"Elfte"_s);
    QCOMPARE(f.feld("Txthoroelement")->text(), u"Luft"_s);

    f.klick("lblbasiszahl");
    QCOMPARE(f.feld("Txtbasiszahl")->text(), u"7111010501120"_s);
    QVERIFY(f.meldungen.gezeigt.isEmpty());
}

void TestPersdatenpanel::storedDataComeBackAfterRestart() {
    {
        Datenfixture f;
        f.uhr.tag = QDate(2024, 12, 14);
        f.oeffnen();
        f.ankreuzen("Chvorname");
        f.tippen("Txtvorname", u"abc"_s);
        f.ankreuzen("Chgeburtstag");
        f.tippen("Txtgeburtstag", u"05.02.75"_s);
        f.ankreuzen("Chhoroskop");
        f.klick("persdatenlblweiter");
        QCOMPARE(f.pfad().linstat, qint16(3));
    }
    // Edited by hand: a colour without a shade.
    spielliste::feldspeichern(u"Anna"_s, u"Comhaarfarbe"_s, u"Rot"_s);
    // A new run of the program on the stored record.
    Datenfixture f(QStringList{});
    f.uhr.tag = QDate(2024, 12, 14);
    f.oeffnen();
    QVERIFY(f.kasten("Chvorname")->isChecked());
    QCOMPARE(f.feld("Txtvorname")->text(), u"abc"_s);
    QCOMPARE(f.feld("Txtgeburtstag")->text(), u"5.2.1975"_s);
    QVERIFY(f.kasten("Chhoroskop")->isChecked());
    QCOMPARE(f.feld("Txthoroeuro")->text(), u"Wassermann"_s);
    QCOMPARE(f.feld("Txtbasiszahl")->text(), u"7111010501120"_s);
    // A colour without a shade comes back unticked and empty.
    QVERIFY(!f.kasten("Chhaarfarbe")->isChecked());
    QVERIFY(static_cast<QComboBox*>(f.element("Comhaarfarbe"))->currentText().isEmpty());
}

void TestPersdatenpanel::reopeningKeepsEntriesResetReloads() {
    Datenfixture f;
    spielliste::feldspeichern(u"Anna"_s, u"Txtvorname"_s, u"Anna"_s);
    f.oeffnen();
    QCOMPARE(f.feld("Txtvorname")->text(), u"Anna"_s);
    f.tippen("Txtvorname", u"belle"_s);
    // Away to the game panel and back: the same game is not loaded again.
    f.klick("lblopt_klick");
    f.klick("optlblweiter");
    f.klick("lblpersdaten_klick");
    // The typed text survives although it was not stored, as the next step shows: the reset brings
    // back Anna from the record.
    QCOMPARE(f.feld("Txtvorname")->text(), u"Annabelle"_s);
    f.klick("lblbasiszurück");
    QCOMPARE(f.feld("Txtvorname")->text(), u"Anna"_s);
}

void TestPersdatenpanel::missingEntryAsksAndStoresNothing() {
    Datenfixture f;
    f.oeffnen();
    f.ankreuzen("Chvorname");
    f.meldungen.antworten = {Meldung::Antwort::ja};
    f.beine.clear();

    f.klick("persdatenlblweiter");

    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    const Meldung::Anfrage& box = f.meldungen.gezeigt.first();
    QCOMPARE(box.titel, u"Fehlender Eintrag im Feld Vorname"_s);
    QCOMPARE(box.text, u"Im Feld Vorname fehlt ein Eintrag.\rMöchten Sie die Eingabe nachholen?\r"
                       u"Wenn Sie \"Nein\" auswählen, wird das Feld deaktiviert."_s);
    QCOMPARE(box.knoepfe, Meldung::Knoepfe::janeinabbrechen);
    QCOMPARE(box.symbol, Meldung::Symbol::frage);
    QVERIFY(lotto::abbruch);
    QVERIFY(f.feld("Txtvorname")->hasFocus());
    QVERIFY(f.beine.isEmpty());
    QVERIFY(f.element("Txtvorname")->isVisible());
    // feldlesen answers with this text for a key that is not there, so no base number has been
    // written.
    QCOMPARE(spielliste::feldlesen(u"Anna"_s, u"Txtbasiszahl"_s), u"nicht gesetzt"_s);

    // No: the box is unticked and, with nothing else, there is nothing to work with.
    f.meldungen.antworten = {Meldung::Antwort::nein};
    f.klick("persdatenlblweiter");
    QVERIFY(!f.kasten("Chvorname")->isChecked());
    QCOMPARE(f.feld("Txtbasiszahl")->text(), u"Bitte geben Sie mindest eine Eigenschaft an"_s);
    QVERIFY(f.beine.isEmpty());
}

// die12.txt is kept only if the stored base number equals the newly computed one. The first name
// abc gives 618, so a stored 618 keeps the file, and 42 or no number at all deletes it.
void TestPersdatenpanel::tipFileKeptOrDeleted_data() {
    QTest::addColumn<QString>("gespeichert"); // the stored base number; empty: none
    QTest::addColumn<bool>("bleibt");
    QTest::newRow("same base number") << u"618"_s << true;
    QTest::newRow("other base number") << u"42"_s << false;
    QTest::newRow("none stored") << QString() << false;
}

void TestPersdatenpanel::failedBaseNumberKeepsTipFile() {
    Datenfixture f;
    spielliste::feldspeichern(u"Anna"_s, u"Txtvorname"_s, u"abc"_s);
    spielliste::feldspeichern(u"Anna"_s, u"Txtbasiszahl"_s, u"618"_s);
    QFile datei(spielordner(u"Anna"_s) + u"/die12.txt"_s);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.close();
    f.oeffnen();
    // Unticked: nothing to work with, so nothing is stored and the rows of the stored data stay.
    f.ankreuzen("Chvorname");
    f.klick("persdatenlblweiter");
    QCOMPARE(f.feld("Txtbasiszahl")->text(), u"Bitte geben Sie mindest eine Eigenschaft an"_s);
    QVERIFY(datei.exists());
    // The field on the panel is empty by now, but the record must still hold the name and number
    // that the file goes with.
    QCOMPARE(spielliste::feldlesen(u"Anna"_s, u"Txtvorname"_s), u"abc"_s);
    QCOMPARE(spielliste::feldlesen(u"Anna"_s, u"Txtbasiszahl"_s), u"618"_s);
}

void TestPersdatenpanel::tipFileKeptOrDeleted() {
    QFETCH(QString, gespeichert);
    QFETCH(bool, bleibt);
    Datenfixture f;
    spielliste::feldspeichern(u"Anna"_s, u"Txtvorname"_s, u"abc"_s);
    // An empty column value writes no key at all, which gives the case of a record without a base
    // number.
    if (!gespeichert.isEmpty())
        spielliste::feldspeichern(u"Anna"_s, u"Txtbasiszahl"_s, gespeichert);
    QFile datei(spielordner(u"Anna"_s) + u"/die12.txt"_s);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.close();
    f.oeffnen();
    f.klick("persdatenlblweiter");
    QCOMPARE(datei.exists(), bleibt);
    QCOMPARE(spielliste::feldlesen(u"Anna"_s, u"Txtbasiszahl"_s), u"618"_s);
}

void TestPersdatenpanel::fieldEmptiedLosesItsKey() {
    Datenfixture f;
    spielliste::feldspeichern(u"Anna"_s, u"Txtvorname"_s, u"abc"_s);
    spielliste::feldspeichern(u"Anna"_s, u"Txtnachname"_s, u"Zz"_s);
    f.oeffnen();
    // The stored surname has ticked the box, so the click unticks it and empties the field.
    // Storing then removes the key instead of keeping the old Zz.
    f.ankreuzen("Chnachname");
    f.klick("persdatenlblweiter");
    QCOMPARE(spielliste::feldlesen(u"Anna"_s, u"Txtnachname"_s), u"nicht gesetzt"_s);
    QCOMPARE(spielliste::feldlesen(u"Anna"_s, u"Txtvorname"_s), u"abc"_s);
}

FORTOLAN_TEST_MAIN(TestPersdatenpanel)
#include "tst_persdatenpanel.moc"
