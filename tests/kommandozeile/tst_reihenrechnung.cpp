/*
 * Checks how ordinals become lottery rows and how entered data becomes a number with its rows. The
 * first test hands ordinals straight to tippreihen and compares the result with rows counted by
 * hand. The other two tick boxes and set texts in a Daten object, run basiszahlermitteln on it and
 * then read the outcome from its text field or through ergebnis. Each run builds its own Daten, so
 * no ticks or texts carry over.
 */
#include "kommandozeile/reihenrechnung.h"
#include "kommandozeile/tippdateilesen.h"
#include "testumgebung.h"

#include <QObject>

using namespace Qt::StringLiterals;
using namespace persdaten;
using Nummern = std::array<qint32, 12>;
using Zahlen = std::optional<std::array<int, 6>>;

// The alias keeps the comma of std::array<qint32, 12> out of the macro, which would take it for a
// second argument.
Q_DECLARE_METATYPE(Nummern)
Q_DECLARE_METATYPE(Zahlen)

namespace {

const QDate vierzehnterdezember(2024, 12, 14);

// Daten gets a callable for the day, and this one gives 14 December 2024 whenever asked, so
// results do not drift with the calendar.
Daten neu() {
    return Daten([] { return vierzehnterdezember; });
}

// Ordinals and their rows, worked out by counting the rows before each by hand.
const Nummern gemischt{1, 2, 12, 44, 45, 1712304, 1712305, 7000000, 13983816, 94, 575, 13815981};
// Entry r belongs to entry r of gemischt. The last number turns fastest: after 1 to 5 it runs from
// 6 to 49, which makes 44 rows, so ordinal 44 ends in 49 and ordinal 45 moves the fifth number on
// to 6.
const QStringList gemischttexte{
    u" 1, 2, 3, 4, 5, 6,"_s, u" 1, 2, 3, 4, 5, 7,"_s, u" 1, 2, 3, 4, 5,17,"_s, u" 1, 2, 3, 4, 5,49,"_s,
    u" 1, 2, 3, 4, 6, 7,"_s, u" 1,45,46,47,48,49,"_s, u" 2, 3, 4, 5, 6, 7,"_s, u" 6, 7,17,32,39,40,"_s,
    u"44,45,46,47,48,49,"_s, u" 1, 2, 3, 4, 7,14,"_s, u" 1, 2, 3, 4,20,40,"_s, u"25,27,28,31,35,36,"_s,
};

} // namespace

class TestReihenrechnung : public QObject {
    Q_OBJECT
private slots:
    void rowsOfOrdinals_data();
    void rowsOfOrdinals();
    void missingEntryAnsweredNo_data();
    void missingEntryAnsweredNo();
    void resultCarriesStarSignsOnlyWhenUsed();
};

void TestReihenrechnung::rowsOfOrdinals_data() {
    QTest::addColumn<Nummern>("ordnungsnummern");
    QTest::addColumn<QStringList>("tipptexte");

    QTest::newRow("first, last and the turns between") << gemischt << gemischttexte;
    // Row r is the row of ordinal r, whatever the order of the ordinals.
    Nummern umgekehrt;
    QStringList umgekehrttexte;
    for (int r = 0; r < 12; ++r) {
        umgekehrt[r] = gemischt[11 - r];
        umgekehrttexte.append(gemischttexte[11 - r]);
    }
    QTest::newRow("reversed") << umgekehrt << umgekehrttexte;
    // The drawing never meets these: their rows stay empty.
    Nummern ausserhalb = gemischt;
    QStringList ausserhalbtexte = gemischttexte;
    // 0 and 13983817 lie one step beyond either end, -3 covers negative input. The other nine
    // ordinals stay valid and must still get their rows.
    for (const int r : {0, 5, 11}) {
        ausserhalb[r] = r == 0 ? 0 : r == 5 ? 13983817 : -3;
        ausserhalbtexte[r] = QString();
    }
    QTest::newRow("outside 1 to 13,983,816") << ausserhalb << ausserhalbtexte;
}

void TestReihenrechnung::rowsOfOrdinals() {
    QFETCH(Nummern, ordnungsnummern);
    QFETCH(QStringList, tipptexte);

    const auto reihen = reihenprogramm::tippreihen(ordnungsnummern);

    for (int r = 0; r < 12; ++r) {
        QCOMPARE(reihen[r].ordnungsnummer, ordnungsnummern[r]);
        QCOMPARE(reihen[r].tipptext, tipptexte[r]);
        QCOMPARE(reihen[r].zahlen.has_value(), !tipptexte[r].isEmpty());
        if (reihen[r].zahlen) {
            // The numbers are those the Tipptext shows.
            QStringList teile;
            // The width of 2 pads single digits with a space: 7 gives " 7," and 14 gives "14,".
            for (const int z : *reihen[r].zahlen)
                teile.append(u"%1,"_s.arg(z, 2));
            QCOMPARE(teile.join(QString()), tipptexte[r]);
        }
    }
}

void TestReihenrechnung::missingEntryAnsweredNo_data() {
    QTest::addColumn<QList<int>>("leer");
    QTest::addColumn<bool>("vorname");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("basiszahl");

    QTest::newRow("empty surname beside abc") << QList<int>{Chnachname} << true << true << u"618"_s;
    QTest::newRow("empty sex and place beside abc")
        << QList<int>{Chgeschlecht, Chgeburtsort} << true << true << u"618"_s;
    QTest::newRow("only an empty surname")
        << QList<int>{Chnachname} << false << false << u"Bitte geben Sie mindest eine Eigenschaft an"_s;
}

void TestReihenrechnung::missingEntryAnsweredNo() {
    QFETCH(QList<int>, leer);
    QFETCH(bool, vorname);
    QFETCH(bool, ok);
    QFETCH(QString, basiszahl);
    Daten d = neu();
    // A box ticked without setting its text is what makes the entry missing here.
    for (const int k : leer)
        d.ankreuzen(Steuer(k), true);
    if (vorname) {
        d.ankreuzen(Chvorname, true);
        d.textsetzen(Txtvorname, u"abc"_s);
    }

    QCOMPARE(reihenprogramm::basiszahlermitteln(d), ok);

    // The same field holds the number after success and the request for input after failure, so
    // one column covers both.
    QCOMPARE(d.text(Txtbasiszahl), basiszahl);
    // "Nein" unticks the box of each datum without entry.
    for (const int k : leer)
        QVERIFY(!d.angekreuzt(Steuer(k)));
    QCOMPARE(d.angekreuzt(Chvorname), vorname);
}

void TestReihenrechnung::resultCarriesStarSignsOnlyWhenUsed() {
    // Both passes enter the same data and differ only in the tick of Chhoroskop.
    for (const bool sterne : {true, false}) {
        Daten d = neu();
        d.ankreuzen(Chvorname, true);
        d.textsetzen(Txtvorname, u"abc"_s);
        d.ankreuzen(Chgeburtstag, true);
        d.textsetzen(Txtgeburtstag, u"05.02.75"_s);
        d.fokusverlust();
        d.ankreuzen(Chhoroskop, sterne);
        QVERIFY(reihenprogramm::basiszahlermitteln(d));

        const reihenprogramm::Ergebnis e = reihenprogramm::ergebnis(d);

        // The sums are written one after another without carrying: 7, 11, 10, 5 and 0 give
        // 7111050.
        if (!sterne) {
            // 3285000 and 294: 3+4, 2+9, 8+2, 5+0, 0+0.
            QCOMPARE(e.basiszahl, u"7111050"_s);
            QVERIFY(!e.sternzeichen);
            continue;
        }
        QCOMPARE(e.basiszahl, u"7111010501120"_s);
        // QVERIFY leaves the function on failure, so the reads through e.sternzeichen below are
        // never reached without a value.
        QVERIFY(e.sternzeichen);
        QCOMPARE(e.sternzeichen->tierkreis, u"Wassermann"_s);
        QCOMPARE(e.sternzeichen->chinesisch, u"Tiger"_s);
        QCOMPARE(e.sternzeichen->planet, u"Uranus"_s);
        QCOMPARE(e.sternzeichen->haus, u"Elfte"_s);
        QCOMPARE(e.sternzeichen->element, u"Luft"_s);
        // Both ordinals checked here also stand in gemischt, so their rows are the ones counted
        // there.
        QCOMPARE(e.reihen[0].ordnungsnummer, 94);
        QCOMPARE(e.reihen[0].tipptext, u" 1, 2, 3, 4, 7,14,"_s);
        QCOMPARE(e.reihen[9].ordnungsnummer, 13815981);
        QCOMPARE(e.reihen[9].tipptext, u"25,27,28,31,35,36,"_s);
    }
}

FORTOLAN_KERNTEST_MAIN(TestReihenrechnung)
#include "tst_reihenrechnung.moc"
