/*
 * Checks reading, validating, splitting and writing German dates with the functions in datum.
 * lesen turns typed text into a date, gueltig tells whether that works, datumswert goes on to the
 * parts of a birthday, and kurzform writes a date back. Reading takes today as an argument, so the
 * rows can fix it. Two year rules are kept apart: lesen widens short years and may give a future
 * date, while datumswert moves a date after today into the 1900s.
 */
#include "personal/datum.h"
#include "testumgebung.h"

#include <QObject>

using namespace Qt::StringLiterals;

// Most cases are read on one fixed day.
static const QDate stichtag(2024, 12, 14);

// Qt Test finds each table by name: X_data runs first and X once per row, so renaming one slot
// means renaming both.
class TestDatum : public QObject {
    Q_OBJECT
private slots:
    void readsGermanForms_data();
    void readsGermanForms();
    void refusesOtherTexts_data();
    void refusesOtherTexts();
    void takesBirthdayApart_data();
    void takesBirthdayApart();
    void refusesBirthdayThatMovesOutOfTheCalendar_data();
    void refusesBirthdayThatMovesOutOfTheCalendar();
    void shortFormReadsBack_data();
    void shortFormReadsBack();
};

void TestDatum::readsGermanForms_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("heute");
    QTest::addColumn<QDate>("erwartet");
    QTest::newRow("d.m.yyyy") << u"5.2.1975"_s << stichtag << QDate(1975, 2, 5);
    QTest::newRow("leading zeros, four-digit year") << u"05.02.1975"_s << stichtag << QDate(1975, 2, 5);
    QTest::newRow("leading zeros, two-digit year") << u"05.02.75"_s << stichtag << QDate(1975, 2, 5);
    QTest::newRow("two-digit year") << u"5.2.75"_s << stichtag << QDate(1975, 2, 5);
    // A two-digit year from 30 to 99 belongs to the 1900s and one from 00 to 29 to the 2000s. The
    // four rows from here take both edges of each half; 29 gives 2029, which is a future date on
    // the fixed day.
    QTest::newRow("window starts at 30") << u"1.1.30"_s << stichtag << QDate(1930, 1, 1);
    QTest::newRow("window ends at 29") << u"31.12.29"_s << stichtag << QDate(2029, 12, 31);
    QTest::newRow("00 is 2000") << u"1.1.00"_s << stichtag << QDate(2000, 1, 1);
    QTest::newRow("99 is 1999") << u"31.12.99"_s << stichtag << QDate(1999, 12, 31);
    QTest::newRow("one-digit year") << u"5.2.1"_s << stichtag << QDate(2001, 2, 5);
    QTest::newRow("one-digit year 9") << u"5.2.9"_s << stichtag << QDate(2009, 2, 5);
    // Without a year the year of today is filled in, and the dot after the month may be there or
    // not.
    QTest::newRow("day.month") << u"5.2"_s << stichtag << QDate(2024, 2, 5);
    QTest::newRow("day.month.") << u"5.2."_s << stichtag << QDate(2024, 2, 5);
    QTest::newRow("day.month in another year") << u"05.02."_s << QDate(2031, 7, 1) << QDate(2031, 2, 5);
    // The filled-in year decides whether the day exists: the same text is refused when today lies
    // in 2025.
    QTest::newRow("29.2 in a leap year") << u"29.2"_s << QDate(2024, 3, 1) << QDate(2024, 2, 29);
    QTest::newRow("29.2.2000") << u"29.2.2000"_s << stichtag << QDate(2000, 2, 29);
    QTest::newRow("far future") << u"31.12.9999"_s << stichtag << QDate(9999, 12, 31);
    QTest::newRow("year 1000") << u"1.1.1000"_s << stichtag << QDate(1000, 1, 1);
}

void TestDatum::readsGermanForms() {
    QFETCH(QString, text);
    QFETCH(QDate, heute);
    QFETCH(QDate, erwartet);
    // The expected date is wrapped so that both sides have the same type, and a refusal shows up
    // as a failed comparison without reading an empty optional.
    QCOMPARE(datum::lesen(text, heute), std::optional<QDate>(erwartet));
    QVERIFY(datum::gueltig(text, heute));
}

void TestDatum::refusesOtherTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("heute");
    QTest::newRow("empty") << QString() << stichtag;
    QTest::newRow("31.02.1975") << u"31.02.1975"_s << stichtag;
    QTest::newRow("0.0.0") << u"0.0.0"_s << stichtag;
    QTest::newRow("1.13.1975") << u"1.13.1975"_s << stichtag;
    QTest::newRow("5.2.75x") << u"5.2.75x"_s << stichtag;
    QTest::newRow("31.2.") << u"31.2."_s << stichtag;
    QTest::newRow("29.2 in a common year") << u"29.2"_s << QDate(2025, 3, 1);
    // 1900 and 2100 are divisible by 100 but not by 400, so neither has a 29 February; 2000 has
    // one and stands among the accepted texts.
    QTest::newRow("29.2.1900") << u"29.2.1900"_s << stichtag;
    QTest::newRow("29.2.2100") << u"29.2.2100"_s << stichtag;
    QTest::newRow("day 0") << u"00.1.1975"_s << stichtag;
    // A year has one, two or four digits. Three or five digits, or four with a leading zero, are
    // refused rather than padded or cut.
    QTest::newRow("three-digit year") << u"5.2.975"_s << stichtag;
    QTest::newRow("four digits with leading zero") << u"5.2.0975"_s << stichtag;
    QTest::newRow("five-digit year") << u"5.2.19750"_s << stichtag;
    QTest::newRow("three-digit day") << u"005.2.1975"_s << stichtag;
    QTest::newRow("slashes") << u"5/2/1975"_s << stichtag;
    QTest::newRow("dashes") << u"5-2-1975"_s << stichtag;
    QTest::newRow("ISO") << u"1975-02-05"_s << stichtag;
    QTest::newRow("leading blank") << u" 5.2.1975"_s << stichtag;
    QTest::newRow("trailing blank") << u"5.2.1975 "_s << stichtag;
    QTest::newRow("empty month") << u"5..1975"_s << stichtag;
    QTest::newRow("empty day") << u".5.2"_s << stichtag;
    QTest::newRow("dot after year") << u"5.2.75."_s << stichtag;
    QTest::newRow("signed year") << u"5.2.-75"_s << stichtag;
    QTest::newRow("signed day") << u"+5.2.1975"_s << stichtag;
    // These are the digits of 5.2.1975 in another script. Unicode counts them as decimal digits,
    // so a reader that goes by QChar::isDigit would let them in.
    QTest::newRow("Arabic-Indic digits") << u"\u0665.\u0662.\u0661\u0669\u0667\u0665"_s << stichtag;
    QTest::newRow("day alone") << u"5"_s << stichtag;
    QTest::newRow("day and dot") << u"5."_s << stichtag;
    QTest::newRow("year alone") << u"1975"_s << stichtag;
    QTest::newRow("month name") << u"5. Februar 1975"_s << stichtag;
    // Very long text must end in an ordinary refusal, both as one unbroken number and as nothing
    // but separators.
    QTest::newRow("a pasted page") << QString(32767, u'1') << stichtag;
    QTest::newRow("dots only") << QString(32767, u'.') << stichtag;
}

void TestDatum::refusesOtherTexts() {
    QFETCH(QString, text);
    QFETCH(QDate, heute);
    QCOMPARE(datum::lesen(text, heute), std::nullopt);
    QVERIFY(!datum::gueltig(text, heute));
    QCOMPARE(datum::datumswert(text, heute).has_value(), false);
}

void TestDatum::takesBirthdayApart_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("heute");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("jahrwert");
    QTest::newRow("05.02.75") << u"05.02.75"_s << stichtag << 5 << 2 << 1975 << u"5.2.1975"_s << u"75"_s;
    QTest::newRow("already normal") << u"5.2.1975"_s << stichtag << 5 << 2 << 1975 << u"5.2.1975"_s
                                    << u"75"_s;
    // The year value counts from 1900, so 2005 gives 105 and 2000 gives 100. It is padded to two
    // digits: 1900 gives 00 and 1905 gives 05.
    QTest::newRow("5.2.2005") << u"5.2.2005"_s << stichtag << 5 << 2 << 2005 << u"5.2.2005"_s << u"105"_s;
    QTest::newRow("1.1.2000") << u"1.1.2000"_s << stichtag << 1 << 1 << 2000 << u"1.1.2000"_s << u"100"_s;
    QTest::newRow("3.4.1900") << u"3.4.1900"_s << stichtag << 3 << 4 << 1900 << u"3.4.1900"_s << u"00"_s;
    QTest::newRow("1905") << u"05.02.1905"_s << stichtag << 5 << 2 << 1905 << u"5.2.1905"_s << u"05"_s;
    QTest::newRow("2008") << u"6.2.2008"_s << stichtag << 6 << 2 << 2008 << u"6.2.2008"_s << u"108"_s;
    // A date after today keeps the last two digits of its year and goes into the 1900s: 2099
    // becomes 1999.
    QTest::newRow("24.12.2099 after today")
        << u"24.12.2099"_s << stichtag << 24 << 12 << 1999 << u"24.12.1999"_s << u"99"_s;
    // Two rules in a row: 29 is first widened to 2029, which is after 14.12.2024, and then moved
    // to 1929.
    QTest::newRow("29 widened into the future")
        << u"5.2.29"_s << stichtag << 5 << 2 << 1929 << u"5.2.1929"_s << u"29"_s;
    // The limit is the day and not the year. The 15th is tomorrow and goes back to 1924, while the
    // 14th in the next row stays in 2024.
    QTest::newRow("tomorrow") << u"15.12.2024"_s << stichtag << 15 << 12 << 1924 << u"15.12.1924"_s
                              << u"24"_s;
    QTest::newRow("today") << u"14.12.2024"_s << stichtag << 14 << 12 << 2024 << u"14.12.2024"_s << u"124"_s;
    QTest::newRow("5.2 this year") << u"5.2"_s << stichtag << 5 << 2 << 2024 << u"5.2.2024"_s << u"124"_s;
    QTest::newRow("5.2. this year") << u"5.2."_s << stichtag << 5 << 2 << 2024 << u"5.2.2024"_s << u"124"_s;
    QTest::newRow("later this year") << u"24.12"_s << stichtag << 24 << 12 << 1924 << u"24.12.1924"_s
                                     << u"24"_s;
    QTest::newRow("5.2.1") << u"5.2.1"_s << stichtag << 5 << 2 << 2001 << u"5.2.2001"_s << u"101"_s;
    QTest::newRow("far future") << u"5.2.3456"_s << stichtag << 5 << 2 << 1956 << u"5.2.1956"_s << u"56"_s;
    QTest::newRow("29.2.2028 into a leap year")
        << u"29.2.2028"_s << stichtag << 29 << 2 << 1928 << u"29.2.1928"_s << u"28"_s;
    QTest::newRow("29.2.2000 before today")
        << u"29.02.2000"_s << stichtag << 29 << 2 << 2000 << u"29.2.2000"_s << u"100"_s;
}

void TestDatum::takesBirthdayApart() {
    QFETCH(QString, text);
    QFETCH(QDate, heute);
    QFETCH(int, tag);
    QFETCH(int, monat);
    QFETCH(int, jahr);
    QFETCH(QString, normal);
    QFETCH(QString, jahrwert);
    const auto w = datum::datumswert(text, heute);
    // QVERIFY leaves the function when it fails, so the lines below read w only when it holds a
    // value.
    QVERIFY(w);
    QCOMPARE(w->tag, tag);
    QCOMPARE(w->monat, monat);
    QCOMPARE(w->jahr, jahr);
    QCOMPARE(w->text, normal);
    QCOMPARE(w->jahrwert, jahrwert);
    // Leaving the box again changes nothing: the normal form is taken apart the same way.
    const auto wieder = datum::datumswert(w->text, heute);
    QVERIFY(wieder);
    QCOMPARE(wieder->text, normal);
    QCOMPARE(wieder->jahrwert, jahrwert);
}

void TestDatum::refusesBirthdayThatMovesOutOfTheCalendar_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("heute");
    // 2400 and 2000 are leap years and 1900 is not, so 29 February is lost in the move. With today
    // in 1999 the year 2000 is still to come and is moved as well.
    QTest::newRow("29.2.2400") << u"29.2.2400"_s << stichtag;
    QTest::newRow("29.2.2000 read in 1999") << u"29.2.2000"_s << QDate(1999, 1, 1);
    QTest::newRow("29.2.00 read in 1999") << u"29.2.00"_s << QDate(1999, 1, 1);
}

void TestDatum::refusesBirthdayThatMovesOutOfTheCalendar() {
    QFETCH(QString, text);
    QFETCH(QDate, heute);
    // The text itself is a date; only the year rule would make 29.2.1900 of it.
    QVERIFY(datum::gueltig(text, heute));
    QCOMPARE(datum::datumswert(text, heute).has_value(), false);
}

void TestDatum::shortFormReadsBack_data() {
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<QString>("text");
    QTest::newRow("14.12.2024") << QDate(2024, 12, 14) << u"14.12.2024"_s;
    // This form pads day and month to two digits, unlike the text from datumswert, which drops the
    // zeros.
    QTest::newRow("leading zeros") << QDate(2001, 2, 5) << u"05.02.2001"_s;
    QTest::newRow("29.02.2024") << QDate(2024, 2, 29) << u"29.02.2024"_s;
    QTest::newRow("invalid") << QDate() << QString();
}

void TestDatum::shortFormReadsBack() {
    QFETCH(QDate, tag);
    QFETCH(QString, text);
    QCOMPARE(datum::kurzform(tag), text);
    // An invalid date is written as an empty text, which lesen refuses, so only a valid date can
    // make the trip back.
    if (tag.isValid())
        QCOMPARE(datum::lesen(text, stichtag), std::optional<QDate>(tag));
}

FORTOLAN_KERNTEST_MAIN(TestDatum)
#include "tst_datum.moc"
