/*
 * Checks the two lookups of star signs: chinesisch() maps a full date to one name, westlich() maps
 * a day and a month to a sign with planet, house and element. Table slots pin the days on both
 * sides of a change; each _data slot fills the rows that the slot of the same name fetches. Two
 * further slots walk day by day and compare the changes with a fixed order, so a gap or swap
 * between the pinned days fails too.
 */
#include "personal/sternzeichen.h"
#include "testumgebung.h"

#include <QObject>

using namespace Qt::StringLiterals;

class TestSternzeichen : public QObject {
    Q_OBJECT
private slots:
    void chineseSign_data();
    void chineseSign();
    void chinesePeriodsFollowEachOther();
    void westernSign_data();
    void westernSign();
    void westernSignForImpossibleDay_data();
    void westernSignForImpossibleDay();
    void westernSignsCoverTheYearInOrder();
};

void TestSternzeichen::chineseSign_data() {
    QTest::addColumn<QDate>("geburt");
    QTest::addColumn<QString>("zeichen");
    // The sign does not follow the calendar year: in 1975 it changes on 11 February, so the 5th
    // and the 10th still belong to Tiger and the 11th starts Hase.
    QTest::newRow("5.2.1975") << QDate(1975, 2, 5) << u"Tiger"_s;
    QTest::newRow("10.2.1975") << QDate(1975, 2, 10) << u"Tiger"_s;
    QTest::newRow("11.2.1975") << QDate(1975, 2, 11) << u"Hase"_s;
    // The known span runs from 18 February 1912 to 5 February 2008, both included; one day outside
    // either end already gives "nicht bekannt".
    QTest::newRow("18.02.1912, first day") << QDate(1912, 2, 18) << u"Ratte"_s;
    QTest::newRow("17.2.1912, before all") << QDate(1912, 2, 17) << u"nicht bekannt"_s;
    QTest::newRow("5.2.2008, last day") << QDate(2008, 2, 5) << u"Schwein"_s;
    QTest::newRow("6.2.2008, after all") << QDate(2008, 2, 6) << u"nicht bekannt"_s;
    QTest::newRow("1.1.1900") << QDate(1900, 1, 1) << u"nicht bekannt"_s;
    QTest::newRow("14.12.2024") << QDate(2024, 12, 14) << u"nicht bekannt"_s;
    QTest::newRow("5.2.1913, Ratte to the end") << QDate(1913, 2, 5) << u"Ratte"_s;
    QTest::newRow("6.2.1913, Büffel from the start") << QDate(1913, 2, 6) << u"Büffel"_s;
    QTest::newRow("31.1.1984, Schwein") << QDate(1984, 1, 31) << u"Schwein"_s;
    QTest::newRow("1.2.1984, Ratte") << QDate(1984, 2, 1) << u"Ratte"_s;
    QTest::newRow("29.2.1976, leap day") << QDate(1976, 2, 29) << u"Drache"_s;
    QTest::newRow("24.1.2001, Drache") << QDate(2001, 1, 24) << u"Drache"_s;
    QTest::newRow("25.1.2001, Schlange") << QDate(2001, 1, 25) << u"Schlange"_s;
    // A default QDate is invalid and has to give the same text as a date outside the span, not an
    // empty string.
    QTest::newRow("invalid date") << QDate() << u"nicht bekannt"_s;
}

void TestSternzeichen::chineseSign() {
    QFETCH(QDate, geburt);
    QFETCH(QString, zeichen);
    QCOMPARE(sternzeichen::chinesisch(geburt), zeichen);
}

void TestSternzeichen::chinesePeriodsFollowEachOther() {
    // Day by day from before the first period to after the last: every day has a sign,
    // each new year brings the next sign of the cycle, and it begins in January or February.
    const QStringList kreis{u"Ratte"_s, u"Büffel"_s, u"Tiger"_s, u"Hase"_s, u"Drache"_s, u"Schlange"_s,
                            u"Pferd"_s, u"Ziege"_s,  u"Affe"_s,  u"Hahn"_s, u"Hund"_s,   u"Schwein"_s};
    // Starting from the day before the first period makes 18 February 1912 differ from vorher, so
    // the first period counts as a change too.
    QString vorher = sternzeichen::chinesisch(QDate(1912, 2, 17));
    QCOMPARE(vorher, u"nicht bekannt"_s);
    int wechsel = 0;
    for (QDate d(1912, 2, 18); d <= QDate(2008, 2, 5); d = d.addDays(1)) {
        const QString zeichen = sternzeichen::chinesisch(d);
        if (zeichen == vorher)
            continue;
        // A hole in the span would show up here: "nicht bekannt" differs from vorher but is not in
        // kreis. The check has to come before the indexOf() below, which gives -1 for a text that
        // is not in the list.
        QVERIFY2(kreis.contains(zeichen), qPrintable(d.toString(Qt::ISODate)));
        // The first change has no predecessor in kreis. Later the index goes up by one and wraps:
        // after Schwein at 11 comes (11 + 1) % 12 = 0, Ratte.
        if (wechsel == 0)
            QCOMPARE(zeichen, u"Ratte"_s);
        else
            QCOMPARE(kreis.indexOf(zeichen), (kreis.indexOf(vorher) + 1) % 12);
        QVERIFY2(d.month() <= 2, qPrintable(d.toString(Qt::ISODate)));
        vorher = zeichen;
        ++wechsel;
    }
    // Eight years for each of the twelve signs.
    QCOMPARE(wechsel, 96);
    // 96 changes are eight full turns, so a walk that starts with Ratte ends with Schwein.
    QCOMPARE(vorher, u"Schwein"_s);
}

void TestSternzeichen::westernSign_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("monat");
    QTest::addColumn<QString>("zeichen");
    QTest::addColumn<QString>("planet");
    QTest::addColumn<QString>("haus");
    QTest::addColumn<QString>("element");
    // Row names come from day and month, such as "5.2". The values must follow the order of the
    // columns: the four texts share one type, so a swap still compiles.
    const auto zeile = [](int tag, int monat, const QString& z, const QString& p, const QString& h,
                          const QString& e) {
        QTest::addRow("%d.%d", tag, monat) << tag << monat << z << p << h << e;
    };
    zeile(5, 2, u"Wassermann"_s, u"Uranus"_s, u"Elfte"_s, u"Luft"_s);
    // Both ends of every range.
    zeile(22, 12, u"Steinbock"_s, u"Saturn"_s, u"Zehnte"_s, u"Erde"_s);
    // Steinbock is the one range that runs over the turn of the year, so it needs both 31.12 and
    // 1.1 besides its ends 22.12 and 20.1.
    zeile(31, 12, u"Steinbock"_s, u"Saturn"_s, u"Zehnte"_s, u"Erde"_s);
    zeile(1, 1, u"Steinbock"_s, u"Saturn"_s, u"Zehnte"_s, u"Erde"_s);
    zeile(20, 1, u"Steinbock"_s, u"Saturn"_s, u"Zehnte"_s, u"Erde"_s);
    zeile(21, 1, u"Wassermann"_s, u"Uranus"_s, u"Elfte"_s, u"Luft"_s);
    zeile(19, 2, u"Wassermann"_s, u"Uranus"_s, u"Elfte"_s, u"Luft"_s);
    zeile(20, 2, u"Fisch"_s, u"Neptun"_s, u"Zwölfte"_s, u"Wasser"_s);
    // westlich() gets no year, so 29.2 has to count as a day that exists.
    zeile(29, 2, u"Fisch"_s, u"Neptun"_s, u"Zwölfte"_s, u"Wasser"_s);
    zeile(20, 3, u"Fisch"_s, u"Neptun"_s, u"Zwölfte"_s, u"Wasser"_s);
    zeile(21, 3, u"Widder"_s, u"Mars"_s, u"Erste"_s, u"Feuer"_s);
    zeile(20, 4, u"Widder"_s, u"Mars"_s, u"Erste"_s, u"Feuer"_s);
    zeile(21, 4, u"Stier"_s, u"Venus"_s, u"Zweite"_s, u"Erde"_s);
    zeile(20, 5, u"Stier"_s, u"Venus"_s, u"Zweite"_s, u"Erde"_s);
    zeile(21, 5, u"Zwillinge"_s, u"Merkur"_s, u"Dritte"_s, u"Luft"_s);
    zeile(21, 6, u"Zwillinge"_s, u"Merkur"_s, u"Dritte"_s, u"Luft"_s);
    zeile(22, 6, u"Krebs"_s, u"Mond"_s, u"Vierte"_s, u"Wasser"_s);
    zeile(22, 7, u"Krebs"_s, u"Mond"_s, u"Vierte"_s, u"Wasser"_s);
    zeile(23, 7, u"Löwe"_s, u"Sonne"_s, u"Fünfte"_s, u"Feuer"_s);
    zeile(23, 8, u"Löwe"_s, u"Sonne"_s, u"Fünfte"_s, u"Feuer"_s);
    zeile(24, 8, u"Jungfrau"_s, u"Merkur"_s, u"Sechste"_s, u"Erde"_s);
    zeile(23, 9, u"Jungfrau"_s, u"Merkur"_s, u"Sechste"_s, u"Erde"_s);
    zeile(24, 9, u"Waage"_s, u"Venus"_s, u"Siebente"_s, u"Luft"_s);
    zeile(23, 10, u"Waage"_s, u"Venus"_s, u"Siebente"_s, u"Luft"_s);
    zeile(24, 10, u"Skorpion"_s, u"Pluto"_s, u"Achte"_s, u"Wasser"_s);
    zeile(22, 11, u"Skorpion"_s, u"Pluto"_s, u"Achte"_s, u"Wasser"_s);
    zeile(23, 11, u"Schütze"_s, u"Jupiter"_s, u"Neunte"_s, u"Feuer"_s);
    zeile(21, 12, u"Schütze"_s, u"Jupiter"_s, u"Neunte"_s, u"Feuer"_s);
}

void TestSternzeichen::westernSign() {
    QFETCH(int, tag);
    QFETCH(int, monat);
    QFETCH(QString, zeichen);
    QFETCH(QString, planet);
    QFETCH(QString, haus);
    QFETCH(QString, element);
    const sternzeichen::Westlich w = sternzeichen::westlich(tag, monat);
    QCOMPARE(w.zeichen, zeichen);
    QCOMPARE(w.planet, planet);
    QCOMPARE(w.haus, haus);
    QCOMPARE(w.element, element);
}

void TestSternzeichen::westernSignForImpossibleDay_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("monat");
    // 30.2 does not exist in leap years either, so no choice of year could make it valid.
    QTest::newRow("30.2") << 30 << 2;
    QTest::newRow("31.4") << 31 << 4;
    QTest::newRow("0.0") << 0 << 0;
    QTest::newRow("1.13") << 1 << 13;
    QTest::newRow("32.1") << 32 << 1;
    QTest::newRow("-1.1") << -1 << 1;
}

void TestSternzeichen::westernSignForImpossibleDay() {
    QFETCH(int, tag);
    QFETCH(int, monat);
    const sternzeichen::Westlich w = sternzeichen::westlich(tag, monat);
    QVERIFY(w.zeichen.isEmpty());
    QVERIFY(w.planet.isEmpty());
    QVERIFY(w.haus.isEmpty());
    QVERIFY(w.element.isEmpty());
}

void TestSternzeichen::westernSignsCoverTheYearInOrder() {
    // Every day of a leap year has a sign, and from 1 January on the signs come in the
    // order of the zodiac, each once, Steinbock again at the end.
    const QStringList folge{u"Steinbock"_s, u"Wassermann"_s, u"Fisch"_s,    u"Widder"_s,   u"Stier"_s,
                            u"Zwillinge"_s, u"Krebs"_s,      u"Löwe"_s,     u"Jungfrau"_s, u"Waage"_s,
                            u"Skorpion"_s,  u"Schütze"_s,    u"Steinbock"_s};
    QStringList gefunden;
    for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1)) {
        const QString zeichen = sternzeichen::westlich(d.day(), d.month()).zeichen;
        QVERIFY2(!zeichen.isEmpty(), qPrintable(d.toString(Qt::ISODate)));
        // Only neighbours are merged: 366 days shrink to 13 entries, and a sign that came back in
        // the wrong place would add one and break the comparison.
        if (gefunden.isEmpty() || gefunden.last() != zeichen)
            gefunden.append(zeichen);
    }
    QCOMPARE(gefunden, folge);
}

FORTOLAN_KERNTEST_MAIN(TestSternzeichen)
#include "tst_sternzeichen.moc"
