/*
 * Checks two layers over one settings file: einstellungen handles single values by application,
 * section and key, and spielliste builds games and their fields on top of it. A key joins game and
 * field with a bar, as in "Anna|Stamm", so the list of games is derived from the keys, and
 * deleting a game means deleting its keys. The exact key counts rely on init emptying the store
 * before every test and every data row. Where the disk matters, a separate QSettings opens the
 * file itself, so a value held only in memory would not pass.
 */
#include "store/einstellungen.h"
#include "store/spielliste.h"
#include "testumgebung.h"

#include <QFile>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

const QString app = u"Fortolan"_s;
const QString liste = u"Liste"_s;

QString einstellungsdatei() {
    return testheim() + u"/config/Fortolan/Fortolan.conf"_s;
}

} // namespace

class TestSpielliste : public QObject {
    Q_OBJECT
private slots:
    void init() { testdatenleeren(); }

    void readFallsBackToDefault();
    void savedValueReadsBackAndIsOnDisk_data();
    void savedValueReadsBackAndIsOnDisk();
    void deleteRemovesKeyAndSyncs();
    void keysDifferingInCaseAreDistinct();
    void gamesFromKeys_data();
    void gamesFromKeys();
    void sortByCharacterCodes_data();
    void sortByCharacterCodes();
    void deletingGameKeepsOtherGames();
    void missingFieldReadsNichtGesetzt();
};

// Looking up a missing key returns the caller's default and must leave no trace: the last check
// fails if a read creates the file.
void TestSpielliste::readFallsBackToDefault() {
    QCOMPARE(einstellungen::lesen(app, liste, u"Anna|Stamm"_s, u"vorgabe"_s), u"vorgabe"_s);
    QCOMPARE(einstellungen::lesen(u"Andere"_s, u"Nichts"_s, u"x"_s, u"v"_s), u"v"_s);
    QVERIFY(einstellungen::abschnittlesen(app, liste).isEmpty());
    QVERIFY(!QFile::exists(einstellungsdatei()));
}

void TestSpielliste::savedValueReadsBackAndIsOnDisk_data() {
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<QString>("wert");
    QTest::newRow("plain") << u"Anna|Txtvorname"_s << u"Anna"_s;
    QTest::newRow("umlauts and blanks") << u"Jürgen Öztürk|Txtgeburtsort"_s << u"Köln am Rhein"_s;
    // Equals sign, semicolon and hash have a meaning in INI syntax, so they must survive in the
    // key and in the value.
    QTest::newRow("INI special characters") << u"a=b;c#d|Stamm"_s << u"x = y ; z"_s;
    // The blank belongs to the key: if it were trimmed, the pair read back would be "Anna|Stamm"
    // and the comparison of keys would fail.
    QTest::newRow("leading blank") << u" Anna|Stamm"_s << u"leer"_s;
}

void TestSpielliste::savedValueReadsBackAndIsOnDisk() {
    QFETCH(QString, schluessel);
    QFETCH(QString, wert);
    einstellungen::speichern(app, liste, schluessel, wert);
    QCOMPARE(einstellungen::lesen(app, liste, schluessel, u"fehlt"_s), wert);
    const auto paare = einstellungen::abschnittlesen(app, liste);
    QCOMPARE(paare.size(), 1);
    QCOMPARE(paare.first().first, schluessel);
    QCOMPARE(paare.first().second, wert);
    // Already on disk: a reader of the file alone sees the value.
    QSettings datei(einstellungsdatei(), QSettings::IniFormat);
    // QSettings takes the part before the slash as the group, so this looks for the key inside the
    // section Liste.
    QCOMPARE(datei.value(liste + u'/' + schluessel).toString(), wert);
}

void TestSpielliste::deleteRemovesKeyAndSyncs() {
    einstellungen::speichern(app, liste, u"Anna|Stamm"_s, u"leer"_s);
    QVERIFY(einstellungen::loeschen(app, liste, u"Anna|Stamm"_s));
    // The return value tells whether a key was there: true for the first deletion, false for the
    // second.
    QVERIFY(!einstellungen::loeschen(app, liste, u"Anna|Stamm"_s));
    QCOMPARE(einstellungen::lesen(app, liste, u"Anna|Stamm"_s, u"weg"_s), u"weg"_s);
    QSettings datei(einstellungsdatei(), QSettings::IniFormat);
    QVERIFY(!datei.contains(u"Liste/Anna|Stamm"_s));
}

void TestSpielliste::keysDifferingInCaseAreDistinct() {
    einstellungen::speichern(app, liste, u"anna|Stamm"_s, u"1"_s);
    einstellungen::speichern(app, liste, u"Anna|Stamm"_s, u"2"_s);
    // If case were folded, the second write would have replaced "1" and this line would read "2".
    QCOMPARE(einstellungen::lesen(app, liste, u"anna|Stamm"_s, {}), u"1"_s);
    QCOMPARE(einstellungen::lesen(app, liste, u"Anna|Stamm"_s, {}), u"2"_s);
}

void TestSpielliste::gamesFromKeys_data() {
    QTest::addColumn<QStringList>("schluessel");
    QTest::addColumn<QStringList>("spiele");
    QTest::newRow("no keys") << QStringList{} << QStringList{};
    QTest::newRow("two keys of one game")
        << QStringList{u"Anna|Txtvorname"_s, u"Anna|Stamm"_s} << QStringList{u"Anna"_s};
    // A bar at position 0 leaves an empty game part, which gives no game.
    QTest::newRow("empty game part") << QStringList{u"|Stamm"_s} << QStringList{};
    QTest::newRow("no bar") << QStringList{u"Stamm"_s} << QStringList{};
    // Cutting at the last bar instead would give "Anna|Txt".
    QTest::newRow("game part ends at first bar") << QStringList{u"Anna|Txt|x"_s} << QStringList{u"Anna"_s};
    // Games come in the order their keys first appear; a sort by character codes would put "Anna"
    // before "anna".
    QTest::newRow("case counts") << QStringList{u"anna|Stamm"_s, u"Anna|Stamm"_s}
                                 << QStringList{u"anna"_s, u"Anna"_s};
}

void TestSpielliste::gamesFromKeys() {
    QFETCH(QStringList, schluessel);
    QFETCH(QStringList, spiele);
    QList<einstellungen::Eintrag> eintraege;
    for (const QString& s : schluessel)
        eintraege.append({s, u"x"_s});
    QCOMPARE(spielliste::spiele(eintraege), spiele);
}

void TestSpielliste::sortByCharacterCodes_data() {
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<QStringList>("sortiert");
    QTest::newRow("capitals first") << QStringList{u"beta"_s, u"Alpha"_s, u"Zeta"_s}
                                    << QStringList{u"Alpha"_s, u"Zeta"_s, u"beta"_s};
    // Codes decide, not the alphabet of a language: Z is 90, z is 122, Ä is 196 and ä is 228, so
    // both umlauts follow "zorn".
    QTest::newRow("umlaut after z") << QStringList{u"Ärger"_s, u"zorn"_s, u"Zorn"_s, u"ärger"_s}
                                    << QStringList{u"Zorn"_s, u"zorn"_s, u"Ärger"_s, u"ärger"_s};
    QTest::newRow("prefix first") << QStringList{u"Annabell"_s, u"Anna"_s}
                                  << QStringList{u"Anna"_s, u"Annabell"_s};
    // Numbers are compared as text: "10" precedes "2" because the character 1 comes before 2.
    QTest::newRow("digits before letters")
        << QStringList{u"b"_s, u"2"_s, u"10"_s} << QStringList{u"10"_s, u"2"_s, u"b"_s};
}

void TestSpielliste::sortByCharacterCodes() {
    QFETCH(QStringList, namen);
    QFETCH(QStringList, sortiert);
    // Sorts the list in place, so namen itself holds the result.
    spielliste::sortieren(namen);
    QCOMPARE(namen, sortiert);
}

// The leftovers share a prefix with "Anna" or differ from it in case, so matching by prefix alone
// or without regard to case would delete too much.
void TestSpielliste::deletingGameKeepsOtherGames() {
    for (const QString& k : {u"Anna|Stamm"_s, u"Anna|Txtvorname"_s, u"Anna|erstelldat"_s, u"Annabell|Stamm"_s,
                             u"Annabell|Txtvorname"_s, u"anna|Stamm"_s})
        einstellungen::speichern(app, liste, k, u"x"_s);
    spielliste::spielloeschen(u"Anna"_s);
    QStringList uebrig;
    for (const auto& paar : einstellungen::abschnittlesen(app, liste))
        uebrig.append(paar.first);
    uebrig.sort();
    QCOMPARE(uebrig, (QStringList{u"Annabell|Stamm"_s, u"Annabell|Txtvorname"_s, u"anna|Stamm"_s}));
}

void TestSpielliste::missingFieldReadsNichtGesetzt() {
    // The game now exists with one field, so the next read shows that an absent field of a known
    // game gives "nicht gesetzt", the same text as after a deletion.
    spielliste::feldspeichern(u"Anna"_s, u"Stamm"_s, u"leer"_s);
    QCOMPARE(spielliste::feldlesen(u"Anna"_s, u"Txtvorname"_s), u"nicht gesetzt"_s);
    spielliste::feldspeichern(u"Anna"_s, u"Txtvorname"_s, u"Anna"_s);
    QCOMPARE(spielliste::feldlesen(u"Anna"_s, u"Txtvorname"_s), u"Anna"_s);
    spielliste::feldloeschen(u"Anna"_s, u"Txtvorname"_s);
    QCOMPARE(spielliste::feldlesen(u"Anna"_s, u"Txtvorname"_s), u"nicht gesetzt"_s);
}

FORTOLAN_KERNTEST_MAIN(TestSpielliste)
#include "tst_spielliste.moc"
