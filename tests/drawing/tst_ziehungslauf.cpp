#include "drawing/ziehungslauf.h"
#include "store/datenordner.h"
#include "store/einstellungen.h"
#include "store/spielliste.h"
#include "testumgebung.h"
#include "tippreihen/tippdatei.h"

#include <QDir>
#include <QObject>

using namespace Qt::StringLiterals;

namespace {

// What a run showed, and the event point at which the display told it to stop: the n-th one
// while the status line begins with haltbei.
struct Anzeige final : ziehung::Laufanzeige {
    QString haltbei;
    int haltnach = 0;
    bool halt = false;
    QStringList texte;
    int beihaltbei = 0;
    // Anything the run showed or asked after it was told to stop.
    int nachhalt = 0;
    QList<float> endstaende;

    void gezeigt() {
        if (halt)
            ++nachhalt;
    }
    void phasentext(const QString& text) override {
        gezeigt();
        texte.append(text);
    }
    void phasenbalken(double) override { gezeigt(); }
    void gesamtanzeige(float, ziehung::Untergrenze) override { gezeigt(); }
    void kugelnzeigen(const ziehung::Kugeln&) override { gezeigt(); }
    void endstand(float gesamtstand) override {
        gezeigt();
        endstaende.append(gesamtstand);
    }
    bool darfweiter() const override { return !halt; }
    bool ereignisse() override {
        gezeigt();
        if (!haltbei.isEmpty() && !texte.isEmpty() && texte.last().startsWith(haltbei) &&
            ++beihaltbei == haltnach)
            halt = true;
        return !halt;
    }
};

// Ordinal numbers in the order of the rows' indices, and the rows they give.
const ziehung::Ordnungsnummern nummern{7000000, 1, 13983816, 45, 2, 1712305, 12, 3, 1712304, 44, 4, 5};
const std::array<QString, 12> reihen{
    u" 6, 7,17,32,39,40,"_s, u" 1, 2, 3, 4, 5, 6,"_s, u"44,45,46,47,48,49,"_s, u" 1, 2, 3, 4, 6, 7,"_s,
    u" 1, 2, 3, 4, 5, 7,"_s, u" 2, 3, 4, 5, 6, 7,"_s, u" 1, 2, 3, 4, 5,17,"_s, u" 1, 2, 3, 4, 5, 8,"_s,
    u" 1,45,46,47,48,49,"_s, u" 1, 2, 3, 4, 5,49,"_s, u" 1, 2, 3, 4, 5, 9,"_s, u" 1, 2, 3, 4, 5,10,"_s};

QString datenpfad() {
    return testheim() + u"/data/Fortolan/"_s;
}

// The game Anna with a stored record and its folder, and the order of a run for it without
// star signs.
ziehung::Laufauftrag auftraganlegen(einstellungen::Speicher& speicher) {
    QDir().mkpath(datenpfad() + u"Anna"_s);
    speicher.aendern(spielliste::abschnitt, {{spielliste::schluessel(u"Anna"_s, u"Txtvorname"_s), u"abc"_s}});
    ziehung::Laufauftrag auftrag;
    auftrag.spiel = u"Anna"_s;
    auftrag.datenpfad = datenpfad();
    auftrag.nummern = nummern;
    auftrag.satz = spielliste::satzlesen(speicher, u"Anna"_s).value_or(spielliste::Satz{});
    return auftrag;
}

QStringList gespeichertereihen() {
    const auto inhalt = ziehung::tippdateilesen(ziehung::tippdateipfad(datenpfad() + u"Anna"_s));
    return ziehung::tippzeilendecodieren(inhalt.zeilen);
}

} // namespace

class TestZiehungslauf : public QObject {
    Q_OBJECT
private slots:
    void init() { testdatenleeren(); }

    void wholeRunWritesTheRowsInTheirOrder();
    void stopsAtOnceAndWritesNothing_data();
    void stopsAtOnceAndWritesNothing();
};

void TestZiehungslauf::wholeRunWritesTheRowsInTheirOrder() {
    einstellungen::Speicher speicher;
    const ziehung::Laufauftrag auftrag = auftraganlegen(speicher);
    Testuhr uhr;
    uhr.tag = QDate(2024, 12, 14);
    Zufall zufall(1);
    ziehung::Ziehungslauf lauf(zufall);
    Anzeige anzeige;
    const ziehung::Laufergebnis ergebnis = lauf.laufen(auftrag, anzeige, speicher, uhr);
    QCOMPARE(ergebnis.abschluss, ziehung::Abschluss::geschrieben);
    QCOMPARE(ergebnis.tipptexte, reihen);
    QCOMPARE(gespeichertereihen(), QStringList(reihen.begin(), reihen.end()));
    QCOMPARE(spielliste::satzlesen(speicher, u"Anna"_s)->value(u"erstelldat"_s), u"14.12.2024"_s);
    // 1048 after the four phases, 1 before the walk and 7 for each of the twelve rows.
    QCOMPARE(anzeige.endstaende, QList<float>{1133.0f});
}

void TestZiehungslauf::stopsAtOnceAndWritesNothing_data() {
    QTest::addColumn<QString>("haltbei");
    QTest::addColumn<int>("haltnach");
    QTest::newRow("first step of the Tierkreis phase") << u"Zahlen für das Tierkreiszeichen"_s << 1;
    QTest::newRow("in the Planeten phase") << u"Abgleich der Tippreihen"_s << 3;
    QTest::newRow("before the walk") << u"Gezogen wird Tipp Nr: 1 "_s << 1;
    QTest::newRow("after a recorded row") << u"Gezogen wird Tipp Nr: 3 "_s << 1;
    QTest::newRow("after the eleventh row") << u"Gezogen wird Tipp Nr: 12 "_s << 1;
    // Between 7,000,000 and 13,983,816 the walk handles events at each new second number.
    QTest::newRow("in the walk to the last row") << u"Gezogen wird Tipp Nr: 12 "_s << 50;
}

void TestZiehungslauf::stopsAtOnceAndWritesNothing() {
    QFETCH(QString, haltbei);
    QFETCH(int, haltnach);
    einstellungen::Speicher speicher;
    const ziehung::Laufauftrag auftrag = auftraganlegen(speicher);
    Testuhr uhr;
    Zufall zufall(1);
    ziehung::Ziehungslauf lauf(zufall);
    Anzeige anzeige;
    anzeige.haltbei = haltbei;
    anzeige.haltnach = haltnach;
    const ziehung::Laufergebnis ergebnis = lauf.laufen(auftrag, anzeige, speicher, uhr);
    QVERIFY(anzeige.halt);
    QCOMPARE(anzeige.nachhalt, 0);
    QCOMPARE(ergebnis.abschluss, ziehung::Abschluss::angehalten);
    QCOMPARE(ergebnis.tipptexte, (std::array<QString, 12>{}));
    QVERIFY(anzeige.endstaende.isEmpty());
    QVERIFY(!ziehung::tippdateivorhanden(datenpfad() + u"Anna"_s));
    QVERIFY(!spielliste::satzlesen(speicher, u"Anna"_s)->contains(u"erstelldat"_s));
}

FORTOLAN_KERNTEST_MAIN(TestZiehungslauf)
#include "tst_ziehungslauf.moc"
