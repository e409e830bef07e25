/*
 * Checks the comparison of lottery rows with draws: reading typed input, counting hits, finding
 * the prize class, summing up many draws, wording the results and placing the comparison window.
 * Most cases come from tables, where a function ending in _data fills the columns and the function
 * of the same name fetches them once per row. The expected German sentences are compared in full,
 * so a change of wording in the tested code has to be made here too. The tests share no changing
 * state, and each builds its own rows and draws.
 */
#include "pruefen/vergleich.h"
#include "pruefen/vergleichsplatz.h"
#include "testumgebung.h"

using namespace Qt::StringLiterals;
using pruefung::Ziehung;
using Zahlen = std::array<int, 6>;
using Ziffer = std::optional<int>;

using Ziehungen = QList<Ziehung>;
using Zeitraum = pruefung::Zeitraum;
using pruefung::Zeitraumart;

// Table columns store their cells as Qt meta types, so the types used in addColumn and QFETCH are
// declared here, under the very alias names used there.
Q_DECLARE_METATYPE(Zahlen)
Q_DECLARE_METATYPE(Ziffer)
Q_DECLARE_METATYPE(Ziehungen)
Q_DECLARE_METATYPE(Zeitraum)

namespace {

// An empty digit, used both for a draw without Superzahl and for a ticket whose last digit is not
// given. It is not the same as the digit 0.
const Ziffer keine;

// Without a third argument the draw gets a null date, which is enough where only numbers and
// Superzahl matter.
Ziehung ziehungvon(const Zahlen& zahlen, Ziffer superzahl, QDate tag = {}) {
    return Ziehung(zahlen, superzahl, tag);
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot ending in _data
// to feed its namesake, so the two names of a pair must stay in step.
class TestVergleich : public QObject {
    Q_OBJECT
private slots:
    void prizeClasses_data();
    void prizeClasses();
    void hitsMarkedByPosition();
    void superzahlSentence();
    void inputFaultsAtTheirField_data();
    void inputFaultsAtTheirField();
    void inputAccepted();
    void drawKeepsWhatItHolds_data();
    void drawKeepsWhatItHolds();
    void balanceOverDraws();
    void bestResultLatestWhateverTheOrder_data();
    void bestResultLatestWhateverTheOrder();
    void winsListedLatestFirst();
    void periodPicksItsDraws_data();
    void periodPicksItsDraws();
    void newestDrawLine_data();
    void newestDrawLine();
    void windowLeavesTheRowsInSight_data();
    void windowLeavesTheRowsInSight();
    void frequencyOfTheNumbers();
};

// The expected class follows from the hits and the Superzahl: 13 minus twice the hits, plus 1 if
// the Superzahl does not count. Four hits with it give 13 - 8 = 5, without it 6. Results above 9
// are no class: two hits alone would be 10, one hit with Superzahl 11.
void TestVergleich::prizeClasses_data() {
    QTest::addColumn<Zahlen>("gezogen");
    QTest::addColumn<Ziffer>("superzahl");
    QTest::addColumn<Ziffer>("endziffer");
    QTest::addColumn<int>("treffer");
    // True as soon as both digits are there and agree, even where the hits are too few for a
    // class. The sentence then leaves the Superzahl out.
    QTest::addColumn<bool>("szzaehlt");
    QTest::addColumn<int>("klasse"); // 0: none
    QTest::addColumn<QString>("text");

    // The row 3, 17, 22, 30, 41, 49 throughout; the draws are in the order they were drawn.
    QTest::newRow("class 1: six and Superzahl")
        << Zahlen{49, 3, 41, 17, 30, 22} << Ziffer(7) << Ziffer(7) << 6 << true << 1
        << u"6 Treffer + Superzahl, Gewinnklasse 1"_s;
    QTest::newRow("class 2: six, Superzahl differs")
        << Zahlen{3, 17, 22, 30, 41, 49} << Ziffer(7) << Ziffer(8) << 6 << false << 2
        << u"6 Treffer, Gewinnklasse 2"_s;
    // A missing last digit acts like a differing one: the Superzahl does not count and six hits
    // stay in class 2.
    QTest::newRow("class 2: six, no last digit given") << Zahlen{3, 17, 22, 30, 41, 49} << Ziffer(7) << keine
                                                       << 6 << false << 2 << u"6 Treffer, Gewinnklasse 2"_s;
    QTest::newRow("class 3: five and Superzahl")
        << Zahlen{3, 17, 22, 30, 41, 1} << Ziffer(0) << Ziffer(0) << 5 << true << 3
        << u"5 Treffer + Superzahl, Gewinnklasse 3"_s;
    QTest::newRow("class 4: five") << Zahlen{3, 17, 22, 30, 41, 1} << Ziffer(0) << Ziffer(1) << 5 << false
                                   << 4 << u"5 Treffer, Gewinnklasse 4"_s;
    QTest::newRow("class 5: four and Superzahl") << Zahlen{3, 17, 22, 30, 1, 2} << Ziffer(9) << Ziffer(9) << 4
                                                 << true << 5 << u"4 Treffer + Superzahl, Gewinnklasse 5"_s;
    // Here the draw lacks the Superzahl while the ticket has a last digit, the reverse of the case
    // with no last digit; it does not count either.
    QTest::newRow("class 6: four") << Zahlen{3, 17, 22, 30, 1, 2} << keine << Ziffer(9) << 4 << false << 6
                                   << u"4 Treffer, Gewinnklasse 6"_s;
    QTest::newRow("class 7: three and Superzahl")
        << Zahlen{49, 1, 41, 2, 30, 4} << Ziffer(3) << Ziffer(3) << 3 << true << 7
        << u"3 Treffer + Superzahl, Gewinnklasse 7"_s;
    QTest::newRow("class 8: three") << Zahlen{49, 1, 41, 2, 30, 4} << Ziffer(3) << Ziffer(4) << 3 << false
                                    << 8 << u"3 Treffer, Gewinnklasse 8"_s;
    // Only 3 and 49 hit, the first and last number of the row. Two hits win solely with the
    // Superzahl.
    QTest::newRow("class 9: two and Superzahl") << Zahlen{3, 49, 1, 2, 4, 5} << Ziffer(5) << Ziffer(5) << 2
                                                << true << 9 << u"2 Treffer + Superzahl, Gewinnklasse 9"_s;
    QTest::newRow("two without Superzahl: no class") << Zahlen{3, 49, 1, 2, 4, 5} << Ziffer(5) << Ziffer(6)
                                                     << 2 << false << 0 << u"2 Treffer, kein Gewinn"_s;
    QTest::newRow("one and Superzahl: no class") << Zahlen{3, 1, 2, 4, 5, 6} << Ziffer(5) << Ziffer(5) << 1
                                                 << true << 0 << u"1 Treffer, kein Gewinn"_s;
    QTest::newRow("none and Superzahl: no class") << Zahlen{1, 2, 4, 5, 6, 7} << Ziffer(0) << Ziffer(0) << 0
                                                  << true << 0 << u"0 Treffer, kein Gewinn"_s;
    // The last digit is 0 and the draw has no Superzahl. If a missing digit were read as 0, the
    // two would agree and this would become class 7.
    QTest::newRow("draw without Superzahl") << Zahlen{3, 17, 22, 1, 2, 4} << keine << Ziffer(0) << 3 << false
                                            << 8 << u"3 Treffer, Gewinnklasse 8"_s;
    // Neighbours of a row's numbers are no hits.
    QTest::newRow("neighbours") << Zahlen{2, 16, 23, 31, 40, 48} << Ziffer(1) << Ziffer(1) << 0 << true << 0
                                << u"0 Treffer, kein Gewinn"_s;
}

void TestVergleich::prizeClasses() {
    QFETCH(Zahlen, gezogen);
    QFETCH(Ziffer, superzahl);
    QFETCH(Ziffer, endziffer);
    QFETCH(int, treffer);
    QFETCH(bool, szzaehlt);
    QFETCH(int, klasse);
    QFETCH(QString, text);

    // The row is fixed and only the draw changes, so each table line differs in what was drawn and
    // in the two digits.
    const pruefung::Ergebnis e = pruefung::vergleichen(ziehung::Reihe{3, 17, 22, 30, 41, 49},
                                                       ziehungvon(gezogen, superzahl), endziffer);

    QCOMPARE(e.treffer, treffer);
    QCOMPARE(e.superzahl, szzaehlt);
    QCOMPARE(e.klasse, klasse);
    // The mapping to a class is also called directly with the expected values, so a failure shows
    // whether the counting or the mapping is off.
    QCOMPARE(pruefung::gewinnklasse(treffer, szzaehlt), klasse);
    QCOMPARE(pruefung::ergebnistext(e), text);
}

// The marks belong to places in the row, not in the draw. The draw 49, 5, 22, 3, 9, 10 hits the
// row's places 0, 2 and 5, while in the draw the same numbers stand at 0, 2 and 3.
void TestVergleich::hitsMarkedByPosition() {
    const ziehung::Reihe reihe{3, 17, 22, 30, 41, 49};
    const pruefung::Ergebnis e = pruefung::vergleichen(reihe, ziehungvon({49, 5, 22, 3, 9, 10}, 4), 4);
    QCOMPARE(e.getroffen, (std::array<bool, 6>{true, false, true, false, false, true}));
    // The hit numbers come in the order of the row, so 3 is first although 49 was drawn first.
    QCOMPARE(pruefung::trefferzahlen(reihe, e), (QList<int>{3, 22, 49}));
    // Three hits, and the Superzahl 4 equals the last digit 4: class 7.
    QCOMPARE(e.klasse, 7);
}

// The first argument is the Superzahl, the second the last digit. The four cases are equal,
// different, no last digit, and no Superzahl.
void TestVergleich::superzahlSentence() {
    QCOMPARE(pruefung::superzahltext(7, 7),
             u"Die Superzahl 7 stimmt mit der Endziffer der Losnummer überein: sie zählt."_s);
    QCOMPARE(pruefung::superzahltext(7, 3),
             u"Die Superzahl 7 stimmt nicht mit der Endziffer 3 überein: sie zählt nicht."_s);
    // The Superzahl 0 must be named as a digit and not be taken for a missing one.
    QCOMPARE(pruefung::superzahltext(0, keine),
             u"Ohne Endziffer der Losnummer zählt die Superzahl 0 nicht."_s);
    // Without a Superzahl the last digit makes no difference, so the sentence does not mention the
    // 3.
    QCOMPARE(pruefung::superzahltext(keine, 3), u"Ohne Superzahl zählen nur die Treffer."_s);
}

// Each line holds one input and the field where its fault is reported. Fields 0 to 5 are the
// numbers in the order they were typed.
void TestVergleich::inputFaultsAtTheirField_data() {
    QTest::addColumn<QStringList>("zahlen");
    QTest::addColumn<QString>("superzahl");
    QTest::addColumn<QString>("endziffer");
    QTest::addColumn<int>("feld"); // 6 Superzahl, 7 last digit
    QTest::addColumn<QString>("fehler");

    const QStringList gut{u"3"_s, u"17"_s, u"22"_s, u"30"_s, u"41"_s, u"49"_s};
    // Copies the valid list and changes one field, so each of these lines differs from an accepted
    // input in one place only.
    const auto mit = [&gut](int feld, const QString& text) {
        QStringList z = gut;
        z[feld] = text;
        return z;
    };
    // 50 and 0 are the nearest values outside the range on either side.
    QTest::newRow("50") << mit(2, u"50"_s) << QString() << QString() << 2
                        << u"„50“ ist keine Zahl von 1 bis 49."_s;
    QTest::newRow("0") << mit(0, u"0"_s) << QString() << QString() << 0
                       << u"„0“ ist keine Zahl von 1 bis 49."_s;
    QTest::newRow("a word") << mit(5, u"ab"_s) << QString() << QString() << 5
                            << u"„ab“ ist keine Zahl von 1 bis 49."_s;
    QTest::newRow("minus") << mit(1, u"-4"_s) << QString() << QString() << 1
                           << u"„-4“ ist keine Zahl von 1 bis 49."_s;
    // Refused for its length although its value would be 17; two digits with a leading zero, as in
    // "07", are accepted.
    QTest::newRow("three digits") << mit(1, u"017"_s) << QString() << QString() << 1
                                  << u"„017“ ist keine Zahl von 1 bis 49."_s;
    // The 17 already stands in field 1; the fault is reported at the second one, field 4.
    QTest::newRow("the same twice") << mit(4, u"17"_s) << QString() << QString() << 4
                                    << u"Die Zahl 17 steht zweimal da."_s;
    // Repeats are found by value, not by text: "03" equals the "3" in field 0. The message names
    // the number without its zero.
    QTest::newRow("the same with a leading zero")
        << mit(1, u"03"_s) << QString() << QString() << 1 << u"Die Zahl 3 steht zweimal da."_s;
    // The fault points at the first empty field, and the message counts the fields that are
    // filled: six less one gives 5.
    QTest::newRow("one missing") << mit(3, QString()) << QString() << QString() << 3
                                 << u"Bitte geben Sie sechs Gewinnzahlen ein; es sind erst 5."_s;
    QTest::newRow("only blanks") << mit(0, u"  "_s) << QString() << QString() << 0
                                 << u"Bitte geben Sie sechs Gewinnzahlen ein; es sind erst 5."_s;
    // With nothing typed at all there is no count to report, so this case has a sentence of its
    // own.
    QTest::newRow("none") << QStringList(6, QString()) << QString() << QString() << 0
                          << u"Bitte geben Sie die sechs Gewinnzahlen ein."_s;
    // The list itself is shorter here. The field is 4, the first place without an entry, just as
    // if it were there and empty.
    QTest::newRow("four given on the command line")
        << gut.mid(0, 4) << QString() << QString() << 4
        << u"Bitte geben Sie sechs Gewinnzahlen ein; es sind erst 4."_s;
    // A seventh number has no field of its own, so the fault is put at the last number field, 5,
    // while the message gives the full count.
    QTest::newRow("seven given on the command line")
        << gut + QStringList{u"1"_s} << QString() << QString() << 5
        << u"Eine Ziehung hat sechs Gewinnzahlen, nicht 7."_s;
    // The first fault in the order of the fields.
    QTest::newRow("empty before a bad one")
        << QStringList{u"3"_s, QString(), u"22"_s, u"30"_s, u"99"_s, u"49"_s} << QString() << QString() << 1
        << u"Bitte geben Sie sechs Gewinnzahlen ein; es sind erst 5."_s;
    QTest::newRow("Superzahl 10")
        << gut << u"10"_s << QString() << 6
        << u"Die Superzahl ist eine Ziffer von 0 bis 9 oder bleibt leer; „10“ ist keine."_s;
    // The last digit is valid here, so the fault must be laid to the Superzahl alone.
    QTest::newRow("Superzahl a letter")
        << gut << u"x"_s << u"3"_s << 6
        << u"Die Superzahl ist eine Ziffer von 0 bis 9 oder bleibt leer; „x“ ist "
           u"keine."_s;
    // Numbers and Superzahl pass, and only then is the last digit at fault, in field 7.
    QTest::newRow("last digit -1")
        << gut << u"3"_s << u"-1"_s << 7
        << u"Die Endziffer der Losnummer ist eine Ziffer von 0 bis 9 oder bleibt leer; "
           u"„-1“ ist keine."_s;
}

void TestVergleich::inputFaultsAtTheirField() {
    QFETCH(QStringList, zahlen);
    QFETCH(QString, superzahl);
    QFETCH(QString, endziffer);
    QFETCH(int, feld);
    QFETCH(QString, fehler);

    const pruefung::Eingabe e = pruefung::eingabelesen(zahlen, superzahl, endziffer);

    // Faulty input yields no draw at all, not a partly filled one.
    QVERIFY(!e.ziehung);
    QCOMPARE(e.feld, feld);
    QCOMPARE(e.fehler, fehler);
}

void TestVergleich::inputAccepted() {
    // Blanks around the texts do not count; empty Superzahl and last digit are none.
    pruefung::Eingabe e =
        pruefung::eingabelesen({u" 49"_s, u"3 "_s, u"07"_s, u"22"_s, u"1"_s, u"30"_s}, QString(), u" "_s);
    QVERIFY(e.ziehung);
    // The numbers stay in the order they were typed, unsorted, and "07" is read as 7.
    QCOMPARE(e.ziehung->zahlen(), (Zahlen{49, 3, 7, 22, 1, 30}));
    QCOMPARE(e.ziehung->superzahl(), keine);
    QCOMPARE(e.endziffer, keine);
    // -1 means that no field has a fault; 0 cannot serve for that, as it is the first number
    // field.
    QCOMPARE(e.feld, -1);
    QVERIFY(e.fehler.isEmpty());

    // Both ends of the digit range. The typed "0" must arrive as the digit 0 and not as an empty
    // value.
    e = pruefung::eingabelesen({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}, u"0"_s, u"9"_s);
    QVERIFY(e.ziehung);
    QCOMPARE(e.ziehung->superzahl(), Ziffer(0));
    QCOMPARE(e.endziffer, Ziffer(9));
}

// tag is the date handed in and gehalten the date expected back. They differ only for the day that
// is too far off: it is valid going in and null coming out. The other lines try the smallest and
// largest values of each part, and a draw without a day.
void TestVergleich::drawKeepsWhatItHolds_data() {
    QTest::addColumn<Zahlen>("zahlen");
    QTest::addColumn<Ziffer>("superzahl");
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<QDate>("gehalten");

    QTest::newRow("first draw of the archive")
        << Zahlen{3, 12, 13, 16, 23, 41} << keine << QDate(1955, 10, 9) << QDate(1955, 10, 9);
    QTest::newRow("lowest numbers, Superzahl 0, first day a file can name")
        << Zahlen{1, 2, 3, 4, 5, 6} << Ziffer(0) << QDate(1000, 1, 1) << QDate(1000, 1, 1);
    QTest::newRow("highest numbers, Superzahl 9, last day a file can name")
        << Zahlen{49, 48, 47, 46, 45, 44} << Ziffer(9) << QDate(9999, 12, 31) << QDate(9999, 12, 31);
    QTest::newRow("typed, without a day") << Zahlen{49, 3, 7, 22, 1, 30} << Ziffer(7) << QDate() << QDate();
    // About 750 million years on: no day of a file, and held as none rather than as another day.
    QTest::newRow("a day beyond what the draw can hold")
        << Zahlen{1, 2, 3, 4, 5, 6} << Ziffer(5) << QDate::fromJulianDay(qint64{1} << 38) << QDate();
}

void TestVergleich::drawKeepsWhatItHolds() {
    QFETCH(Zahlen, zahlen);
    QFETCH(Ziffer, superzahl);
    QFETCH(QDate, tag);
    QFETCH(QDate, gehalten);
    // A date is either valid or null, so a null date in the table is the one way to say that there
    // is no day.
    QCOMPARE(tag.isValid(), !tag.isNull());

    Ziehung z(zahlen, superzahl, tag);
    QCOMPARE(z.zahlen(), zahlen);
    // The access to single numbers must agree with the whole array, place by place.
    for (std::size_t k = 0; k < 6; ++k)
        QCOMPARE(z.zahl(k), zahlen[k]);
    QCOMPARE(z.superzahl(), superzahl);
    QCOMPARE(z.datum(), gehalten);

    // Changed field by field, each keeps the others.
    z.setzesuperzahl(std::nullopt);
    QCOMPARE(z.superzahl(), keine);
    QCOMPARE(z.zahlen(), zahlen);
    // Places count from 0, so this changes the last number. The fourth place next to it is checked
    // to show that the write does not spill over.
    z.setzezahl(5, 17);
    QCOMPARE(z.zahl(5), 17);
    QCOMPARE(z.zahl(4), zahlen[4]);
    // Setting a day must leave the emptied Superzahl empty.
    z.setzedatum(QDate(2026, 7, 22));
    QCOMPARE(z.datum(), QDate(2026, 7, 22));
    QCOMPARE(z.superzahl(), keine);
    z.setzesuperzahl(superzahl);
    // A real day was set just before. For the lines without a day, and for the one too far off,
    // the setter has to clear that day instead of leaving it in place.
    z.setzedatum(tag);
    QCOMPARE(z.superzahl(), superzahl);
    QCOMPARE(z.datum(), gehalten);
    // A draw without a day comes before every day, as a date that is none does.
    QVERIFY(Ziehung({1, 2, 3, 4, 5, 6}, keine).tag() <
            Ziehung({1, 2, 3, 4, 5, 6}, keine, QDate(1000, 1, 1)).tag());
}

// Sums up six draws for two rows and one empty line. The remark beside each draw gives the hits of
// both rows and, in brackets, the class.
void TestVergleich::balanceOverDraws() {
    // The braces leave all places empty; the lines that are not filled below stand for no row.
    pruefung::Reihenliste reihen{};
    reihen[0] = ziehung::Reihe{1, 2, 3, 4, 5, 6};
    reihen[1] = ziehung::Reihe{10, 20, 30, 40, 41, 42};
    // reihen[2] is a line of the tip file that is no row.
    const QList<Ziehung> ziehungen{
        ziehungvon({1, 2, 3, 10, 20, 30}, 5, QDate(2013, 5, 4)),     // row 1: 3+SZ (7); row 2: 3+SZ (7)
        ziehungvon({1, 2, 3, 4, 11, 12}, 1, QDate(2014, 1, 1)),      // row 1: 4 (6); row 2: 0
        ziehungvon({1, 2, 13, 14, 15, 16}, 5, QDate(2015, 2, 2)),    // row 1: 2+SZ (9); row 2: 0+SZ
        ziehungvon({1, 2, 3, 4, 10, 16}, 5, QDate(2016, 3, 3)),      // row 1: 4+SZ (5); row 2: 1
        ziehungvon({1, 2, 3, 4, 20, 17}, 5, QDate(2017, 4, 4)),      // row 1: 4+SZ (5) again; row 2: 1
        ziehungvon({40, 41, 42, 33, 34, 35}, {}, QDate(2018, 5, 5)), // row 1: 0; row 2: 3 (8)
    };
    const auto b = pruefung::bilanz(reihen, ziehungen, 5);

    QVERIFY(b[0].gewertet);
    // The index is the number of hits. Row 1 hits 3, 4, 2, 4, 4 and 0 numbers, so place 4 holds 3
    // and places 0, 2 and 3 hold 1 each.
    QCOMPARE(b[0].nachtreffer, (std::array<int, 7>{1, 0, 1, 1, 3, 0, 0}));
    // The index is the class, with place 0 for draws that won nothing. The three draws with four
    // hits split up into two of class 5, with Superzahl, and one of class 6. The counts add up to
    // the six draws.
    QCOMPARE(b[0].nachklasse, (std::array<int, 10>{1, 0, 0, 0, 0, 2, 1, 1, 0, 1}));
    // Of the two draws that brought the best class, the latest.
    QCOMPARE(b[0].besteklasse, 5);
    QCOMPARE(b[0].bestetreffer, 4);
    QVERIFY(b[0].bestesuperzahl);
    QCOMPARE(b[0].bestesdatum, QDate(2017, 4, 4));
    QCOMPARE(pruefung::bestestext(b[0]), u"Kl. 5 am 04.04.2017"_s);

    // Row 2 hits 3, 0, 0, 1, 1 and 3 numbers.
    QCOMPARE(b[1].nachtreffer, (std::array<int, 7>{2, 2, 0, 2, 0, 0, 0}));
    // Its two draws with three hits are class 7 in 2013, with Superzahl, and class 8 in 2018,
    // without; the other four win nothing.
    QCOMPARE(b[1].nachklasse, (std::array<int, 10>{4, 0, 0, 0, 0, 0, 0, 1, 1, 0}));
    QCOMPARE(b[1].besteklasse, 7);
    // The better class decides before the date, so 2013 stands although 2018 is later.
    QCOMPARE(b[1].bestesdatum, QDate(2013, 5, 4));

    // An empty line is marked as not counted and keeps zeros everywhere. Its text is a dash, to
    // tell it from a row that was counted and hit nothing.
    QVERIFY(!b[2].gewertet);
    QCOMPARE(b[2].nachtreffer, (std::array<int, 7>{}));
    QCOMPARE(pruefung::bestestext(b[2]), u"–"_s);

    // Without the last digit the Superzahl never counts: row 1 is best with class 6, last on 04.04.2017.
    const auto ohne = pruefung::bilanz(reihen, ziehungen, std::nullopt);
    // The same draws without the last digit: the hits 3, 4, 2, 4, 4, 0 become the classes 8, 6,
    // none, 6, 6, none.
    QCOMPARE(ohne[0].nachklasse, (std::array<int, 10>{2, 0, 0, 0, 0, 0, 3, 0, 1, 0}));
    QCOMPARE(ohne[0].besteklasse, 6);
    QCOMPARE(ohne[0].bestesdatum, QDate(2017, 4, 4));

    // A row that never reaches a class: its most hits.
    pruefung::Reihenliste eine{};
    eine[0] = ziehung::Reihe{44, 45, 46, 47, 48, 49};
    const auto wenig = pruefung::bilanz(eine, ziehungen, 5);
    // 0 means no class, although among real classes the smaller number is the better one. A search
    // for the smallest class must therefore leave 0 out.
    QCOMPARE(wenig[0].besteklasse, 0);
    QCOMPARE(wenig[0].bestetreffer, 0);
    QCOMPARE(pruefung::bestestext(wenig[0]), u"0 Treffer"_s);
}

// The same row is summed up over draws in different orders, so the result must not depend on which
// draw is read first. Class decides first; without a class the number of hits does; among equals
// the later date.
void TestVergleich::bestResultLatestWhateverTheOrder_data() {
    QTest::addColumn<Ziehungen>("ziehungen");
    QTest::addColumn<int>("klasse");
    QTest::addColumn<int>("treffer");
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<QString>("text");

    // The row 1, 2, 3, 4, 5, 6 with the last digit 5.
    const Ziehung vier2016 = ziehungvon({1, 2, 3, 4, 10, 16}, 5, QDate(2016, 3, 3));    // 4 + SZ: class 5
    const Ziehung vier2019 = ziehungvon({1, 2, 3, 4, 20, 17}, 5, QDate(2019, 4, 4));    // 4 + SZ: class 5
    const Ziehung drei2024 = ziehungvon({1, 2, 3, 40, 41, 42}, 5, QDate(2024, 7, 20));  // 3 + SZ: class 7
    const Ziehung eins2018 = ziehungvon({1, 20, 30, 40, 41, 42}, 1, QDate(2018, 1, 6)); // 1: none
    const Ziehung eins2021 = ziehungvon({2, 20, 30, 40, 41, 42}, 1, QDate(2021, 1, 9)); // 1: none
    const Ziehung null2022 = ziehungvon({7, 20, 30, 40, 41, 42}, 1, QDate(2022, 1, 8)); // 0: none
    // Both draws with four hits are class 5, so the date decides: 2019 before 2016. The draw of
    // 2024 is later still but only class 7.
    QTest::addRow("oldest first") << Ziehungen{vier2016, vier2019, drei2024} << 5 << 4 << QDate(2019, 4, 4)
                                  << u"Kl. 5 am 04.04.2019"_s;
    QTest::addRow("newest first") << Ziehungen{drei2024, vier2019, vier2016} << 5 << 4 << QDate(2019, 4, 4)
                                  << u"Kl. 5 am 04.04.2019"_s;
    QTest::addRow("mixed") << Ziehungen{vier2019, drei2024, vier2016} << 5 << 4 << QDate(2019, 4, 4)
                           << u"Kl. 5 am 04.04.2019"_s;
    // The later draw comes first and is only class 7. Class 5 from 2016 must replace it in spite
    // of the older date.
    QTest::addRow("a better class before a later worse one")
        << Ziehungen{drei2024, vier2016} << 5 << 4 << QDate(2016, 3, 3) << u"Kl. 5 am 03.03.2016"_s;
    // The draw of 2022 is the latest but has no hit. Of the two with one hit, 2021 wins over 2018,
    // and the text names the hits without a date.
    QTest::addRow("no class: most hits, the latest of them")
        << Ziehungen{eins2021, null2022, eins2018} << 0 << 1 << QDate(2021, 1, 9) << u"1 Treffer"_s;
}

void TestVergleich::bestResultLatestWhateverTheOrder() {
    QFETCH(Ziehungen, ziehungen);
    QFETCH(int, klasse);
    QFETCH(int, treffer);
    QFETCH(QDate, tag);
    QFETCH(QString, text);
    pruefung::Reihenliste reihen{};
    reihen[0] = ziehung::Reihe{1, 2, 3, 4, 5, 6};
    // The last digit 5 matches the Superzahl of the draws with three or four hits, but not the 1
    // of the others.
    const auto b = pruefung::bilanz(reihen, ziehungen, 5);
    QCOMPARE(b[0].besteklasse, klasse);
    QCOMPARE(b[0].bestetreffer, treffer);
    QCOMPARE(b[0].bestesdatum, tag);
    QCOMPARE(pruefung::bestestext(b[0]), text);
}

// The list holds only draws that won a class, latest first. Of four draws the one of 2026 has two
// hits without Superzahl and drops out, although it is the newest.
void TestVergleich::winsListedLatestFirst() {
    pruefung::Reihenliste reihen{};
    reihen[0] = ziehung::Reihe{3, 5, 10, 14, 25, 49};
    const Ziehungen ziehungen{
        ziehungvon({3, 5, 10, 40, 41, 42}, 3, QDate(2024, 7, 20)), // 3 + SZ: class 7
        ziehungvon({3, 5, 30, 40, 41, 42}, 1, QDate(2026, 7, 22)), // 2: none
        ziehungvon({49, 25, 14, 10, 5, 1}, 1, QDate(2025, 1, 4)),  // 5: class 4
        ziehungvon({3, 5, 30, 40, 41, 42}, 3, QDate(2013, 5, 4)),  // 2 + SZ: class 9
    };
    const auto b = pruefung::bilanz(reihen, ziehungen, 3);
    QStringList liste;
    // Each win is turned into one line of text, so that order, numbers, Superzahl and sentence are
    // compared together and a failure shows the whole entry.
    for (const pruefung::Gewinn& g : b[0].gewinne) {
        QStringList zahlen;
        for (const int z : g.zahlen)
            zahlen.append(QString::number(z));
        // A missing Superzahl would show as -1, a value no draw can have.
        liste.append(u"%1 %2 SZ %3: %4"_s.arg(g.datum.toString(Qt::ISODate), zahlen.join(u','))
                         .arg(g.superzahl.value_or(-1))
                         .arg(pruefung::gewinntext(g)));
    }
    // The numbers appear as they were drawn: the win of 2025 starts with 49 and is not sorted.
    QCOMPARE(liste,
             (QStringList{u"2025-01-04 49,25,14,10,5,1 SZ 1: 5 Treffer, Gewinnklasse 4"_s,
                          u"2024-07-20 3,5,10,40,41,42 SZ 3: 3 Treffer + Superzahl, Gewinnklasse 7"_s,
                          u"2013-05-04 3,5,30,40,41,42 SZ 3: 2 Treffer + Superzahl, Gewinnklasse 9"_s}));
}

// For each kind of period the table lists the days picked and three texts: the short name, the
// heading above the results and the extent of the draws.
void TestVergleich::periodPicksItsDraws_data() {
    QTest::addColumn<Zeitraum>("zeitraum");
    QTest::addColumn<QList<QDate>>("tage");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kopf");
    QTest::addColumn<QString>("umfang");

    // One draw falls on the very day the period starts, so a comparison that leaves out the first
    // day would lose it.
    QTest::addRow("since the rows were made, that day included")
        << Zeitraum{Zeitraumart::seiterstellung, QDate(2024, 12, 14)}
        << QList<QDate>{QDate(2024, 12, 14), QDate(2026, 7, 22)}
        << u"seit Erstellung der Tipps (14.12.2024)"_s
        << u"seit Erstellung der Tipps (14.12.2024), nach den heutigen Gewinnklassen"_s
        << u"2 Ziehungen vom 14.12.2024 bis 22.07.2026"_s;
    // The start is built into this kind, so its date stays empty. The draw of 01.05.2013 lies
    // three days before it and must be missing.
    QTest::addRow("since today's classes")
        << Zeitraum{Zeitraumart::heutigeklassen, {}}
        << QList<QDate>{QDate(2013, 5, 4), QDate(2024, 12, 14), QDate(2026, 7, 22)}
        << u"seit 04.05.2013 (heutige Gewinnklassen)"_s
        << u"seit 04.05.2013, nach den heutigen Gewinnklassen"_s
        << u"3 Ziehungen vom 04.05.2013 bis 22.07.2026"_s;
    // The heading gets an added clause here, because draws from before 04.05.2013 are measured by
    // classes that came later.
    QTest::addRow("all draws")
        << Zeitraum{Zeitraumart::alle, {}}
        << QList<QDate>{QDate(1955, 10, 9), QDate(2013, 5, 1), QDate(2013, 5, 4), QDate(2024, 12, 14),
                        QDate(2026, 7, 22)}
        << u"alle Ziehungen"_s
        << u"alle Ziehungen, nach den heutigen Gewinnklassen, die erst seit 04.05.2013 gelten"_s
        << u"5 Ziehungen vom 09.10.1955 bis 22.07.2026"_s;
    // The draw of 01.05.2013 is among those picked, so the heading carries the same clause as for
    // all draws. The 1955 draw lies before the chosen day.
    QTest::addRow("from a day before today's classes")
        << Zeitraum{Zeitraumart::abdatum, QDate(2000, 1, 1)}
        << QList<QDate>{QDate(2013, 5, 1), QDate(2013, 5, 4), QDate(2024, 12, 14), QDate(2026, 7, 22)}
        << u"ab 01.01.2000"_s
        << u"ab 01.01.2000, nach den heutigen Gewinnklassen, die erst seit 04.05.2013 gelten"_s
        << u"4 Ziehungen vom 01.05.2013 bis 22.07.2026"_s;
    // The day after the newest draw picks nothing; the extent then has its own words, as there is
    // no first or last day to name.
    QTest::addRow("from a day without a draw since")
        << Zeitraum{Zeitraumart::abdatum, QDate(2026, 7, 23)} << QList<QDate>{} << u"ab 23.07.2026"_s
        << u"ab 23.07.2026, nach den heutigen Gewinnklassen"_s << u"keine Ziehung"_s;
}

void TestVergleich::periodPicksItsDraws() {
    QFETCH(Zeitraum, zeitraum);
    QFETCH(QList<QDate>, tage);
    QFETCH(QString, name);
    QFETCH(QString, kopf);
    QFETCH(QString, umfang);
    // Out of order, as a file may have them.
    const Ziehungen alle{ziehungvon({1, 2, 3, 4, 5, 6}, {}, QDate(2024, 12, 14)),
                         ziehungvon({1, 2, 3, 4, 5, 6}, {}, QDate(1955, 10, 9)),
                         ziehungvon({1, 2, 3, 4, 5, 6}, {}, QDate(2013, 5, 1)),
                         ziehungvon({1, 2, 3, 4, 5, 6}, {}, QDate(2013, 5, 4)),
                         ziehungvon({1, 2, 3, 4, 5, 6}, {}, QDate(2026, 7, 22))};
    const Ziehungen auswahl = pruefung::imzeitraum(alle, zeitraum);
    QList<QDate> gewaehlt;
    for (const Ziehung& z : auswahl)
        gewaehlt.append(z.datum());
    // Sorted before comparing, so this test demands which draws are picked but not their order.
    std::sort(gewaehlt.begin(), gewaehlt.end());
    QCOMPARE(gewaehlt, tage);
    QCOMPARE(pruefung::zeitraumname(zeitraum), name);
    // The heading is given the picked draws as well as the period.
    QCOMPARE(pruefung::zeitraumkopf(zeitraum, auswahl), kopf);
    // Receives the unsorted selection. Among all draws the 1955 one stands second, so the first
    // and last day cannot simply be read off the ends of the list.
    QCOMPARE(pruefung::ziehungsumfang(auswahl), umfang);
}

// The sentence names the rows with the best class in the newest draw. It has to choose between
// "Reihe" and "Reihen", join the numbers with commas and "und", and add the Superzahl only where
// it counts.
void TestVergleich::newestDrawLine_data() {
    QTest::addColumn<Zahlen>("gezogen");
    QTest::addColumn<Ziffer>("superzahl");
    QTest::addColumn<Ziffer>("endziffer");
    QTest::addColumn<QString>("text");

    // The rows 1..3 below; row 4 is a line that is no row.
    QTest::addRow("one row, Superzahl counts") << Zahlen{4, 8, 15, 40, 41, 49} << Ziffer(3) << Ziffer(3)
                                               << u"Letzte Ziehung vom 22.07.2026: Reihe 3 mit 3 Treffern + "
                                                  u"Superzahl, Gewinnklasse 7"_s;
    // The same draw as before, 4, 8 and 15 from row 3, but with another last digit: class 8
    // instead of 7.
    QTest::addRow("one row, other last digit") << Zahlen{4, 8, 15, 40, 41, 49} << Ziffer(3) << Ziffer(5)
                                               << u"Letzte Ziehung vom 22.07.2026: Reihe 3 mit 3 Treffern, "
                                                  u"Gewinnklasse 8"_s;
    // 3, 11, 19 come from row 1 and 5, 9, 16 from row 2, so both have three hits and share the
    // sentence.
    QTest::addRow("two rows alike") << Zahlen{3, 11, 19, 5, 9, 16} << keine << keine
                                    << u"Letzte Ziehung vom 22.07.2026: Reihen 1 und 2 mit 3 Treffern, "
                                       u"Gewinnklasse 8"_s;
    // Each row has two of the six numbers, which wins only because the Superzahl counts.
    QTest::addRow("three rows alike")
        << Zahlen{3, 11, 5, 9, 4, 8} << Ziffer(1) << Ziffer(1)
        << u"Letzte Ziehung vom 22.07.2026: Reihen 1, 2 und 3 mit 2 Treffern + Superzahl, Gewinnklasse 9"_s;
    // Row 1 has four hits. Row 3 has two, 4 and 8, which is no class without the Superzahl, so it
    // is not named.
    QTest::addRow("the best row named") << Zahlen{3, 11, 19, 25, 4, 8} << keine << keine
                                        << u"Letzte Ziehung vom 22.07.2026: Reihe 1 mit 4 Treffern, "
                                           u"Gewinnklasse 6"_s;
    // Each row has exactly one hit, from 3, 5 and 4; the sentence leaves the hits out.
    QTest::addRow("no class") << Zahlen{3, 5, 4, 40, 41, 49} << Ziffer(0) << keine
                              << u"Letzte Ziehung vom 22.07.2026: keine Gewinnklasse"_s;
}

// The newest draw stands between two older ones that match row 1 and row 2 completely. Picking
// either of them by its place in the list would give the wrong day.
void TestVergleich::newestDrawLine() {
    QFETCH(Zahlen, gezogen);
    QFETCH(Ziffer, superzahl);
    QFETCH(Ziffer, endziffer);
    QFETCH(QString, text);
    pruefung::Reihenliste reihen{};
    reihen[0] = ziehung::Reihe{3, 11, 19, 25, 33, 47};
    reihen[1] = ziehung::Reihe{5, 9, 16, 27, 38, 44};
    reihen[2] = ziehung::Reihe{4, 8, 15, 23, 31, 42};
    // The newest by date, wherever it stands.
    const Ziehungen ziehungen{ziehungvon({3, 11, 19, 25, 33, 47}, 1, QDate(2024, 1, 6)),
                              ziehungvon(gezogen, superzahl, QDate(2026, 7, 22)),
                              ziehungvon({5, 9, 16, 27, 38, 44}, 1, QDate(2025, 1, 4))};
    const auto neueste = pruefung::neuesteziehung(ziehungen);
    QVERIFY(neueste);
    QCOMPARE(neueste->datum(), QDate(2026, 7, 22));
    QCOMPARE(pruefung::letzteziehungtext(reihen, *neueste, endziffer), text);
    // An empty list has no newest draw, and the result is empty too.
    QVERIFY(!pruefung::neuesteziehung({}));
}

// Each line gives a screen and the place of the main window, and expects where the comparison
// window goes, whether the rows stay visible and how far the main window has to move. The places
// follow from the sizes: beside on the right starts at 100 + 697 = 797.
void TestVergleich::windowLeavesTheRowsInSight_data() {
    QTest::addColumn<QRect>("bildschirm");
    QTest::addColumn<QPoint>("haupt"); // the main window's frame, 697 × 500
    QTest::addColumn<QRect>("platz");  // the window's frame, 835 × 473
    QTest::addColumn<bool>("frei");
    QTest::addColumn<QPoint>("versatz"); // how far the main window steps aside

    // The rows lie 160 px in and 168 px down, 384 × 142.
    QTest::addRow("beside on the right")
        << QRect(0, 0, 1920, 1080) << QPoint(100, 100) << QRect(797, 100, 835, 473) << true << QPoint();
    // On the right the window would start at 1897 and leave the screen, so it goes left: 1200 -
    // 835 = 365.
    QTest::addRow("beside on the left")
        << QRect(0, 0, 1920, 1080) << QPoint(1200, 100) << QRect(365, 100, 835, 473) << true << QPoint();
    // Starting at 700 the window would end at 1173, beyond 1080; it is moved up to 1080 - 473 =
    // 607.
    QTest::addRow("beside, moved up into the screen")
        << QRect(0, 0, 1920, 1080) << QPoint(100, 700) << QRect(797, 607, 835, 473) << true << QPoint();
    // Neither side has 835 px. Below the rows starts at 168 + 142 = 310; the window may cover the
    // main window as long as the rows stay free.
    QTest::addRow("below the rows on a narrow screen")
        << QRect(0, 0, 1280, 1024) << QPoint(0, 0) << QRect(0, 310, 835, 473) << true << QPoint();
    // Right of the rows starts at 160 + 384 = 544 and ends at 1379, within 1440. Below the rows
    // would fit too, from 340 to 813, but the place on the right comes first.
    QTest::addRow("right of the rows on a panel's screen")
        << QRect(0, 30, 1440, 870) << QPoint(0, 30) << QRect(544, 30, 835, 473) << true << QPoint();
    // In the middle of these screens no place leaves the rows free; the main window steps aside
    // as little as one place needs: 17 px down, or 13 px up.
    QTest::addRow("centred on 1680 × 1050: above the rows, the main window 17 px down")
        << QRect(0, 0, 1680, 1050) << QPoint(491, 288) << QRect(491, 0, 835, 473) << true << QPoint(0, 17);
    // The rows end at 270 + 168 + 142 = 580, and 580 + 473 = 1053 is 13 more than the screen has.
    // A place above would need 35 px down, so 13 up is the smaller step.
    QTest::addRow("centred on 1920 × 1040 beside a panel: below the rows, the main window 13 px up")
        << QRect(0, 0, 1920, 1040) << QPoint(611, 270) << QRect(611, 567, 835, 473) << true << QPoint(0, -13);
    // The lowest place starts at 768 - 473 = 295 and covers the rows from there to 360, 65 of
    // their 142 px. Moving up by 65 would free them, but the main window has only 50 px above it,
    // so it stays put.
    QTest::addRow("no room: the place covering the least of the rows")
        << QRect(0, 0, 1024, 768) << QPoint(100, 50) << QRect(100, 295, 835, 473) << false << QPoint();
}

void TestVergleich::windowLeavesTheRowsInSight() {
    QFETCH(QRect, bildschirm);
    QFETCH(QPoint, haupt);
    QFETCH(QRect, platz);
    QFETCH(bool, frei);
    QFETCH(QPoint, versatz);
    const QRect h(haupt, QSize(697, 500));
    // The rows are placed relative to the main window's frame, so they move with it, both here and
    // when it steps aside.
    const QRect reihen(haupt + QPoint(160, 168), QSize(384, 142));
    const vergleichsplatz::Platz p = vergleichsplatz::waehlen(bildschirm, h, reihen, QSize(835, 473));
    QCOMPARE(p.rahmen, platz);
    QCOMPARE(p.frei, frei);
    QCOMPARE(p.hauptversatz, versatz);
    // Free means on the screen and clear of the rows where they then are; a main window that
    // steps aside stays whole on the screen.
    QCOMPARE(p.frei, bildschirm.contains(p.rahmen) && !p.rahmen.intersects(reihen.translated(versatz)));
    QVERIFY(versatz.isNull() || bildschirm.contains(h.translated(versatz)));
}

// The result is indexed by the number itself, so h[3] is the number 3. It holds how often the
// number was drawn and on which day last.
void TestVergleich::frequencyOfTheNumbers() {
    const Ziehungen ziehungen{ziehungvon({3, 5, 10, 14, 25, 49}, 3, QDate(2026, 7, 22)),
                              ziehungvon({49, 1, 2, 3, 4, 6}, {}, QDate(1955, 10, 9)),
                              ziehungvon({3, 12, 13, 16, 23, 41}, 1, QDate(2013, 5, 4))};
    const auto h = pruefung::haeufigkeit(ziehungen);
    QCOMPARE(h[3].anzahl, 3);
    // The newest draw stands first in the list, so taking the date of the last draw read would
    // give 2013 here.
    QCOMPARE(h[3].zuletzt, QDate(2026, 7, 22));
    QCOMPARE(h[49].anzahl, 2);
    // 49 was drawn in 2026 and in 1955, and the older draw is read later; it must not overwrite
    // the newer day.
    QCOMPARE(h[49].zuletzt, QDate(2026, 7, 22));
    QCOMPARE(h[1].anzahl, 1);
    QCOMPARE(h[1].zuletzt, QDate(1955, 10, 9));
    QCOMPARE(h[41].zuletzt, QDate(2013, 5, 4));
    QCOMPARE(h[7].anzahl, 0);
    // A number that was never drawn has the count 0 and no valid date.
    QVERIFY(!h[7].zuletzt.isValid());
    int summe = 0;
    for (const auto& e : h)
        summe += e.anzahl;
    // Three draws of six numbers make 18. The sum runs over the whole container, so a number
    // counted twice or at a wrong extra place would show up.
    QCOMPARE(summe, 18);
}

// The test class is declared in this source file, so the moc output is included after it; without
// that the functions behind Q_OBJECT would be missing at link time.
FORTOLAN_KERNTEST_MAIN(TestVergleich)
#include "tst_vergleich.moc"
