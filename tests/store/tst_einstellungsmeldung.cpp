/*
 * Loads the real window over a settings file that cannot take a new game, and checks that the user
 * is told why while the file keeps its bytes. Each row of the first test names one obstacle; the
 * test builds it on disk before the window loads, then clicks its way to the new-game dialog,
 * where a filter on the application types the name while the dialog is open. The second test
 * leaves a stray copy beside the settings file and checks that a start removes it unless another
 * holder has the lock.
 */
#include "dateien.h"
#include "fensterfixture.h"
#include "fremdsperre.h"
#include "store/einstellungen.h"
#include "store/frmneuspiel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <linux/capability.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// What the user is told when the settings file does not take a new game, and what the start
// clears away beside it.
class TestEinstellungsmeldung : public QObject {
    Q_OBJECT
private slots:
    void init() { testdatenleeren(); }

    void newGameNotStoredSaysWhy_data();
    void newGameNotStoredSaysWhy();
    void startRemovesCopiesNoOneWrites_data();
    void startRemovesCopiesNoOneWrites();
};

namespace {

QString einstellungsdatei() {
    return testheim() + u"/config/Fortolan/Fortolan.conf"_s;
}

// The running thread loses the right to give files to others while the object lives.
struct Ohnechown {
    // Version 3 of this interface passes its sets in two structs of 32 bits each, hence the arrays
    // of two below. The 0 stands for the calling thread.
    __user_cap_header_struct kopf{_LINUX_CAPABILITY_VERSION_3, 0};
    // The rights as they were at the start; the destructor puts exactly these back.
    __user_cap_data_struct vorher[2]{};
    // Stays false when either system call in the constructor fails. The destructor then restores
    // nothing, and the test can stop instead of running with the right still in place.
    bool gesetzt = false;
    Ohnechown() {
        if (::syscall(SYS_capget, &kopf, vorher) != 0)
            return;
        __user_cap_data_struct ohne[2] = {vorher[0], vorher[1]};
        // Just the effective bit is cleared. The permitted one stays, and without it the
        // destructor could not raise the right again. CAP_CHOWN is number 0, so its bit lies in
        // the first of the two structs.
        ohne[0].effective &= ~(1u << CAP_CHOWN);
        gesetzt = ::syscall(SYS_capset, &kopf, ohne) == 0;
    }
    ~Ohnechown() {
        if (gesetzt)
            ::syscall(SYS_capset, &kopf, vorher);
    }
    // A copy would put the old rights back a second time, at the end of its own life.
    Ohnechown(const Ohnechown&) = delete;
    Ohnechown& operator=(const Ohnechown&) = delete;
};

// Types the name into the new-game dialog when it shows and takes it, as a user does.
struct Namensgeber : QObject {
    QString name;
    // The filter sits on the whole application because the test never holds the dialog itself: it
    // opens and closes within the click on the adding link.
    explicit Namensgeber(QString n) : name(std::move(n)) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Show) {
            if (auto* d = qobject_cast<frmneuspiel*>(ziel)) {
                // The dialog may be gone before the timer fires; the guarded pointer is null then,
                // where a plain one would dangle.
                QPointer<frmneuspiel> dialog(d);
                // A delay of 0 lets the show event finish first, so the typing runs from the event
                // loop with the dialog on screen. With this as context the call is dropped if the
                // filter is destroyed earlier.
                QTimer::singleShot(0, this, [this, dialog] {
                    if (!dialog)
                        return;
                    auto* feld = steuerelement<QLineEdit>(*dialog, "txtneuname");
                    // Typed keys replace a selection; without this they would be added to the text
                    // already in the field.
                    feld->selectAll();
                    QTest::keyClicks(feld, name);
                    QTest::mouseClick(steuerelement<Klickbild>(*dialog, "persdatenlblweiter"),
                                      Qt::LeftButton);
                });
            }
        }
        return false;
    }
};

} // namespace

void TestEinstellungsmeldung::newGameNotStoredSaysWhy_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("grund"); // %1 is the settings file
    QTest::newRow("a quote left open in line 3")
        << u"zeile"_s
        << u"Die Einstellungsdatei %1 kann ab Zeile 3 nicht gelesen werden; sie bleibt, wie sie ist.\r"_s;
    QTest::newRow("a link laid by another user to root's file")
        << u"verweis"_s
        << u"Die Einstellungsdatei %1 ist ein Verweis auf eine Datei, die nicht dem Besitzer des Verweises "
           u"gehört, oder auf keine Datei."_s;
    // The one text with a second place, %2, for the link in the middle of the chain. The test
    // fills it in when it lays that link.
    QTest::newRow("another user's link in a chain")
        << u"kette"_s
        << u"Die Einstellungsdatei %1 wurde nicht geschrieben: Der Verweis %2 zeigt auf eine Datei, die "
           u"nicht "
           u"dem Besitzer des Verweises gehört, oder auf keine Datei."_s;
    QTest::newRow("another writer holds the lock")
        << u"sperre"_s << u"Die Einstellungsdatei %1 wird gerade von einem anderen Programm geändert"_s;
    QTest::newRow("another user's file the group may write")
        << u"besitzer"_s
        << u"Die Einstellungsdatei %1 gehört einem anderen Benutzer oder einer anderen Gruppe. Fortolan "
           u"ersetzt sie nur durch eine Datei mit demselben Besitzer und derselben Gruppe, und die darf es "
           u"nicht anlegen; sie enthält weiter alles, was sie vorher enthielt.\rBitte prüfen Sie, wem die "
           u"Datei gehört."_s;
    QTest::newRow("a link in the lock file's place")
        << u"sperrverweis"_s
        << u"Die Einstellungsdatei %1 wurde nicht geschrieben: An der Stelle ihrer Sperrdatei %1.lock liegt "
           u"ein Verweis, dem Fortolan nicht folgt; sie enthält weiter alles, was sie vorher enthielt.\r"
           u"Bitte entfernen Sie den Verweis; Fortolan legt die Sperrdatei dann selbst an."_s;
    QTest::newRow("a pipe in the lock file's place")
        << u"sperrpipe"_s
        << u"Die Einstellungsdatei %1 wurde nicht geschrieben: Ihre Sperrdatei %1.lock lässt sich nicht "
           u"öffnen; sie enthält weiter alles, was sie vorher enthielt.\rBitte prüfen Sie, ob die "
           u"Sperrdatei eine Datei ist, die Sie lesen dürfen."_s;
}

// Builds the obstacle named by art, tries to add Anna, and expects one more message than before,
// an unchanged file, a list with Bert alone and no folder for Anna.
void TestEinstellungsmeldung::newGameNotStoredSaysWhy() {
    QFETCH(QString, art);
    QFETCH(QString, grund);
    const QString datei = einstellungsdatei();
    const QByteArray inhalt = "[Liste]\nBert%7CStamm=leer\nBert%7CTxtvorname=\"Bert\n";
    // The file whose bytes are compared before and after: the settings file itself, or the file at
    // the far end when the settings path is a link.
    QString ziel = datei;
    // Declared out here so that the lock is held until the test function ends, and so through the
    // click that tries to store.
    std::unique_ptr<Fremdsperre> sperre;
    if (art == u"zeile"_s) {
        dateischreiben(datei, inhalt);
    } else if (art == u"verweis"_s || art == u"kette"_s) {
        if (::geteuid() != 0)
            QSKIP("a link of another owner needs root (CI runs as root)");
        ziel = testheim() + u"/fremd/passwd"_s;
        dateischreiben(ziel, inhalt);
        // In this branch nothing has been written at the settings path yet, so its folder is made
        // here; a link cannot be laid in a folder that does not exist.
        QVERIFY(QDir().mkpath(QFileInfo(datei).absolutePath()));
        // Root's own link on to the user's, which leads to root's file.
        const QString glied =
            art == u"kette"_s ? QFileInfo(testheim()).canonicalFilePath() + u"/fremd/glied"_s : datei;
        // In a chain the settings path leads to glied and glied leads to ziel. With a single link
        // glied is the settings path itself, and this step falls away.
        if (glied != datei)
            QVERIFY(QFile::link(glied, datei));
        QVERIFY(QFile::link(ziel, glied));
        // Changes the owner of the link itself; chown would follow it and give away the file
        // behind it.
        QCOMPARE(::lchown(QFile::encodeName(glied).constData(), 4242, 4242), 0);
        // Both places are filled in one pass, so the %1 passed in stays as text: "%1 … %2" becomes
        // "%1 … glied's path", and the later arg(datei) fills what is left.
        if (glied != datei)
            grund = grund.arg(u"%1"_s, glied);
    } else if (art == u"besitzer"_s) {
        if (::geteuid() != 0)
            QSKIP("a file of another owner needs root (CI runs as root)");
        dateischreiben(datei, "[Liste]\nBert%7CStamm=leer\n");
        QCOMPARE(::chown(QFile::encodeName(datei).constData(), 4242, 4343), 0);
        QCOMPARE(::chmod(QFile::encodeName(datei).constData(), 0664), 0);
    } else if (art == u"sperrverweis"_s) {
        dateischreiben(datei, "[Liste]\nBert%7CStamm=leer\n");
        dateischreiben(testheim() + u"/fremd/sperre"_s, "");
        QVERIFY(QFile::link(testheim() + u"/fremd/sperre"_s, datei + u".lock"_s));
    } else if (art == u"sperrpipe"_s) {
        dateischreiben(datei, "[Liste]\nBert%7CStamm=leer\n");
        // The mode lets the owner read and write, so this entry differs from a usable lock file by
        // its kind and not by its rights.
        QCOMPARE(::mkfifo(QFile::encodeName(datei + u".lock"_s).constData(), 0644), 0);
    } else {
        dateischreiben(datei, "[Liste]\nBert%7CStamm=leer\n");
        sperre = std::make_unique<Fremdsperre>(datei + u".lock"_s);
        QVERIFY(sperre->gehalten());
    }
    // Read once the obstacle stands and before the window loads, so a write during the start would
    // be noticed as well as one at the click.
    const QByteArray vorher = dateiinhalt(ziel);

    Fensterfixture f;
    QVERIFY(f.laden());
    f.klick("lblstart_klick");
    f.klick("lblopt_klick");
    // A line that cannot be read is told already when the list is filled.
    const qsizetype vorab = f.meldungen.gezeigt.size();
    if (art == u"zeile"_s) {
        QCOMPARE(vorab, 1);
        QCOMPARE(f.meldungen.gezeigt.first().titel, u"Einstellungen unvollständig"_s);
    }
    Namensgeber geber(u"Anna"_s);
    {
        // Root as any user is: without the right to give a file away.
        std::optional<Ohnechown> ohne;
        // The object's life starts here for this row alone; leaving the block gives the right back
        // before the checks run. For the other rows the optional stays empty.
        if (art == u"besitzer"_s) {
            ohne.emplace();
            QVERIFY(ohne->gesetzt);
        }
        f.klick("optlbldatenhinzu");
    }

    QCOMPARE(f.meldungen.gezeigt.size(), vorab + 1);
    const Meldung::Anfrage& box = f.meldungen.gezeigt.last();
    QCOMPARE(box.titel, u"Spiel nicht angelegt"_s);
    QCOMPARE(box.symbol, Meldung::Symbol::fehler);
    // What was not done first, then why.
    const QString erwartet = u"Das Spiel „Anna“ wurde nicht angelegt.\r"_s + grund.arg(datei);
    QVERIFY2(box.text.startsWith(erwartet), qPrintable(box.text));
    QCOMPARE(dateiinhalt(ziel), vorher);
    auto* liste = f.element<QComboBox>("Lstteilnehmer");
    QCOMPARE(liste->count(), 1);
    QCOMPARE(liste->itemText(0), u"Bert"_s);
    QVERIFY(!QFileInfo::exists(spielordner(u"Anna"_s)));
    QDir(testheim() + u"/fremd"_s).removeRecursively();
}

void TestEinstellungsmeldung::startRemovesCopiesNoOneWrites_data() {
    QTest::addColumn<bool>("geschrieben");
    QTest::newRow("no one writes") << false;
    QTest::newRow("another writer holds the lock") << true;
}

void TestEinstellungsmeldung::startRemovesCopiesNoOneWrites() {
    QFETCH(bool, geschrieben);
    const QString datei = einstellungsdatei();
    const QString ordner = QFileInfo(datei).absolutePath();
    dateischreiben(datei, "[Liste]\nAnna%7CStamm=leer\n");
    // A whole copy of the personal data, left by a run killed while it stored them.
    dateischreiben(datei + u".AbC123"_s, "[Liste]\nAnna%7CStamm=leer\nAnna%7CTxtvorname=Anna\n");
    // A neighbour whose name begins like the settings file but is no leftover copy; it is expected
    // to stay in both rows.
    dateischreiben(datei + u".notiz"_s, "bleibt");
    // Taken in both rows and given up again in one, so the two runs differ just in whether the
    // lock is held. The lock file itself is expected in the folder either way.
    Fremdsperre schreiber(datei + u".lock"_s);
    QVERIFY(schreiber.gehalten());
    if (!geschrieben)
        schreiber.freigeben();

    Fensterfixture f;
    QVERIFY(f.laden());
    QStringList erwartet{u"Fortolan.conf"_s, u"Fortolan.conf.lock"_s, u"Fortolan.conf.notiz"_s};
    // Place 1 keeps the order by name in which the folder is listed: Fortolan.conf, .AbC123,
    // .lock, .notiz.
    if (geschrieben)
        erwartet.insert(1, u"Fortolan.conf.AbC123"_s);
    QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name), erwartet);
    QCOMPARE(f.meldungen.gezeigt.size(), 0);
}

FORTOLAN_TEST_MAIN(TestEinstellungsmeldung)
#include "tst_einstellungsmeldung.moc"
