/*
 * Checks how games are drawn from the flat keys of the settings, in which a game's name and a
 * field are joined by a bar. One table gives keys and expects the games they name, another gives
 * names and expects them sorted; a last test picks one game's record out of a mixed list and turns
 * it into the changes that delete it. The data are lists in memory, so no settings file is read
 * here.
 */
#include "store/einstellungen.h"
#include "store/spielliste.h"
#include "testumgebung.h"

using namespace Qt::StringLiterals;

class TestSpielliste : public QObject {
    Q_OBJECT
private slots:
    void init() { testdatenleeren(); }

    void gamesFromKeys_data();
    void gamesFromKeys();
    void sortByCharacterCodes_data();
    void sortByCharacterCodes();
    void recordOfOneGame();
};

void TestSpielliste::gamesFromKeys_data() {
    QTest::addColumn<QStringList>("schluessel");
    QTest::addColumn<QStringList>("spiele");
    QTest::newRow("no keys") << QStringList{} << QStringList{};
    QTest::newRow("two keys of one game")
        << QStringList{u"Anna|Txtvorname"_s, u"Anna|Stamm"_s} << QStringList{u"Anna"_s};
    // Nothing stands before the bar, so there is no name and no game; the next row expects the
    // same of a key without a bar.
    QTest::newRow("empty game part") << QStringList{u"|Stamm"_s} << QStringList{};
    QTest::newRow("no bar") << QStringList{u"Stamm"_s} << QStringList{};
    QTest::newRow("game part ends at first bar") << QStringList{u"Anna|Txt|x"_s} << QStringList{u"Anna"_s};
    // The games keep the order in which their keys come; sorting is a step of its own, tested
    // below.
    QTest::newRow("case counts") << QStringList{u"anna|Stamm"_s, u"Anna|Stamm"_s}
                                 << QStringList{u"anna"_s, u"Anna"_s};
}

void TestSpielliste::gamesFromKeys() {
    QFETCH(QStringList, schluessel);
    QFETCH(QStringList, spiele);
    QList<inidatei::Eintrag> eintraege;
    for (const QString& s : schluessel)
        eintraege.append({s, u"x"_s});
    QCOMPARE(spielliste::spiele(eintraege), spiele);
}

void TestSpielliste::sortByCharacterCodes_data() {
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<QStringList>("sortiert");
    // Capitals have the lower codes: A is 65, Z 90 and b 98.
    QTest::newRow("capitals first") << QStringList{u"beta"_s, u"Alpha"_s, u"Zeta"_s}
                                    << QStringList{u"Alpha"_s, u"Zeta"_s, u"beta"_s};
    // Ä is U+00C4 and ä U+00E4, both beyond z at U+007A. The order of a German dictionary would
    // put Ärger first.
    QTest::newRow("umlaut after z") << QStringList{u"Ärger"_s, u"zorn"_s, u"Zorn"_s, u"ärger"_s}
                                    << QStringList{u"Zorn"_s, u"zorn"_s, u"Ärger"_s, u"ärger"_s};
    QTest::newRow("prefix first") << QStringList{u"Annabell"_s, u"Anna"_s}
                                  << QStringList{u"Anna"_s, u"Annabell"_s};
    // Compared character by character and not as numbers: the 1 of 10 comes before 2.
    QTest::newRow("digits before letters")
        << QStringList{u"b"_s, u"2"_s, u"10"_s} << QStringList{u"10"_s, u"2"_s, u"b"_s};
}

void TestSpielliste::sortByCharacterCodes() {
    QFETCH(QStringList, namen);
    QFETCH(QStringList, sortiert);
    spielliste::sortieren(namen);
    QCOMPARE(namen, sortiert);
}

// The part before the first bar must equal the name exactly. Annabell and anna therefore stay out,
// while Anna|Txt|x belongs to Anna and gives the field Txt|x.
void TestSpielliste::recordOfOneGame() {
    const QList<inidatei::Eintrag> eintraege{{u"Anna|Stamm"_s, u"leer"_s},
                                             {u"Annabell|Txtvorname"_s, u"Bell"_s},
                                             {u"Anna|Txtvorname"_s, u"Anna"_s},
                                             {u"anna|Txtvorname"_s, u"klein"_s},
                                             {u"Anna|Txt|x"_s, u"y"_s}};
    QCOMPARE(spielliste::satz(eintraege, u"Anna"_s),
             (spielliste::Satz{{u"Stamm"_s, u"leer"_s}, {u"Txtvorname"_s, u"Anna"_s}, {u"Txt|x"_s, u"y"_s}}));
    QCOMPARE(spielliste::schluessel(u"Oma Käthe"_s, u"Stamm"_s), u"Oma Käthe|Stamm"_s);
    QStringList weg;
    for (const auto& a : spielliste::loeschaenderungen(eintraege, u"Anna"_s)) {
        // A change without a value means that the key is to be removed.
        QVERIFY(!a.wert);
        weg.append(a.schluessel);
    }
    QCOMPARE(weg, (QStringList{u"Anna|Stamm"_s, u"Anna|Txtvorname"_s, u"Anna|Txt|x"_s}));
}

FORTOLAN_KERNTEST_MAIN(TestSpielliste)
#include "tst_spielliste.moc"
