/*
 * Stores one record as the game Anna and checks that two routes to its twelve tip rows agree. The
 * first route calls the row calculation in this process; the second clicks through the window and
 * reads back the tip file it wrote. The direct calculation runs first, on the record before the
 * window has touched it, and again at the end on whatever the window stored. Both routes get the
 * same fixed day, so the result does not depend on when the test runs.
 */
#include "fensterfixture.h"
#include "kommandozeile/reihenrechnung.h"
#include "store/datenordner.h"
#include "store/spielliste.h"
#include "store/spielpanel.h"
#include "tippreihen/tippdatei.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;
using Satz = QList<QPair<QString, QString>>;

// The alias is needed here: the comma inside QPair<QString, QString> would otherwise split the
// macro's argument in two.
Q_DECLARE_METATYPE(Satz)

namespace {

// The decoded rows of the game's tip file, as the window wrote them.
QStringList fensterreihen(const QString& spiel) {
    // A file that cannot be opened gives an empty list, the same value a failed calculation gives
    // below.
    QFile datei(spielordner(spiel) + u"/die12.txt"_s);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return ziehung::tippzeilendecodieren(datenordner::zeilenteilen(datei.readAll()));
}

} // namespace

// The window's drawing and the command line give the same rows for the same record on the same day.
class TestFensterundzeile : public QObject {
    Q_OBJECT
private slots:
    void init() { testdatenleeren(); }
    void sameRows_data();
    void sameRows();
};

void TestFensterundzeile::sameRows_data() {
    QTest::addColumn<Satz>("satz");
    QTest::addColumn<QDate>("heute");
    QTest::newRow("first name only") << Satz{{u"Txtvorname"_s, u"abc"_s}} << QDate(2024, 12, 14);
    QTest::newRow("birthday with star signs")
        << Satz{{u"Txtvorname"_s, u"abc"_s},       {u"Txtgeburtstag"_s, u"5.2.1975"_s},
                {u"Txthorochin"_s, u"Tiger"_s},    {u"Txthoroeuro"_s, u"Wassermann"_s},
                {u"Txthoroplanet"_s, u"Uranus"_s}, {u"Txthorohaus"_s, u"Elfte"_s},
                {u"Txthoroelement"_s, u"Luft"_s}}
        << QDate(2024, 12, 14);
    // Ł has a character code above 255, so this record goes beyond Latin-1. 1988 is a leap year,
    // so the birthday exists.
    QTest::newRow("everything, another day")
        << Satz{{u"Txtvorname"_s, u"Jürgen"_s},      {u"Txtnachname"_s, u"Łukasiewicz"_s},
                {u"Txtgeburtsort"_s, u"Köln"_s},     {u"Txtgeburtstag"_s, u"29.2.1988"_s},
                {u"comgeschlecht"_s, u"männlich"_s}, {u"Comhaarfarbe"_s, u"Braun"_s},
                {u"Comhaarart"_s, u"dunkel"_s},      {u"Comaugenfarbe"_s, u"grün"_s},
                {u"Comaug2"_s, u"blau"_s},           {u"Comaug3"_s, u"grau"_s},
                {u"Txthorochin"_s, u"x"_s},          {u"Txthoroeuro"_s, u"x"_s},
                {u"Txthoroplanet"_s, u"x"_s},        {u"Txthorohaus"_s, u"x"_s},
                {u"Txthoroelement"_s, u"x"_s}}
        << QDate(2026, 3, 7);
    QTest::newRow("a shade without a colour")
        << Satz{{u"Comhaarart"_s, u"hell"_s}, {u"Txtvorname"_s, u"Zoë"_s}} << QDate(2025, 1, 1);
    QTest::newRow("a colour without a shade, one eye colour")
        << Satz{{u"Comhaarfarbe"_s, u"Blond"_s}, {u"Comaugenfarbe"_s, u"blau"_s}, {u"Txtvorname"_s, u"abc"_s}}
        << QDate(2025, 1, 1);
}

void TestFensterundzeile::sameRows() {
    QFETCH(Satz, satz);
    QFETCH(QDate, heute);
    spielanlegen(u"Anna"_s, satz);

    // The command line, from the stored record as it stands.
    const auto zeilenreihen = [heute] {
        persdaten::Daten daten([heute] { return heute; });
        einstellungen::Speicher speicher;
        QStringList reihen;
        // The two calls report failure in opposite ways: spielladen with a true value,
        // basiszahlermitteln with false. Either one leaves the list empty.
        if (reihenprogramm::spielladen(daten, speicher, u"Anna"_s) ||
            !reihenprogramm::basiszahlermitteln(daten))
            return reihen;
        for (const auto& r : reihenprogramm::ergebnis(daten).reihen)
            reihen.append(r.tipptext);
        return reihen;
    };
    const QStringList zeile = zeilenreihen();

    // Then the window: Start, Spiel, "Spiel beginnen", Daten, "weiter zur Ziehung", Ziehung, a run.
    Fensterfixture f;
    // Set before the first click, so that the drawing already runs on the day the calculation
    // above used.
    f.uhr.tag = heute;
    f.meldungen.antworten = {Meldung::Antwort::nein};
    QVERIFY(f.laden());
    f.klick("lblstart_klick");
    f.klick("lblopt_klick");
    f.klick("optlblweiter");
    f.klick("lblpersdaten_klick");
    f.klick("persdatenlblweiter");
    f.klick("lblziehung_klick");
    f.klick("Lblweiterzutipps");

    QCOMPARE(fensterreihen(u"Anna"_s), zeile);
    // Two empty lists would pass the comparison above, so the count proves that both routes really
    // produced rows.
    QCOMPARE(zeile.size(), 12);

    // Stored again without a change, the rows stay, and the command line still gives them.
    f.klick("lbltipps_klick");
    f.klick("lblpersdaten_klick");
    f.klick("persdatenlblweiter");
    QCOMPARE(fensterreihen(u"Anna"_s), zeile);
    QCOMPARE(zeilenreihen(), zeile);
}

FORTOLAN_TEST_MAIN(TestFensterundzeile)
#include "tst_fensterundzeile.moc"
