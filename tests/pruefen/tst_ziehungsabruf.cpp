/*
 * Runs the fetch of the draw archive against a small server on this machine, and then the code
 * that checks, keeps and reads back what was fetched. The fetch tests set up a Probeserver and
 * pass its address to holen, which turns the asynchronous signal into a plain Ausgang to compare.
 * The tests of the kept file need no network: they hand the draws of the sample archive straight
 * to ziehungsablage. init clears the test data before each row, and the tests of settings and of
 * the kept file count on starting without either.
 */
#include "dateien.h"
#include "probeserver.h"
#include "pruefen/ziehungsablage.h"
#include "pruefen/ziehungsabruf.h"
#include "store/einstellungen.h"
#include "testumgebung.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Three draws in ascending order of day; the first two have no Superzahl, the last has 3. Tests
// below rest on the count, on the last day and on the length, since the cut to 120 bytes has to
// fall inside the text.
const QByteArray archiv = R"({"data":[{"id":1,"date":"09.10.1955","Lottozahl":[3,12,13,16,23,41]},)"
                          R"({"id":2,"date":"16.10.1955","Lottozahl":[3,12,18,30,32,49]},)"
                          R"({"id":3,"date":"22.07.2026","Lottozahl":[3,5,10,14,25,49],"Superzahl":3}]})";

// What one fetch reported. fertig stays false until the signal has come, which tells a fetch that
// never ended from one that ended with empty content and no error.
struct Ausgang {
    QByteArray inhalt;
    QString fehler;
    bool abgebrochen = false;
    bool fertig = false;
};

// Starts one fetch and runs the event loop in short waits until its signal has come. zeitlimit is
// in seconds. Without a signal within 60 seconds the Ausgang comes back with fertig false; a test
// that expects an empty error has to check this first, as an empty error alone would also fit a
// fetch that never ended.
Ausgang holen(const QUrl& url, int zeitlimit, bool abbrechen = false) {
    Ziehungsabruf abruf;
    Ausgang a;
    QObject::connect(&abruf, &Ziehungsabruf::fertig,
                     [&a](const QByteArray& inhalt, const QString& fehler, bool ab) {
                         a = {inhalt, fehler, ab, true};
                     });
    abruf.starten(url, zeitlimit);
    if (abbrechen) {
        // Events run for 200 ms first, so that a fetch under way is cancelled and not one that has
        // yet to begin.
        QTest::qWait(200);
        abruf.abbrechen();
    }
    // The fetch ends by itself: at the latest when its time limit has passed.
    QElapsedTimer uhr;
    uhr.start();
    while (!a.fertig && uhr.elapsed() < 60000)
        QTest::qWait(10);
    return a;
}

} // namespace

// The columns of a test table carry their values as metatypes; this declares the server's reply as
// one.
Q_DECLARE_METATYPE(Probeserver::Antwort)

class TestZiehungsabruf : public QObject {
    Q_OBJECT
private slots:
    void init() { testdatenleeren(); }

    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row added there.
    void answersOfTheSource_data();
    void answersOfTheSource();
    void silentSourceTimesOut();
    void cancelled();
    void nobodyListening();
    void redirectsJudgedAsTheSource_data();
    void redirectsJudgedAsTheSource();
    void certificateNotTrusted();
    void shorterHistoryNotKept();
    void sourceFromTheSettings_data();
    void sourceFromTheSettings();
    void keptWholeInTheCacheFolder();
    void keptFileWithinItsLimit();
};

void TestZiehungsabruf::answersOfTheSource_data() {
    QTest::addColumn<Probeserver::Antwort>("antwort");
    QTest::addColumn<QString>("fehler");   // of the fetch
    QTest::addColumn<QString>("pruefung"); // of what it brought; empty: kept
    QTest::addColumn<int>("ziehungen");

    QTest::newRow("the archive") << Probeserver::Antwort{200, archiv} << QString() << QString() << 3;
    // The 120 bytes end after the 30 in the number list of the second draw. The fetch itself
    // succeeds and the first draw is whole, yet the content is refused and no draw counts.
    QTest::newRow("a truncated archive") << Probeserver::Antwort{200, archiv.left(120)} << QString()
                                         << u"Die geholte Datei ist nicht das Archiv der Ziehungen. Ihr JSON "
                                            u"bricht mitten im Text ab: die Datei ist "
                                            u"unvollständig."_s
                                         << 0;
    // The last two values of this row are not looked at: the test ends once the expected error of
    // the fetch has been compared.
    QTest::newRow("404") << Probeserver::Antwort{404, "weg", "text/plain"}
                         << u"127.0.0.1 antwortet mit dem Fehler 404 (Not Found); es kamen keine Ziehungen."_s
                         << QString() << 0;
    QTest::newRow("an HTML page")
        << Probeserver::Antwort{200, "<html><body><p>Wartung bis 22 Uhr</p></body></html>\n", "text/html"}
        << QString()
        << u"Die geholte Datei ist nicht das Archiv der Ziehungen. Sie enthält keine Ziehung, die sich lesen "
           u"lässt."_s
        << 0;
    // ziehungenlesen reads a line of this form as a draw. abrufpruefen refuses it all the same,
    // because what is fetched must be JSON.
    QTest::newRow("draws as text")
        << Probeserver::Antwort{200, "14.12.2024;3;17;22;30;41;49;7\n", "text/plain"} << QString()
        << u"Die geholte Datei ist nicht das Archiv der Ziehungen. Sie ist kein JSON."_s << 0;
}

void TestZiehungsabruf::answersOfTheSource() {
    QFETCH(Probeserver::Antwort, antwort);
    QFETCH(QString, fehler);
    QFETCH(QString, pruefung);
    QFETCH(int, ziehungen);
    Probeserver server;
    server.setzen(u"/archiv.json"_s, antwort);

    const Ausgang a = holen(server.url(u"/archiv.json"_s), 5);

    QVERIFY(a.fertig);
    QCOMPARE(a.fehler, fehler);
    QVERIFY(!a.abgebrochen);
    if (!fehler.isEmpty())
        return;
    QCOMPARE(a.inhalt, antwort.koerper);
    // With nullopt there is no kept history to compare with, so only the content itself is judged.
    const pruefung::Ziehungsdaten d = ziehungsablage::abrufpruefen(a.inhalt, std::nullopt);
    QCOMPARE(d.fehler, pruefung);
    QCOMPARE(d.ziehungen.size(), ziehungen);
}

void TestZiehungsabruf::silentSourceTimesOut() {
    Probeserver server;
    // With the last value set the fetch gets no answer, so the limit of 1 second has to end it.
    // The number in the message is that limit.
    server.setzen(u"/still"_s, {200, {}, {}, true});
    const Ausgang a = holen(server.url(u"/still"_s), 1);
    QCOMPARE(a.fehler, u"127.0.0.1 hat 1 Sekunden lang nicht geantwortet."_s);
    QVERIFY(!a.abgebrochen);
}

void TestZiehungsabruf::cancelled() {
    Probeserver server;
    server.setzen(u"/still"_s, {200, {}, {}, true});
    // The limit of 30 seconds lies far beyond the 200 ms after which holen cancels, so it cannot
    // be what ended the fetch.
    const Ausgang a = holen(server.url(u"/still"_s), 30, true);
    QVERIFY(a.abgebrochen);
    QVERIFY(a.inhalt.isEmpty());
}

void TestZiehungsabruf::nobodyListening() {
    QUrl url;
    {
        Probeserver server;
        // The address keeps the port of a server that is gone when the block ends, so the
        // connection finds nobody there.
        url = server.url(u"/archiv.json"_s);
    }
    const Ausgang a = holen(url, 5);
    QVERIFY2(a.fehler.startsWith(u"127.0.0.1 ist nicht erreichbar: "_s), qPrintable(a.fehler));
}

void TestZiehungsabruf::redirectsJudgedAsTheSource_data() {
    QTest::addColumn<QString>("ziel"); // %1 the server's port
    QTest::addColumn<QString>("fehler");

    QTest::newRow("on this machine") << u"http://127.0.0.1:%1/archiv.json"_s << QString();
    QTest::newRow("a path of the same server") << u"/archiv.json"_s << QString();
    // 0.0.0.0 reaches this machine too, but is no name of it to the rule: it stands for a host
    // beyond it, which the test must not reach.
    QTest::newRow("plain http beyond this machine")
        << u"http://0.0.0.0:%1/archiv.json"_s
        << u"127.0.0.1 leitet auf eine unverschlüsselte Adresse um; dort wird nichts geholt."_s;
}

void TestZiehungsabruf::redirectsJudgedAsTheSource() {
    QFETCH(QString, ziel);
    QFETCH(QString, fehler);
    Probeserver server;
    server.setzen(u"/archiv.json"_s, {200, archiv});
    // The port is known only once the server runs, so the rows hold %1 in its place; the target
    // without %1 stays as it is.
    server.umleiten(u"/weiter"_s, ziel.arg(server.port()).toLatin1());

    const Ausgang a = holen(server.url(u"/weiter"_s), 5);

    QVERIFY(a.fertig);
    QCOMPARE(a.fehler, fehler);
    // When the redirect is followed the server counts two requests, /weiter and /archiv.json. When
    // it is refused there is only the one for /weiter, and no content is handed over.
    QCOMPARE(a.inhalt, fehler.isEmpty() ? archiv : QByteArray());
    // A refused redirect is not followed at all.
    QCOMPARE(server.anfragen(), fehler.isEmpty() ? 2 : 1);
}

void TestZiehungsabruf::certificateNotTrusted() {
    QTemporaryDir ordner;
    QByteArray zertifikat;
    QByteArray schluessel;
    // The certificate is made for this run and nothing here makes it known to the fetch, so the
    // handshake has to fail. Where none can be made the test is skipped, not failed.
    if (!Probeserver::zertifikatmachen(ordner.path(), zertifikat, schluessel))
        QSKIP("openssl fehlt: kein Zertifikat für den HTTPS-Server des Tests.");
    Probeserver server(zertifikat, schluessel);
    server.setzen(u"/archiv.json"_s, {200, archiv});
    // Over plain http the fetch would succeed and the TLS error would go untested.
    QVERIFY(server.url(u"/"_s).scheme() == u"https"_s);

    const Ausgang a = holen(server.url(u"/archiv.json"_s), 5);

    QVERIFY2(a.fehler.startsWith(
                 u"Die verschlüsselte Verbindung zu 127.0.0.1 ließ sich nicht sicher aufbauen (TLS): "_s),
             qPrintable(a.fehler));
    QVERIFY(a.inhalt.isEmpty());
}

void TestZiehungsabruf::shorterHistoryNotKept() {
    pruefung::Ziehungsdaten alt = pruefung::ziehungenlesen(archiv);
    QCOMPARE(alt.ziehungen.size(), 3);
    const QByteArray kuerzer = R"({"data":[{"date":"09.10.1955","Lottozahl":[3,12,13,16,23,41]}]})";
    QCOMPARE(ziehungsablage::abrufpruefen(kuerzer, alt).fehler,
             u"Die geholte Datei hat nur 1 Ziehungen, aufbewahrt sind 3; die aufbewahrten bleiben."_s);
    // Equal length is accepted: three draws against three give no error, so an unchanged archive
    // can be fetched again.
    QCOMPARE(ziehungsablage::abrufpruefen(archiv, alt).fehler, QString());
}

void TestZiehungsabruf::sourceFromTheSettings_data() {
    QTest::addColumn<QString>("wert"); // empty: not set
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("fehler");

    QTest::newRow("not set")
        << QString() << u"https://johannesfriedrich.github.io/LottoNumberArchive/Lottonumbers_complete.json"_s
        << QString();
    QTest::newRow("another https source")
        << u"https://example.org/lotto.json"_s << u"https://example.org/lotto.json"_s << QString();
    QTest::newRow("http to this machine")
        << u"http://127.0.0.1:8080/a.json"_s << u"http://127.0.0.1:8080/a.json"_s << QString();
    QTest::newRow("http beyond it") << u"http://example.org/lotto.json"_s
                                    << u"http://example.org/lotto.json"_s
                                    << u"Die Ziehungsquelle „http://example.org/lotto.json“ ist keine "
                                       u"https-Adresse; Ziehungen werden nur "
                                       u"verschlüsselt geholt."_s;
    QTest::newRow("http to a name that starts like this machine")
        << u"http://127.0.0.1.example.org/a.json"_s << u"http://127.0.0.1.example.org/a.json"_s
        << u"Die Ziehungsquelle „http://127.0.0.1.example.org/a.json“ ist keine https-Adresse; Ziehungen "
           u"werden "
           u"nur verschlüsselt geholt."_s;
    QTest::newRow("a file") << u"file:///etc/passwd"_s << u"file:///etc/passwd"_s
                            << u"Die Ziehungsquelle „file:///etc/passwd“ ist keine Internetadresse."_s;
}

void TestZiehungsabruf::sourceFromTheSettings() {
    QFETCH(QString, wert);
    QFETCH(QString, url);
    QFETCH(QString, fehler);
    einstellungen::Speicher speicher;
    // For an empty wert nothing is written, and quelle falls back to its own address and 30
    // seconds. Otherwise address and limit are stored together, the limit as the text 3.
    if (!wert.isEmpty())
        QCOMPARE(
            speicher.aendern(u"Produkt"_s, {{u"Ziehungsquelle"_s, wert}, {u"Ziehungszeitlimit"_s, u"3"_s}}),
            einstellungen::Speicher::Schreiben::gespeichert);

    const ziehungsablage::Quelle q = ziehungsablage::quelle(speicher);

    // The address comes back even when it is refused, so a caller has to look at fehler before
    // using it.
    QCOMPARE(q.url.toString(), url);
    QCOMPARE(q.fehler, fehler);
    QCOMPARE(q.zeitlimit, wert.isEmpty() ? 30 : 3);
}

void TestZiehungsabruf::keptWholeInTheCacheFolder() {
    const QString pfad = testheim() + u"/cache/Fortolan/ziehungen.json"_s;
    QCOMPARE(ziehungsablage::pfad(), pfad);
    // No kept file gives an empty optional. A file that is there but cannot be used gives a value
    // with fehler set, as keptFileWithinItsLimit shows.
    QVERIFY(!ziehungsablage::lesen());
    const pruefung::Ziehungsdaten d = pruefung::ziehungenlesen(archiv);
    QCOMPARE(ziehungsablage::schreiben(d.ziehungen), std::nullopt);
    const auto zurueck = ziehungsablage::lesen();
    QVERIFY(zurueck);
    QCOMPARE(zurueck->ziehungen.size(), 3);
    QCOMPARE(zurueck->ziehungen.last().datum(), QDate(2026, 7, 22));
    QCOMPARE(zurueck->ziehungen.last().superzahl(), 3);

    // A folder where the file belongs: the write fails and says where.
    QVERIFY(QFile::remove(pfad));
    QVERIFY(QDir().mkpath(pfad));
    QCOMPARE(
        ziehungsablage::schreiben(d.ziehungen),
        u"Die Ziehungen lassen sich nicht in „%1“ aufbewahren; die dort aufbewahrten bleiben, wie sie waren."_s
            .arg(pfad));
}

// Never kept larger than the next start reads: beyond the limit one message, and the kept file
// as it was with nothing left beside it.
void TestZiehungsabruf::keptFileWithinItsLimit() {
    const QString pfad = testheim() + u"/cache/Fortolan/ziehungen.json"_s;
    const QString ordner = QFileInfo(pfad).absolutePath();
    const pruefung::Ziehungsdaten d = pruefung::ziehungenlesen(archiv);
    const QList<pruefung::Ziehung> drei = d.ziehungen;
    // The file of two draws is the last one written before the refused writes, so a file of three
    // in its place would show.
    const QList<pruefung::Ziehung> zwei = drei.first(2);
    QCOMPARE(drei.size(), 3);

    QCOMPARE(ziehungsablage::schreiben(drei, 4096), std::nullopt);
    const qint64 groesse = QFileInfo(pfad).size();
    // If the file of three draws had 100 bytes or fewer, the refusal at the limit of 100 below
    // would not come.
    QVERIFY(groesse > 100);
    QCOMPARE(ziehungsablage::schreiben(zwei, 4096), std::nullopt);
    const QByteArray gehalten = dateiinhalt(pfad);
    QVERIFY(qint64(gehalten.size()) < groesse);

    const QString zuviel =
        u"Die 3 Ziehungen lassen sich nicht aufbewahren: als Datei wären sie größer als %1. Die "
        u"in „%2“ aufbewahrten bleiben, wie sie waren."_s;
    QCOMPARE(ziehungsablage::schreiben(drei, 100), zuviel.arg(u"100 Bytes"_s, pfad));
    // One byte less than the file needs is refused, and exactly its size is accepted further down:
    // the limit is inclusive.
    QCOMPARE(ziehungsablage::schreiben(drei, groesse - 1), zuviel.arg(u"%1 Bytes"_s.arg(groesse - 1), pfad));
    QCOMPARE(dateiinhalt(pfad), gehalten);
    QCOMPARE(dateienim(ordner), QStringList{u"ziehungen.json"_s});
    auto zurueck = ziehungsablage::lesen(4096);
    QVERIFY(zurueck);
    QCOMPARE(zurueck->ziehungen.size(), 2);

    // At the limit exactly it is kept, and read back under the same limit.
    QCOMPARE(ziehungsablage::schreiben(drei, groesse), std::nullopt);
    QCOMPARE(QFileInfo(pfad).size(), groesse);
    zurueck = ziehungsablage::lesen(groesse);
    QVERIFY(zurueck);
    QCOMPARE(zurueck->fehler, QString());
    QCOMPARE(zurueck->ziehungen.size(), 3);
    QCOMPARE(zurueck->ziehungen.last().datum(), QDate(2026, 7, 22));

    // A kept file beyond the limit is told, not taken for none, and stays as it is.
    const QByteArray dreigehalten = dateiinhalt(pfad);
    zurueck = ziehungsablage::lesen(groesse - 1);
    QVERIFY(zurueck);
    QCOMPARE(zurueck->ziehungen.size(), 0);
    QCOMPARE(zurueck->fehler,
             u"Die aufbewahrten Ziehungen lassen sich nicht laden. Die Datei „%1“ ist größer als "
             u"%2 Bytes und wird nicht gelesen."_s.arg(pfad)
                 .arg(groesse - 1));
    QCOMPARE(dateiinhalt(pfad), dreigehalten);

    // The limit of the program, on a file that only claims the room (the disk holds none of it).
    {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 260 MiB are 272629760 bytes, and one more is too many for lesen called without a limit.
        // The block closes the file before it is read.
        QVERIFY(f.resize(260 * 1024 * 1024 + 1));
    }
    zurueck = ziehungsablage::lesen();
    QVERIFY(zurueck);
    QCOMPARE(zurueck->fehler,
             u"Die aufbewahrten Ziehungen lassen sich nicht laden. Die Datei „%1“ ist größer als "
             u"260 MiB und wird nicht gelesen."_s.arg(pfad));
    QCOMPARE(QFileInfo(pfad).size(), 260 * 1024 * 1024 + 1);
    // What the user loads or fetches next replaces it.
    QCOMPARE(ziehungsablage::schreiben(drei), std::nullopt);
    QCOMPARE(dateiinhalt(pfad), dreigehalten);
}

// The moc output is included after this because the class with Q_OBJECT stands in a .cpp file and
// not in a header.
FORTOLAN_KERNTEST_MAIN(TestZiehungsabruf)
#include "tst_ziehungsabruf.moc"
