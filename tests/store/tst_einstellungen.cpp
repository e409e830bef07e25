#include "kleinplatte.h"
#include "store/einstellungen.h"
#include "store/spielliste.h"
#include "testumgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using Schreiben = einstellungen::Speicher::Schreiben;

class TestEinstellungen : public QObject {
    Q_OBJECT
private slots:
    void init() { testdatenleeren(); }

    void missingFileIsEmptyAndStaysMissing();
    void changesGoToTheUsersConfigurationFile();
    void allChangesInOneWrite();
    void unreadableFileIsNeverOverwritten_data();
    void unreadableFileIsNeverOverwritten();
    void unreadableAgainAfterAReadIsToldAgain();
    void fullDiskLeavesFileAsItWas();
    void readOnlyFolderLeavesFileAsItWas();
    void readOnlyFileIsNotReplaced();
    void linkedFileIsWrittenThroughTheLink();
    void gamesAndRecordsFromTheFile();
    void sameDataIgnoresStammAndCreationDate();
};

namespace {

QByteArray dateiinhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<einstellungen::Aenderung> annasatz(const QString& vorname) {
    return {{u"Anna|Stamm"_s, u"leer"_s},
            {u"Anna|Txtvorname"_s, vorname},
            {u"Anna|Txtbasiszahl"_s, u"618"_s},
            {u"Anna|Txtgeburtsort"_s, u"Köln"_s}};
}

} // namespace

void TestEinstellungen::missingFileIsEmptyAndStaysMissing() {
    einstellungen::Speicher speicher;
    QSignalSpy fehler(&speicher, &einstellungen::Speicher::lesefehler);
    QCOMPARE(speicher.abschnitt(u"Liste"_s),
             std::optional<QList<inidatei::Eintrag>>(QList<inidatei::Eintrag>{}));
    // Removing what is not there writes nothing.
    QCOMPARE(speicher.aendern(u"Liste"_s, {{u"Anna|Stamm"_s, std::nullopt}}), Schreiben::gespeichert);
    QVERIFY(!QFile::exists(speicher.pfad()));
    QCOMPARE(fehler.size(), 0);
}

void TestEinstellungen::changesGoToTheUsersConfigurationFile() {
    einstellungen::Speicher speicher;
    QCOMPARE(speicher.pfad(), testheim() + u"/config/Fortolan/Fortolan.conf"_s);
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::gespeichert);
    // Where QSettings of earlier versions kept it, and readable by it.
    QSettings qt(QSettings::NativeFormat, QSettings::UserScope, u"Fortolan"_s, u"Fortolan"_s);
    QCOMPARE(qt.fileName(), speicher.pfad());
    QCOMPARE(qt.value(u"Liste/Anna|Txtvorname"_s).toString(), u"abc"_s);
    QCOMPARE(qt.value(u"Liste/Anna|Txtgeburtsort"_s).toString(), u"Köln"_s);
    // A new file may be read by others as QSettings made it, and written by its owner only.
    QCOMPARE(QFile::permissions(speicher.pfad()) & (QFileDevice::WriteGroup | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    QVERIFY(QFile::permissions(speicher.pfad()) & QFileDevice::ReadOther);
}

void TestEinstellungen::allChangesInOneWrite() {
    einstellungen::Speicher speicher;
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::gespeichert);
    const QFileInfo vorher(speicher.pfad());
    const auto inode = [](const QString& pfad) {
        struct stat s {};
        ::stat(QFile::encodeName(pfad).constData(), &s);
        return s.st_ino;
    };
    const auto altinode = inode(speicher.pfad());
    // A new file takes the old one's place in one step: never a file with half the record.
    QCOMPARE(speicher.aendern(u"Liste"_s, {{u"Anna|Txtvorname"_s, u"Marca"_s},
                                           {u"Anna|Txtbasiszahl"_s, u"816"_s},
                                           {u"Anna|Txtgeburtsort"_s, std::nullopt}}),
             Schreiben::gespeichert);
    QVERIFY(inode(speicher.pfad()) != altinode);
    const auto satz = spielliste::satzlesen(speicher, u"Anna"_s);
    QVERIFY(satz);
    QCOMPARE(*satz,
             (spielliste::Satz{
                 {u"Stamm"_s, u"leer"_s}, {u"Txtvorname"_s, u"Marca"_s}, {u"Txtbasiszahl"_s, u"816"_s}}));
    // Nothing is left beside it.
    QCOMPARE(QDir(vorher.absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"Fortolan.conf"_s});
}

void TestEinstellungen::unreadableFileIsNeverOverwritten_data() {
    QTest::addColumn<QString>("art");
    QTest::newRow("a folder") << u"ordner"_s;
    QTest::newRow("a pipe") << u"pipe"_s;
    QTest::newRow("larger than any settings file") << u"riesig"_s;
}

void TestEinstellungen::unreadableFileIsNeverOverwritten() {
    QFETCH(QString, art);
    einstellungen::Speicher speicher;
    QDir().mkpath(QFileInfo(speicher.pfad()).absolutePath());
    if (art == u"ordner"_s) {
        QVERIFY(QDir().mkpath(speicher.pfad()));
    } else if (art == u"pipe"_s) {
        QCOMPARE(::mkfifo(QFile::encodeName(speicher.pfad()).constData(), 0644), 0);
    } else {
        QFile f(speicher.pfad());
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(einstellungen::hoechstgroesse + 1));
    }
    QSignalSpy fehler(&speicher, &einstellungen::Speicher::lesefehler);
    QVERIFY(!speicher.abschnitt(u"Liste"_s));
    QVERIFY(!speicher.lesbar());
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::unlesbar);
    // Told once, not for every read.
    QCOMPARE(fehler.size(), 1);
    QCOMPARE(fehler.first().first().toString(), speicher.pfad());
    // Told again when an action asks for it.
    speicher.erneutmelden();
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::unlesbar);
    QVERIFY(!speicher.lesbar());
    QCOMPARE(fehler.size(), 2);
    QVERIFY(!QFileInfo(speicher.pfad()).isFile() || QFileInfo(speicher.pfad()).size() > 1000);
}

void TestEinstellungen::unreadableAgainAfterAReadIsToldAgain() {
    einstellungen::Speicher speicher;
    QSignalSpy fehler(&speicher, &einstellungen::Speicher::lesefehler);
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::gespeichert);
    const QString beiseite = speicher.pfad() + u".beiseite"_s;
    for (int mal = 1; mal <= 2; ++mal) {
        QVERIFY(QFile::rename(speicher.pfad(), beiseite));
        QVERIFY(QDir().mkpath(speicher.pfad()));
        QVERIFY(!speicher.lesbar());
        QVERIFY(!speicher.lesbar());
        QCOMPARE(fehler.size(), mal);
        QVERIFY(QDir(speicher.pfad()).removeRecursively());
        QVERIFY(QFile::rename(beiseite, speicher.pfad()));
        QVERIFY(speicher.lesbar());
    }
}

void TestEinstellungen::fullDiskLeavesFileAsItWas() {
    if (!Kleinplatte::bereit())
        QSKIP("no mount namespace: the full-disk case needs a small file system of its own");
    Kleinplatte platte(testheim() + u"/klein"_s, 64 * 1024);
    QVERIFY(platte.eingehaengt());
    einstellungen::Speicher speicher(platte.ordner() + u"/Fortolan/Fortolan.conf"_s);
    QList<einstellungen::Aenderung> viele;
    for (int n = 0; n < 20; ++n)
        viele.append({u"Spiel %1|Stamm"_s.arg(n), u"leer"_s});
    QCOMPARE(speicher.aendern(u"Liste"_s, viele), Schreiben::gespeichert);
    const QByteArray vorher = dateiinhalt(speicher.pfad());
    QVERIFY(platte.fuellen());

    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::nichtgeschrieben);
    QCOMPARE(dateiinhalt(speicher.pfad()), vorher);
    QCOMPARE(spielliste::spielelesen(speicher)->size(), 20);
    QCOMPARE(QDir(platte.ordner() + u"/Fortolan"_s).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"Fortolan.conf"_s});
}

void TestEinstellungen::readOnlyFolderLeavesFileAsItWas() {
    if (!Kleinplatte::bereit())
        QSKIP("no mount namespace: the read-only case needs a small file system of its own");
    Kleinplatte platte(testheim() + u"/klein"_s, 64 * 1024);
    QVERIFY(platte.eingehaengt());
    einstellungen::Speicher speicher(platte.ordner() + u"/Fortolan/Fortolan.conf"_s);
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::gespeichert);
    const QByteArray vorher = dateiinhalt(speicher.pfad());
    QVERIFY(platte.nurlesen(true));
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"xyz"_s)), Schreiben::nichtgeschrieben);
    QCOMPARE(dateiinhalt(speicher.pfad()), vorher);
    QCOMPARE(spielliste::satzlesen(speicher, u"Anna"_s)->value(u"Txtvorname"_s), u"abc"_s);
    QVERIFY(platte.nurlesen(false));
}

void TestEinstellungen::readOnlyFileIsNotReplaced() {
    // A user who marked the file read-only keeps it as it is, however the folder is set.
    einstellungen::Speicher speicher;
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::gespeichert);
    const QByteArray vorher = dateiinhalt(speicher.pfad());
    QVERIFY(QFile::setPermissions(speicher.pfad(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"xyz"_s)), Schreiben::nichtgeschrieben);
    QCOMPARE(dateiinhalt(speicher.pfad()), vorher);
    // Owner, group and others; the bits of the user running the test are left out.
    QCOMPARE(QFileInfo(speicher.pfad()).permissions() & 0x7077,
             QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    QCOMPARE(QDir(QFileInfo(speicher.pfad()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"Fortolan.conf"_s});
}

void TestEinstellungen::linkedFileIsWrittenThroughTheLink() {
    // Settings kept elsewhere and linked in: the link stays, the file it points to gets the change.
    einstellungen::Speicher speicher;
    const QString woanders = testheim() + u"/woanders/Fortolan.conf"_s;
    QVERIFY(QDir().mkpath(QFileInfo(woanders).absolutePath()));
    QVERIFY(QDir().mkpath(QFileInfo(speicher.pfad()).absolutePath()));
    {
        QFile f(woanders);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write("[Liste]\nBert%7CStamm=leer\n") > 0);
    }
    QVERIFY(QFile::link(woanders, speicher.pfad()));
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::gespeichert);
    QVERIFY(QFileInfo(speicher.pfad()).isSymLink());
    QCOMPARE(QFileInfo(speicher.pfad()).symLinkTarget(), woanders);
    QCOMPARE(spielliste::satzlesen(speicher, u"Anna"_s)->value(u"Txtvorname"_s), u"abc"_s);
    QVERIFY(dateiinhalt(woanders).contains("Bert%7CStamm=leer"));
    QVERIFY(dateiinhalt(woanders).contains("Anna%7CTxtvorname=abc"));
}

void TestEinstellungen::gamesAndRecordsFromTheFile() {
    einstellungen::Speicher speicher;
    QCOMPARE(speicher.aendern(u"Liste"_s, {{u"beta|Stamm"_s, u"leer"_s},
                                           {u"Zeta|Txtvorname"_s, u"z"_s},
                                           {u"Alpha|Stamm"_s, u"leer"_s},
                                           {u"Annabell|Stamm"_s, u"leer"_s},
                                           {u"Alpha|Txtvorname"_s, u"a"_s},
                                           {u"|Stamm"_s, u"leer"_s},
                                           {u"Stamm"_s, u"leer"_s}}),
             Schreiben::gespeichert);
    QCOMPARE(*spielliste::spielelesen(speicher),
             (QStringList{u"Alpha"_s, u"Annabell"_s, u"Zeta"_s, u"beta"_s}));
    QCOMPARE(*spielliste::satzlesen(speicher, u"Alpha"_s),
             (spielliste::Satz{{u"Stamm"_s, u"leer"_s}, {u"Txtvorname"_s, u"a"_s}}));
    QCOMPARE(*spielliste::satzlesen(speicher, u"Anna"_s), spielliste::Satz{});

    // Deleting a game removes its keys only, not those of a game whose name begins alike.
    const auto eintraege = speicher.abschnitt(u"Liste"_s);
    QCOMPARE(speicher.aendern(u"Liste"_s, spielliste::loeschaenderungen(*eintraege, u"Alpha"_s)),
             Schreiben::gespeichert);
    QCOMPARE(*spielliste::spielelesen(speicher), (QStringList{u"Annabell"_s, u"Zeta"_s, u"beta"_s}));
}

void TestEinstellungen::sameDataIgnoresStammAndCreationDate() {
    const spielliste::Satz a{{u"Stamm"_s, u"leer"_s}, {u"Txtvorname"_s, u"Mara"_s}};
    spielliste::Satz b{{u"Txtvorname"_s, u"Mara"_s}, {u"erstelldat"_s, u"15.12.2026"_s}};
    QVERIFY(spielliste::gleichedaten(a, b));
    b.insert(u"Comhaarfarbe"_s, u"Blond"_s);
    QVERIFY(!spielliste::gleichedaten(a, b));
    QVERIFY(!spielliste::gleichedaten(a, {{u"Txtvorname"_s, u"Marca"_s}}));
}

FORTOLAN_PLATTENTEST_MAIN(QCoreApplication, TestEinstellungen)
#include "tst_einstellungen.moc"
