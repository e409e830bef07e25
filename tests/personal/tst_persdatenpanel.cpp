#include "fensterfixture.h"
#include "kontrast.h"
#include "personal/persdatenpanel.h"
#include "store/spielliste.h"
#include "store/spielpanel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QStandardPaths>
#include <QStyleHints>
#include <QWindow>
#include <cmath>
#include <functional>

#include <sys/inotify.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Felder)

namespace {

// The main window opened on the personal data panel of a game, as the user gets there:
// Start, Spiel, "Spiel beginnen", Daten.
struct Datenfixture : Fensterfixture {
    explicit Datenfixture(const QStringList& spiele = {u"Anna"_s}) {
        for (const QString& s : spiele)
            spielanlegen(s);
    }
    void oeffnen(const QString& spiel = u"Anna"_s) {
        QVERIFY(laden());
        QApplication::setActiveWindow(fenster.get());
        klick("lblstart_klick");
        spielbeginnen(spiel);
        klick("lblpersdaten_klick");
        QVERIFY(element("Txtvorname")->isVisible());
    }
    QCheckBox* kasten(const char* name) { return static_cast<QCheckBox*>(element(name)); }
    QLineEdit* feld(const char* name) { return static_cast<QLineEdit*>(element(name)); }
    // A click on the check box itself, at its left edge where the box is drawn.
    void ankreuzen(const char* name) {
        QWidget* k = element(name);
        QTest::mouseClick(
            k, Qt::LeftButton, {},
            QPoint(k->layoutDirection() == Qt::RightToLeft ? k->width() - 6 : 6, k->height() / 2));
    }
    void tippen(const char* name, const QString& text) {
        QLineEdit* f = feld(name);
        f->setFocus();
        QTest::keyClicks(f, text);
    }
};

// What Tab reaches, as the desktop sets it, for one test; the setting before comes back after it.
class Tabverhalten {
public:
    explicit Tabverhalten(Qt::TabFocusBehavior verhalten)
        : m_vorher(QGuiApplication::styleHints()->tabFocusBehavior()) {
        QGuiApplication::styleHints()->setTabFocusBehavior(verhalten);
    }
    ~Tabverhalten() { QGuiApplication::styleHints()->setTabFocusBehavior(m_vorher); }
    Tabverhalten(const Tabverhalten&) = delete;
    Tabverhalten& operator=(const Tabverhalten&) = delete;

private:
    Qt::TabFocusBehavior m_vorher;
};

// Watches a folder from outside the program, as the kernel reports it: every file written and
// closed in it, and every file renamed into it.
class Ordnerwache {
public:
    explicit Ordnerwache(const QString& ordner) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (m_fd >= 0)
            m_wd =
                inotify_add_watch(m_fd, QFile::encodeName(ordner).constData(), IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    ~Ordnerwache() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Ordnerwache(const Ordnerwache&) = delete;
    Ordnerwache& operator=(const Ordnerwache&) = delete;

    bool bereit() const { return m_fd >= 0 && m_wd >= 0; }
    // What happened since the last reading, in order.
    void lesen() {
        alignas(inotify_event) char puffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, puffer, sizeof puffer);
            if (n <= 0)
                return;
            for (ssize_t stelle = 0; stelle < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(puffer + stelle);
                const QString name = e->len > 0 ? QFile::decodeName(e->name) : QString();
                if (e->mask & IN_CLOSE_WRITE)
                    geschrieben.append(name);
                if (e->mask & IN_MOVED_TO)
                    hineinbenannt.append(name);
                stelle += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
    }
    QStringList geschrieben;
    QStringList hineinbenannt;

private:
    int m_fd = -1;
    int m_wd = -1;
};

int abstand(const QColor& a, const QColor& b) {
    return qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}

// The colour most pixels of a part of a picture have: the ground of a row of a list.
QColor grundfarbe(const QImage& bild, const QRect& r) {
    QHash<QRgb, int> anzahl;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++anzahl[bild.pixel(x, y)];
    QRgb meiste = 0;
    int hoechste = -1;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it) {
        if (it.value() > hoechste) {
            hoechste = it.value();
            meiste = it.key();
        }
    }
    return QColor::fromRgb(meiste);
}

// The pixel that stands out most from the ground: where a glyph is drawn in full.
QColor tinte(const QImage& bild, const QRect& r, const QColor& grund) {
    QColor staerkste = grund;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (abstand(bild.pixelColor(x, y), grund) > abstand(staerkste, grund))
                staerkste = bild.pixelColor(x, y);
    return staerkste;
}

// Where the text of a row is drawn: the pixels well apart from the ground.
QRect tintenrahmen(const QImage& bild, const QRect& r, const QColor& grund) {
    QRect rahmen;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (abstand(bild.pixelColor(x, y), grund) > 60)
                rahmen |= QRect(x, y, 1, 1);
    return rahmen;
}

// The pixels of a ring d pixels inside the edge of a picture.
QList<QPoint> ring(const QSize& groesse, int d) {
    QList<QPoint> punkte;
    const QRect r = QRect(QPoint(0, 0), groesse).adjusted(d, d, -d, -d);
    for (int x = r.left(); x <= r.right(); ++x)
        punkte << QPoint(x, r.top()) << QPoint(x, r.bottom());
    for (int y = r.top() + 1; y < r.bottom(); ++y)
        punkte << QPoint(r.left(), y) << QPoint(r.right(), y);
    return punkte;
}

} // namespace

// What the user does on the panel before a look at it.
using Schritte = std::function<void(Datenfixture&)>;
Q_DECLARE_METATYPE(Schritte)

class TestPersdatenpanel : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and each data row. Every test here uses the
    // game Anna, so they rely on starting without the record of the one before.
    void init() { testdatenleeren(); }

    void firstNameStoredWithBaseNumber();
    void birthdayAndStarSigns();
    void chineseSignAtOnceWesternOnLeaving();
    void storedDataComeBackAfterRestart();
    void reopeningKeepsEntriesResetReloads();
    void missingEntryAsksAndStoresNothing();
    void tipFileKeptOrDeleted_data();
    void tipFileKeptOrDeleted();
    void failedBaseNumberKeepsTipFile();
    void fieldEmptiedLosesItsKey();
    void recordStoredInOneWrite();
    void storedRecordsComeBackWhole_data();
    void storedRecordsComeBackWhole();
    void typingBeforeTickingReachesNoHiddenControl_data();
    void typingBeforeTickingReachesNoHiddenControl();
    void deletedGameStartsEmpty();
    void nextGameShowsItsOwnSigns();
    void signsAfterATypedBirthdayAreTheNextGames_data();
    void signsAfterATypedBirthdayAreTheNextGames();
    void typedComboTextStaysAsTyped();
    void openListsLookAsTheirBox_data();
    void openListsLookAsTheirBox();
    void fullDiskStoresNothingAndKeepsRows();
    void unreadableRecordShowsNoOtherGameAndOverwritesNothing();
    void entriesDifferFromTheRecordAsLoadedOrStored_data();
    void entriesDifferFromTheRecordAsLoadedOrStored();
};

void TestPersdatenpanel::firstNameStoredWithBaseNumber() {
    Datenfixture f;
    f.oeffnen();
    QVERIFY(!f.feld("Txtvorname")->isEnabled());
    f.ankreuzen("Chvorname");
    QVERIFY(f.kasten("Chvorname")->isChecked());
    QVERIFY(f.feld("Txtvorname")->isEnabled());
    f.tippen("Txtvorname", u"abc"_s);
    f.beine.clear();

    f.klick("persdatenlblweiter");

    QCOMPARE(gespeichert(u"Anna"_s, u"Txtvorname"_s), u"abc"_s);
    QCOMPARE(gespeichert(u"Anna"_s, u"Txtbasiszahl"_s), u"618"_s);
    QCOMPARE(f.zustand().ordnungsnummern,
             (std::array<qint32, 12>{2, 94, 116, 1310, 10155, 5, 10, 575, 4545, 1, 21, 266}));
    QCOMPARE(f.beine, beinfolge({Uebergang::datenziehung}));
    QCOMPARE(f.pfad().linstat(), qint16(3));
    QVERIFY(!f.element("Txtvorname")->isVisible());
    QVERIFY(!f.pfad().ausgewaehlt(Menuepfad::daten));
    QVERIFY(f.element("lblziehung_klick")->isVisible());
    QVERIFY(f.element("lblziehung_klickalt")->isVisible());
}

void TestPersdatenpanel::birthdayAndStarSigns() {
    Datenfixture f;
    f.uhr.tag = QDate(2024, 12, 14);
    f.oeffnen();
    f.ankreuzen("Chvorname");
    f.tippen("Txtvorname", u"abc"_s);
    f.ankreuzen("Chgeburtstag");
    QVERIFY(!f.kasten("Chhoroskop")->isEnabled());
    f.tippen("Txtgeburtstag", u"05.02.75"_s);
    QVERIFY(f.kasten("Chhoroskop")->isEnabled());
    QCOMPARE(f.feld("Txtgeburtstag")->text(), u"05.02.75"_s);
    // Ticking the star signs takes the focus from the birthday, which is then normalised.
    f.ankreuzen("Chhoroskop");
    QCOMPARE(f.feld("Txtgeburtstag")->text(), u"5.2.1975"_s);
    QCOMPARE(f.feld("Txthoroeuro")->text(), u"Wassermann"_s);
    QCOMPARE(f.feld("Txthorochin")->text(), u"Tiger"_s);
    QCOMPARE(f.feld("Txthoroplanet")->text(), u"Uranus"_s);
    QCOMPARE(f.feld("Txthorohaus")->text(), u"Elfte"_s);
    QCOMPARE(f.feld("Txthoroelement")->text(), u"Luft"_s);

    f.klick("lblbasiszahl");
    QCOMPARE(f.feld("Txtbasiszahl")->text(), u"7111010501120"_s);
    QVERIFY(f.meldungen.gezeigt.isEmpty());
}

void TestPersdatenpanel::chineseSignAtOnceWesternOnLeaving() {
    Datenfixture f;
    f.uhr.tag = QDate(2024, 12, 14);
    f.oeffnen();
    f.ankreuzen("Chgeburtstag");
    f.tippen("Txtgeburtstag", u"10.2.1975"_s);
    f.ankreuzen("Chhoroskop");
    QCOMPARE(f.feld("Txthorochin")->text(), u"Tiger"_s);
    QCOMPARE(f.feld("Txthoroeuro")->text(), u"Wassermann"_s);
    const auto sterne = [&] {
        return QStringList{f.feld("Txthorochin")->text(), f.feld("Txthoroeuro")->text(),
                           f.feld("Txthoroplanet")->text(), f.feld("Txthorohaus")->text(),
                           f.feld("Txthoroelement")->text()};
    };

    // The day's second digit overwritten, then the month, each a date of its own.
    QLineEdit* geburtstag = f.feld("Txtgeburtstag");
    geburtstag->setFocus();
    QTest::keyClick(geburtstag, Qt::Key_Home);
    QTest::keyClick(geburtstag, Qt::Key_Right);
    QTest::keyClick(geburtstag, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClicks(geburtstag, u"1"_s);
    QCOMPARE(geburtstag->text(), u"11.2.1975"_s);
    QCOMPARE(sterne(), (QStringList{u"Hase"_s, u"Wassermann"_s, u"Uranus"_s, u"Elfte"_s, u"Luft"_s}));
    QTest::keyClick(geburtstag, Qt::Key_Right);
    QTest::keyClick(geburtstag, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClicks(geburtstag, u"8"_s);
    QCOMPARE(geburtstag->text(), u"11.8.1975"_s);
    QCOMPARE(sterne(), (QStringList{u"Hase"_s, u"Wassermann"_s, u"Uranus"_s, u"Elfte"_s, u"Luft"_s}));
    QVERIFY(f.kasten("Chhoroskop")->isChecked());

    // Tab leaves the box.
    QTest::keyClick(geburtstag, Qt::Key_Tab);
    QVERIFY(!geburtstag->hasFocus());
    QCOMPARE(sterne(), (QStringList{u"Hase"_s, u"Löwe"_s, u"Sonne"_s, u"Fünfte"_s, u"Feuer"_s}));
    QVERIFY(f.kasten("Chhoroskop")->isChecked());
}

void TestPersdatenpanel::storedDataComeBackAfterRestart() {
    {
        Datenfixture f;
        f.uhr.tag = QDate(2024, 12, 14);
        f.oeffnen();
        f.ankreuzen("Chvorname");
        f.tippen("Txtvorname", u"abc"_s);
        f.ankreuzen("Chgeburtstag");
        f.tippen("Txtgeburtstag", u"05.02.75"_s);
        f.ankreuzen("Chhoroskop");
        f.klick("persdatenlblweiter");
        QCOMPARE(f.pfad().linstat(), qint16(3));
    }
    // Edited by hand: a colour without a shade.
    spielanlegen(u"Anna"_s, {{u"Comhaarfarbe"_s, u"Rot"_s}});
    // A new run of the program on the stored record.
    Datenfixture f(QStringList{});
    f.uhr.tag = QDate(2024, 12, 14);
    f.oeffnen();
    QVERIFY(f.kasten("Chvorname")->isChecked());
    QCOMPARE(f.feld("Txtvorname")->text(), u"abc"_s);
    QCOMPARE(f.feld("Txtgeburtstag")->text(), u"5.2.1975"_s);
    QVERIFY(f.kasten("Chhoroskop")->isChecked());
    QCOMPARE(f.feld("Txthoroeuro")->text(), u"Wassermann"_s);
    QCOMPARE(f.feld("Txtbasiszahl")->text(), u"7111010501120"_s);
    // A colour without a shade comes back as it was stored.
    QVERIFY(f.kasten("Chhaarfarbe")->isChecked());
    QCOMPARE(f.element<QComboBox>("Comhaarfarbe")->currentText(), u"Rot"_s);
    QVERIFY(f.element<QComboBox>("Comhaarart")->currentText().isEmpty());
}

void TestPersdatenpanel::reopeningKeepsEntriesResetReloads() {
    Datenfixture f;
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"Anna"_s}});
    f.oeffnen();
    QCOMPARE(f.feld("Txtvorname")->text(), u"Anna"_s);
    f.tippen("Txtvorname", u"belle"_s);
    // Away to the game panel and back: the same game is not loaded again.
    f.klick("lblopt_klick");
    f.klick("optlblweiter");
    f.klick("lblpersdaten_klick");
    QCOMPARE(f.feld("Txtvorname")->text(), u"Annabelle"_s);
    f.klick("lblbasiszurück");
    QCOMPARE(f.feld("Txtvorname")->text(), u"Anna"_s);
}

void TestPersdatenpanel::missingEntryAsksAndStoresNothing() {
    Datenfixture f;
    f.oeffnen();
    f.ankreuzen("Chvorname");
    f.meldungen.antworten = {Meldung::Antwort::ja};
    f.beine.clear();

    f.klick("persdatenlblweiter");

    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    const Meldung::Anfrage& box = f.meldungen.gezeigt.first();
    QCOMPARE(box.titel, u"Fehlender Eintrag im Feld Vorname"_s);
    QCOMPARE(box.text, u"Im Feld Vorname fehlt ein Eintrag.\rMöchten Sie die Eingabe nachholen?\r"
                       u"Wenn Sie \"Nein\" auswählen, wird das Feld deaktiviert."_s);
    QCOMPARE(box.knoepfe, Meldung::Knoepfe::janeinabbrechen);
    QCOMPARE(box.symbol, Meldung::Symbol::frage);
    // A failed base number stops this step only: it is no cancel of a drawing.
    QVERIFY(!f.zustand().abbruch);
    QVERIFY(f.feld("Txtvorname")->hasFocus());
    QVERIFY(f.beine.isEmpty());
    QVERIFY(f.element("Txtvorname")->isVisible());
    QCOMPARE(gespeichert(u"Anna"_s, u"Txtbasiszahl"_s), std::nullopt);

    // No: the box is unticked and, with nothing else, there is nothing to work with.
    f.meldungen.antworten = {Meldung::Antwort::nein};
    f.klick("persdatenlblweiter");
    QVERIFY(!f.kasten("Chvorname")->isChecked());
    QCOMPARE(f.feld("Txtbasiszahl")->text(), u"Bitte geben Sie mindest eine Eigenschaft an"_s);
    QVERIFY(f.beine.isEmpty());
}

void TestPersdatenpanel::tipFileKeptOrDeleted_data() {
    QTest::addColumn<Felder>("vorher"); // the stored record the rows were made from
    QTest::addColumn<bool>("bleibt");
    QTest::newRow("the same record") << Felder{{u"Txtvorname"_s, u"abc"_s}, {u"Txtbasiszahl"_s, u"618"_s}}
                                     << true;
    QTest::newRow("other base number")
        << Felder{{u"Txtvorname"_s, u"abc"_s}, {u"Txtbasiszahl"_s, u"42"_s}} << false;
    QTest::newRow("no base number stored") << Felder{{u"Txtvorname"_s, u"abc"_s}} << false;
    // "abcdb" shows 618 as "abc" does: the rows of other data must not stay.
    QTest::newRow("other data, same shown number")
        << Felder{{u"Txtvorname"_s, u"abcdb"_s}, {u"Txtbasiszahl"_s, u"618"_s}} << false;
}

void TestPersdatenpanel::failedBaseNumberKeepsTipFile() {
    Datenfixture f;
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"abc"_s}, {u"Txtbasiszahl"_s, u"618"_s}});
    QFile datei(spielordner(u"Anna"_s) + u"/die12.txt"_s);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.close();
    f.oeffnen();
    // Unticked: nothing to work with, so nothing is stored and the rows of the stored data stay.
    f.ankreuzen("Chvorname");
    f.klick("persdatenlblweiter");
    QCOMPARE(f.feld("Txtbasiszahl")->text(), u"Bitte geben Sie mindest eine Eigenschaft an"_s);
    QVERIFY(datei.exists());
    QCOMPARE(gespeichert(u"Anna"_s, u"Txtvorname"_s), u"abc"_s);
    QCOMPARE(gespeichert(u"Anna"_s, u"Txtbasiszahl"_s), u"618"_s);
}

void TestPersdatenpanel::tipFileKeptOrDeleted() {
    QFETCH(Felder, vorher);
    QFETCH(bool, bleibt);
    Datenfixture f;
    spielanlegen(u"Anna"_s, vorher);
    QFile datei(spielordner(u"Anna"_s) + u"/die12.txt"_s);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.close();
    f.oeffnen();
    // The panel holds "abc", as the user corrected it.
    f.feld("Txtvorname")->selectAll();
    f.tippen("Txtvorname", u"abc"_s);
    f.klick("persdatenlblweiter");
    QCOMPARE(datei.exists(), bleibt);
    QCOMPARE(gespeichert(u"Anna"_s, u"Txtbasiszahl"_s), u"618"_s);
    QCOMPARE(gespeichert(u"Anna"_s, u"Txtvorname"_s), u"abc"_s);
}

void TestPersdatenpanel::fieldEmptiedLosesItsKey() {
    Datenfixture f;
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"abc"_s}, {u"Txtnachname"_s, u"Zz"_s}});
    f.oeffnen();
    f.ankreuzen("Chnachname");
    f.klick("persdatenlblweiter");
    QCOMPARE(gespeichert(u"Anna"_s, u"Txtnachname"_s), std::nullopt);
    QCOMPARE(gespeichert(u"Anna"_s, u"Txtvorname"_s), u"abc"_s);
}

void TestPersdatenpanel::recordStoredInOneWrite() {
    Datenfixture f;
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"abc"_s}, {u"Txtnachname"_s, u"Zz"_s}});
    f.oeffnen();
    // Four keys change: a first name, a surname gone, a birthplace new, and the base number.
    f.tippen("Txtvorname", u"x"_s);
    f.ankreuzen("Chnachname");
    f.ankreuzen("Chgeburtsort");
    f.tippen("Txtgeburtsort", u"Bonn"_s);
    Ordnerwache wache(testheim() + u"/config/Fortolan"_s);
    QVERIFY(wache.bereit());

    f.klick("persdatenlblweiter");

    // Killed at any moment, the file holds the old record or the new one: one file, written
    // beside it and renamed over it.
    wache.lesen();
    QCOMPARE(wache.hineinbenannt, QStringList{u"Fortolan.conf"_s});
    QCOMPARE(wache.geschrieben.size(), 1);
    QVERIFY(wache.geschrieben.first() != u"Fortolan.conf"_s);
    QCOMPARE(gespeichert(u"Anna"_s, u"Txtvorname"_s), u"abcx"_s);
    QCOMPARE(gespeichert(u"Anna"_s, u"Txtnachname"_s), std::nullopt);
    QCOMPARE(gespeichert(u"Anna"_s, u"Txtgeburtsort"_s), u"Bonn"_s);
    QVERIFY(gespeichert(u"Anna"_s, u"Txtbasiszahl"_s).has_value());
}

void TestPersdatenpanel::storedRecordsComeBackWhole_data() {
    QTest::addColumn<Felder>("satz");
    // Every combination of hair colour and shade and the three eye colours.
    const QStringList haar{u"Comhaarfarbe"_s, u"Comhaarart"_s};
    const QStringList haarwerte{u"Blond"_s, u"hell"_s};
    const QStringList augen{u"Comaugenfarbe"_s, u"Comaug2"_s, u"Comaug3"_s};
    const QStringList augenwerte{u"blau"_s, u"grün"_s, u"grau"_s};
    for (int muster = 1; muster < 32; ++muster) {
        Felder satz{{u"Txtvorname"_s, u"abc"_s}};
        QStringList name;
        for (int k = 0; k < 2; ++k) {
            if (muster & (1 << k)) {
                satz.append({haar[k], haarwerte[k]});
                name.append(haar[k]);
            }
        }
        for (int k = 0; k < 3; ++k) {
            if (muster & (4 << k)) {
                satz.append({augen[k], augenwerte[k]});
                name.append(augen[k]);
            }
        }
        QTest::addRow("%s", qPrintable(name.join(u'+'))) << satz;
    }
    QTest::newRow("all sixteen fields")
        << Felder{{u"Txtvorname"_s, u"Anna"_s},        {u"Txtnachname"_s, u"Berg"_s},
                  {u"Txtgeburtsort"_s, u"Köln"_s},     {u"Txtgeburtstag"_s, u"5.2.1975"_s},
                  {u"comgeschlecht"_s, u"weiblich"_s}, {u"Comhaarfarbe"_s, u"Blond"_s},
                  {u"Comhaarart"_s, u"hell"_s},        {u"Comaugenfarbe"_s, u"grün"_s},
                  {u"Comaug2"_s, u"blau"_s},           {u"Comaug3"_s, u"grau"_s},
                  {u"Txthorochin"_s, u"Tiger"_s},      {u"Txthoroeuro"_s, u"Wassermann"_s},
                  {u"Txthoroplanet"_s, u"Uranus"_s},   {u"Txthorohaus"_s, u"Elfte"_s},
                  {u"Txthoroelement"_s, u"Luft"_s}};
}

void TestPersdatenpanel::storedRecordsComeBackWhole() {
    QFETCH(Felder, satz);
    // Stored, and once through "weiter zur Ziehung", which adds the base number. A record
    // whose colour is missing asks for it; the question is broken off and nothing is stored.
    {
        Datenfixture f;
        f.uhr.tag = QDate(2024, 12, 14);
        spielanlegen(u"Anna"_s, satz);
        f.oeffnen();
        f.klick("persdatenlblweiter");
    }
    QFile datei(spielordner(u"Anna"_s) + u"/die12.txt"_s);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.close();
    const std::optional<QString> basiszahl = gespeichert(u"Anna"_s, u"Txtbasiszahl"_s);

    // Loaded in a new window: every field and box as stored.
    Datenfixture f(QStringList{});
    f.uhr.tag = QDate(2024, 12, 14);
    f.oeffnen();
    for (const auto& [feld, wert] : satz) {
        QWidget* w = f.element(qPrintable(feld));
        const QString text = qobject_cast<QComboBox*>(w) ? static_cast<QComboBox*>(w)->currentText()
                                                         : static_cast<QLineEdit*>(w)->text();
        QCOMPARE(text, wert);
    }
    const auto hat = [&](const QString& feld) {
        return std::any_of(satz.begin(), satz.end(), [&](const auto& p) { return p.first == feld; });
    };
    QCOMPARE(f.kasten("Chhaarfarbe")->isChecked(), hat(u"Comhaarfarbe"_s) || hat(u"Comhaarart"_s));
    QCOMPARE(f.kasten("Chaugenfarbe")->isChecked(),
             hat(u"Comaugenfarbe"_s) || hat(u"Comaug2"_s) || hat(u"Comaug3"_s));
    QCOMPARE(f.kasten("Chhoroskop")->isChecked(), hat(u"Txthoroeuro"_s));

    // A second "weiter zur Ziehung" without changes keeps every key and the rows.
    f.klick("persdatenlblweiter");
    QVERIFY(datei.exists());
    for (const auto& [feld, wert] : satz)
        QCOMPARE(gespeichert(u"Anna"_s, feld), wert);
    QCOMPARE(gespeichert(u"Anna"_s, u"Txtbasiszahl"_s), basiszahl);
}

void TestPersdatenpanel::typingBeforeTickingReachesNoHiddenControl_data() {
    QTest::addColumn<Qt::TabFocusBehavior>("tabverhalten");
    // Qt moves the keyboard off a control it hides only to one that Tab reaches. Where the desktop
    // lets Tab reach text fields and lists only, no item of the menu path is one.
    QTest::newRow("Tab reaches every control") << Qt::TabFocusAllControls;
    QTest::newRow("Tab reaches text fields and lists only") << Qt::TabFocusTextControls;
}

void TestPersdatenpanel::typingBeforeTickingReachesNoHiddenControl() {
    QFETCH(Qt::TabFocusBehavior, tabverhalten);
    Tabverhalten tab(tabverhalten);
    Datenfixture f({u"Doppel"_s});
    QVERIFY(f.laden());
    QApplication::setActiveWindow(f.fenster.get());
    f.klick("lblstart_klick");
    f.klick("lblopt_klick");
    // A click into the game list's edit field: the list has the keyboard when "Spiel beginnen" hides it.
    auto* liste = f.element<QComboBox>("Lstteilnehmer");
    QTest::mouseClick(liste->lineEdit(), Qt::LeftButton);
    QVERIFY(liste->hasFocus());
    f.klick("optlblweiter");
    f.klick("lblpersdaten_klick");
    // Keys go to the control that has the keyboard, else to the window.
    const auto tastatur = [&]() -> QWidget* {
        QWidget* w = QApplication::focusWidget();
        return w ? w : f.fenster.get();
    };
    // Typed while every field is still greyed: it reaches nothing hidden.
    QVERIFY2(tastatur()->isVisible(), qPrintable(tastatur()->objectName()));
    QTest::keyClicks(tastatur(), u"Anna"_s);
    QCOMPARE(liste->currentText(), u"Doppel"_s);

    f.ankreuzen("Chvorname");
    f.tippen("Txtvorname", u"abc"_s);
    f.klick("persdatenlblweiter");
    QCOMPARE(f.zustand().spielname, u"Doppel"_s);
    QCOMPARE(gespeichert(u"Doppel"_s, u"Txtvorname"_s), u"abc"_s);
    einstellungen::Speicher speicher;
    QCOMPARE(*spielliste::spielelesen(speicher), QStringList{u"Doppel"_s});
}

void TestPersdatenpanel::deletedGameStartsEmpty() {
    Datenfixture f({u"Oma Käthe"_s, u"Zora"_s});
    spielanlegen(u"Oma Käthe"_s, {{u"Txtvorname"_s, u"Käthe"_s}});
    f.oeffnen(u"Oma Käthe"_s);
    QCOMPARE(f.feld("Txtvorname")->text(), u"Käthe"_s);
    // Deleted, and made anew under the same name.
    f.klick("lblopt_klick");
    auto* liste = f.element<QComboBox>("Lstteilnehmer");
    liste->setCurrentIndex(liste->findText(u"Oma Käthe"_s));
    f.klick("optlbldatenweg");
    spielanlegen(u"Oma Käthe"_s);
    liste->addItem(u"Oma Käthe"_s);
    f.spielbeginnen(u"Oma Käthe"_s);
    f.klick("lblpersdaten_klick");
    QVERIFY(f.feld("Txtvorname")->text().isEmpty());
    QVERIFY(!f.kasten("Chvorname")->isChecked());
}

void TestPersdatenpanel::nextGameShowsItsOwnSigns() {
    Datenfixture f({u"Anna"_s, u"Bert"_s});
    spielanlegen(u"Anna"_s, mitsternzeichen(u"5.8.1975"_s));
    // Anna's signs are those of 5 August, as stored.
    spielanlegen(u"Anna"_s, {{u"Txthoroeuro"_s, u"Löwe"_s},
                             {u"Txthoroplanet"_s, u"Sonne"_s},
                             {u"Txthorohaus"_s, u"Fünfte"_s},
                             {u"Txthoroelement"_s, u"Feuer"_s},
                             {u"Txthorochin"_s, u"Hase"_s}});
    spielanlegen(u"Bert"_s, mitsternzeichen(u"5.2.1975"_s));
    f.oeffnen(u"Anna"_s);
    QCOMPARE(f.feld("Txthoroeuro")->text(), u"Löwe"_s);
    f.klick("lblopt_klick");
    f.spielbeginnen(u"Bert"_s);
    f.klick("lblpersdaten_klick");
    QCOMPARE(f.feld("Txthoroeuro")->text(), u"Wassermann"_s);
    QCOMPARE(f.feld("Txthorochin")->text(), u"Tiger"_s);
    QCOMPARE(f.feld("Txthoroplanet")->text(), u"Uranus"_s);
    QCOMPARE(f.feld("Txthorohaus")->text(), u"Elfte"_s);
    QCOMPARE(f.feld("Txthoroelement")->text(), u"Luft"_s);
}

void TestPersdatenpanel::signsAfterATypedBirthdayAreTheNextGames_data() {
    QTest::addColumn<Felder>("bert");
    QTest::addColumn<bool>("sterne"); // stored with them, so loading ticks them
    QTest::newRow("stored without star signs") << Felder{{u"Txtgeburtstag"_s, u"5.2.1975"_s}} << false;
    QTest::newRow("stored with star signs") << mitsternzeichen(u"5.2.1975"_s) << true;
}

void TestPersdatenpanel::signsAfterATypedBirthdayAreTheNextGames() {
    QFETCH(Felder, bert);
    QFETCH(bool, sterne);
    Datenfixture f({u"Anna"_s, u"Bert"_s});
    spielanlegen(u"Bert"_s, bert);
    f.oeffnen(u"Anna"_s);
    // Anna's birthday typed; ticking the star signs takes the focus from it.
    f.ankreuzen("Chgeburtstag");
    f.tippen("Txtgeburtstag", u"05.08.75"_s);
    f.ankreuzen("Chhoroskop");
    QCOMPARE(f.feld("Txtgeburtstag")->text(), u"5.8.1975"_s);
    QCOMPARE(f.feld("Txthoroeuro")->text(), u"Löwe"_s);

    f.spielbeginnen(u"Bert"_s);
    f.klick("lblpersdaten_klick");
    QCOMPARE(f.feld("Txtgeburtstag")->text(), u"5.2.1975"_s);
    // The star signs worked out anew, ticked by the user (unticked first where they were stored).
    QCOMPARE(f.kasten("Chhoroskop")->isChecked(), sterne);
    if (sterne)
        f.ankreuzen("Chhoroskop");
    QVERIFY(!f.kasten("Chhoroskop")->isChecked());
    f.ankreuzen("Chhoroskop");
    QVERIFY(f.kasten("Chhoroskop")->isChecked());
    QCOMPARE(f.feld("Txthoroeuro")->text(), u"Wassermann"_s);
    QCOMPARE(f.feld("Txthorochin")->text(), u"Tiger"_s);
    QCOMPARE(f.feld("Txthoroplanet")->text(), u"Uranus"_s);
    QCOMPARE(f.feld("Txthorohaus")->text(), u"Elfte"_s);
    QCOMPARE(f.feld("Txthoroelement")->text(), u"Luft"_s);
}

void TestPersdatenpanel::typedComboTextStaysAsTyped() {
    Datenfixture f;
    f.oeffnen();
    f.ankreuzen("Chhaarfarbe");
    auto* farbe = f.element<QComboBox>("Comhaarfarbe");
    farbe->setFocus();
    QTest::keyClicks(farbe, u"b"_s);
    QTest::keyClick(farbe, Qt::Key_Tab);
    QCOMPARE(farbe->currentText(), u"b"_s);
    f.klick("persdatenlblweiter");
    QCOMPARE(gespeichert(u"Anna"_s, u"Comhaarfarbe"_s), u"b"_s);
}

void TestPersdatenpanel::openListsLookAsTheirBox_data() {
    QTest::addColumn<QString>("panel"); // the menu item that shows the box
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("kasten");  // the check box that enables it, if any
    QTest::addColumn<QString>("oeffnen"); // how the user opens the list
    QTest::addColumn<QString>("familie");
    QTest::addColumn<int>("pixel"); // at 96 per inch 8.25 pt are 11 pixels, 9.75 pt 13
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("grund");

    const auto zeile = [](const char* panel, const char* liste, const char* kasten, const char* oeffnen,
                          int pixel) {
        QTest::addRow("%s %s", liste, oeffnen)
            << QString::fromLatin1(panel) << QString::fromLatin1(liste) << QString::fromLatin1(kasten)
            << QString::fromLatin1(oeffnen) << u"Arial"_s << pixel
            << QColor(128, 128, 255)
            // A dark blue ground sets the open list off from the black panel it opens over.
            << QColor(10, 16, 48);
    };
    zeile("Spiel", "Lstteilnehmer", "", "Klick", 13);
    zeile("Spiel", "Lstteilnehmer", "", "F4", 13);
    zeile("Daten", "Comhaarfarbe", "Chhaarfarbe", "Klick", 11);
    zeile("Daten", "Comhaarart", "Chhaarfarbe", "Klick", 11);
    zeile("Daten", "Comaugenfarbe", "Chaugenfarbe", "Klick", 11);
    zeile("Daten", "Comaug2", "Chaugenfarbe", "Klick", 11);
    zeile("Daten", "Comaug3", "Chaugenfarbe", "Klick", 11);
    zeile("Daten", "comgeschlecht", "Chgeschlecht", "Klick", 11);
    zeile("Daten", "Comaug2", "Chaugenfarbe", "Alt+Runter", 11);
    zeile("Daten", "comgeschlecht", "Chgeschlecht", "F4", 11);
}

void TestPersdatenpanel::openListsLookAsTheirBox() {
    QFETCH(QString, panel);
    QFETCH(QString, liste);
    QFETCH(QString, kasten);
    QFETCH(QString, oeffnen);
    QFETCH(QString, familie);
    QFETCH(int, pixel);
    QFETCH(QColor, text);
    QFETCH(QColor, grund);

    // Long game names, so that a list drawn in another font shows in the width of its text.
    Datenfixture f({u"Geburtstagsspiel"_s, u"Weihnachtsspiel"_s});
    if (panel == u"Daten"_s) {
        f.oeffnen(u"Geburtstagsspiel"_s);
    } else {
        QVERIFY(f.laden());
        QApplication::setActiveWindow(f.fenster.get());
        f.klick("lblstart_klick");
        f.klick("lblopt_klick");
    }
    if (!kasten.isEmpty())
        f.ankreuzen(qPrintable(kasten));
    auto* box = f.element<QComboBox>(qPrintable(liste));
    QVERIFY(box->isVisible());
    QVERIFY(box->isEnabled());
    QVERIFY(box->count() >= 2);

    // The box and its edit field in one font.
    QCOMPARE(box->font().family(), familie);
    QCOMPARE(box->font().pixelSize(), pixel);
    QCOMPARE(box->lineEdit()->font().family(), familie);
    QCOMPARE(box->lineEdit()->font().pixelSize(), pixel);

    // The second item picked from the keyboard, so that the highlight is not merely on the first
    // row. Keys go through the window, as a real keyboard's do.
    QWindow* tastatur = f.fenster->windowHandle();
    box->setFocus(Qt::TabFocusReason);
    for (int k = 0; k < 3 && box->currentIndex() < 1; ++k)
        QTest::keyClick(tastatur, Qt::Key_Down);
    QCOMPARE(box->currentIndex(), 1);
    const QString gewaehlt = box->currentText();

    if (oeffnen == u"Klick"_s)
        // An editable box opens its list from the arrow at its right end.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 5, box->height() / 2));
    else if (oeffnen == u"F4"_s)
        QTest::keyClick(tastatur, Qt::Key_F4);
    else
        QTest::keyClick(tastatur, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* ansicht = box->view();
    QWidget* popup = ansicht->window();
    QVERIFY(popup != f.fenster.get());
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QCOMPARE(QApplication::activePopupWidget(), popup);
    QCOMPARE(ansicht->currentIndex().row(), 1);

    const QImage bild = popup->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QFont schrift(familie);
    schrift.setPixelSize(pixel);
    const QFontMetrics masse(schrift);
    const QRect sichtbar(ansicht->viewport()->mapTo(popup, QPoint(0, 0)), ansicht->viewport()->size());
    for (int k = 0; k < box->count(); ++k) {
        const QRect r = ansicht->visualRect(box->model()->index(k, 0))
                            .translated(sichtbar.topLeft())
                            .intersected(sichtbar);
        QVERIFY2(r.height() > pixel, qPrintable(u"row %1 is not shown whole"_s.arg(k)));
        const QColor zeilengrund = grundfarbe(bild, r);
        const QColor zeilentinte = tinte(bild, r, zeilengrund);
        const QString wo = u"row %1 \"%2\": ground %3, text %4"_s.arg(k).arg(
            box->itemText(k), zeilengrund.name(), zeilentinte.name());
        // Every row's text readable on its ground (4.5:1).
        QVERIFY2(kontrast(zeilentinte, zeilengrund) >= 4.5, qPrintable(wo));
        if (k == box->currentIndex()) {
            // The current item stands out from the others.
            QVERIFY2(kontrast(zeilengrund, grund) >= 3.0, qPrintable(wo));
        } else {
            // The text colour on the ground, and nothing but blends of the two.
            QVERIFY2(zeilengrund == grund, qPrintable(wo));
            // Its fullest pixel near the text colour, as near as small smoothed letters come.
            QVERIFY2(abstand(zeilentinte, text) <= 24, qPrintable(wo));
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor c = bild.pixelColor(x, y);
                    const float anteil =
                        qBound(0.0f, (c.blueF() - grund.blueF()) / (text.blueF() - grund.blueF()), 1.0f);
                    const QColor mischung =
                        QColor::fromRgbF(grund.redF() + anteil * (text.redF() - grund.redF()),
                                         grund.greenF() + anteil * (text.greenF() - grund.greenF()),
                                         grund.blueF() + anteil * (text.blueF() - grund.blueF()));
                    QVERIFY2(abstand(c, mischung) <= 8,
                             qPrintable(wo + u": pixel %1, %2 is %3"_s.arg(x).arg(y).arg(c.name())));
                }
            }
        }
        // The text as large as the box's font draws it.
        const QRect gezeichnet = tintenrahmen(bild, r, zeilengrund);
        const QRect soll = masse.tightBoundingRect(box->itemText(k));
        QVERIFY2(
            qAbs(gezeichnet.width() - soll.width()) <= 2 && qAbs(gezeichnet.height() - soll.height()) <= 1,
            qPrintable(wo + u": the text is %1 x %2 pixels, in %3 %4 px %5 x %6"_s.arg(gezeichnet.width())
                                .arg(gezeichnet.height())
                                .arg(familie)
                                .arg(pixel)
                                .arg(soll.width())
                                .arg(soll.height())));
    }
    // A frame all round that stands out from the ground (3:1), at the edge or a pixel or two in.
    bool gerahmt = false;
    for (int d = 0; d < 3 && !gerahmt; ++d) {
        gerahmt = true;
        for (const QPoint& p : ring(bild.size(), d))
            gerahmt = gerahmt && kontrast(bild.pixelColor(p), grund) >= 3.0;
    }
    QVERIFY2(gerahmt, "the open list has no frame that stands out from its ground");

    // Esc closes the list only: the window, the panel and the choice stay, the box has the keyboard.
    QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!popup->isVisible());
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(f.fenster->isVisible());
    QVERIFY(box->isVisible());
    QCOMPARE(box->currentText(), gewaehlt);
    QVERIFY(box->hasFocus());
}

void TestPersdatenpanel::fullDiskStoresNothingAndKeepsRows() {
    if (!Kleinplatte::bereit())
        QSKIP("no mount namespace: the full-disk case needs a small file system of its own");
    Kleinekonfiguration klein;
    Kleinplatte& platte = klein.platte();
    QVERIFY(platte.eingehaengt());
    const QString datei = klein.einstellungsdatei();
    {
        Datenfixture f({u"Anna"_s, u"Bert"_s, u"Carla"_s});
        spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"abc"_s}, {u"Txtbasiszahl"_s, u"618"_s}});
        QFile tipps(spielordner(u"Anna"_s) + u"/die12.txt"_s);
        QVERIFY(tipps.open(QIODevice::WriteOnly));
        tipps.close();
        QFile vorher(datei);
        QVERIFY(vorher.open(QIODevice::ReadOnly));
        const QByteArray inhalt = vorher.readAll();
        f.oeffnen();
        QVERIFY(platte.fuellen());
        f.tippen("Txtvorname", u"x"_s);
        f.beine.clear();

        f.klick("persdatenlblweiter");

        QCOMPARE(f.meldungen.gezeigt.size(), 1);
        QCOMPARE(f.meldungen.gezeigt.first().titel, u"Angaben nicht gespeichert"_s);
        QVERIFY(f.meldungen.gezeigt.first().text.startsWith(u"Ihre Angaben wurden nicht gespeichert.\r"
                                                            u"Die Einstellungsdatei "_s +
                                                            datei));
        // The panel stays, the rows stay, the file is as it was.
        QVERIFY(f.beine.isEmpty());
        QVERIFY(f.element("Txtvorname")->isVisible());
        QVERIFY(tipps.exists());
        QFile nachher(datei);
        QVERIFY(nachher.open(QIODevice::ReadOnly));
        QCOMPARE(nachher.readAll(), inhalt);
    }
    // A restart finds every game with its data.
    einstellungen::Speicher speicher;
    QCOMPARE(*spielliste::spielelesen(speicher), (QStringList{u"Anna"_s, u"Bert"_s, u"Carla"_s}));
    QCOMPARE(gespeichert(u"Anna"_s, u"Txtvorname"_s), u"abc"_s);
}

void TestPersdatenpanel::unreadableRecordShowsNoOtherGameAndOverwritesNothing() {
    Datenfixture f({u"Anna"_s, u"Bert"_s});
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"abc"_s}});
    spielanlegen(u"Bert"_s, {{u"Txtnachname"_s, u"Zz"_s}});
    f.oeffnen(u"Anna"_s);
    QCOMPARE(f.feld("Txtvorname")->text(), u"abc"_s);

    // The settings file cannot be read while Bert is begun and his data opened.
    const QString datei = testheim() + u"/config/Fortolan/Fortolan.conf"_s;
    const QString beiseite = datei + u".beiseite"_s;
    QVERIFY(QFile::rename(datei, beiseite));
    QVERIFY(QDir().mkpath(datei));
    f.klick("lblopt_klick");
    f.spielbeginnen(u"Bert"_s);
    // Anna's entries are not shown as Bert's, not even behind the message.
    QStringList dahinter;
    f.meldungen.beimzeigen = [&] { dahinter.append(f.feld("Txtvorname")->text()); };
    f.klick("lblpersdaten_klick");
    QCOMPARE(dahinter, QStringList{QString()});
    f.meldungen.beimzeigen = nullptr;
    QVERIFY(f.feld("Txtvorname")->text().isEmpty());
    QVERIFY(!f.kasten("Chvorname")->isChecked());
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    QCOMPARE(f.meldungen.gezeigt.first().titel, u"Einstellungen nicht lesbar"_s);

    // What the user enters meanwhile stays while the file still cannot be read, and each click
    // on "weiter zur Ziehung" says why nothing is stored.
    f.ankreuzen("Chvorname");
    f.tippen("Txtvorname", u"Neu"_s);
    f.beine.clear();
    f.klick("persdatenlblweiter");
    QCOMPARE(f.feld("Txtvorname")->text(), u"Neu"_s);
    QCOMPARE(f.meldungen.gezeigt.size(), 2);
    QCOMPARE(f.meldungen.gezeigt.last().titel, u"Einstellungen nicht lesbar"_s);
    QVERIFY(f.beine.isEmpty());
    QVERIFY(QFileInfo(datei).isDir());

    // Readable again: "weiter zur Ziehung" first shows Bert's stored record and stores nothing.
    QVERIFY(QDir(datei).removeRecursively());
    QVERIFY(QFile::rename(beiseite, datei));
    f.klick("persdatenlblweiter");
    QCOMPARE(f.feld("Txtnachname")->text(), u"Zz"_s);
    QVERIFY(f.kasten("Chnachname")->isChecked());
    QVERIFY(f.feld("Txtvorname")->text().isEmpty());
    QCOMPARE(f.meldungen.gezeigt.size(), 3);
    QCOMPARE(f.meldungen.gezeigt.last().text,
             u"Die gespeicherten Angaben des Spiels „Bert“ ließen sich nicht lesen, als Sie es öffneten. "
             u"Jetzt lassen sie sich lesen und werden an Stelle Ihrer Eingaben gezeigt.\r"
             u"Bitte prüfen Sie sie und klicken Sie dann noch einmal auf „weiter zur Ziehung“."_s);
    QVERIFY(f.beine.isEmpty());
    QCOMPARE(gespeichert(u"Bert"_s, u"Txtnachname"_s), u"Zz"_s);
    QCOMPARE(gespeichert(u"Bert"_s, u"Txtvorname"_s), std::nullopt);
    QCOMPARE(gespeichert(u"Anna"_s, u"Txtvorname"_s), u"abc"_s);

    // The second click stores what is shown, and the path moves on.
    f.klick("persdatenlblweiter");
    QVERIFY(!f.beine.isEmpty());
    QCOMPARE(gespeichert(u"Bert"_s, u"Txtnachname"_s), u"Zz"_s);
}

void TestPersdatenpanel::entriesDifferFromTheRecordAsLoadedOrStored_data() {
    QTest::addColumn<Schritte>("schritte");
    QTest::addColumn<QString>("spiel");
    QTest::addColumn<bool>("geaendert");
    using S = Schritte;
    QTest::newRow("just loaded") << S([](Datenfixture&) {}) << u"Anna"_s << false;
    QTest::newRow("a surname typed") << S([](Datenfixture& f) {
        f.ankreuzen("Chnachname");
        f.tippen("Txtnachname", u"Meier"_s);
    }) << u"Anna"_s << true;
    QTest::newRow("the first name typed on")
        << S([](Datenfixture& f) { f.tippen("Txtvorname", u"x"_s); }) << u"Anna"_s << true;
    QTest::newRow("typed and taken back") << S([](Datenfixture& f) {
        f.tippen("Txtvorname", u"x"_s);
        QTest::keyClick(f.feld("Txtvorname"), Qt::Key_Backspace);
    }) << u"Anna"_s << false;
    QTest::newRow("a box ticked, nothing typed")
        << S([](Datenfixture& f) { f.ankreuzen("Chgeburtsort"); }) << u"Anna"_s << false;
    QTest::newRow("a stored entry unticked")
        << S([](Datenfixture& f) { f.ankreuzen("Chvorname"); }) << u"Anna"_s << true;
    QTest::newRow("base number worked out")
        << S([](Datenfixture& f) { f.klick("lblbasiszahl"); }) << u"Anna"_s << false;
    QTest::newRow("typed, then zuruecksetzen") << S([](Datenfixture& f) {
        f.tippen("Txtvorname", u"x"_s);
        f.klick("lblbasiszurück");
    }) << u"Anna"_s << false;
    QTest::newRow("typed, stored, back on the panel") << S([](Datenfixture& f) {
        f.ankreuzen("Chnachname");
        f.tippen("Txtnachname", u"Meier"_s);
        f.klick("persdatenlblweiter");
        QCOMPARE(gespeichert(u"Anna"_s, u"Txtnachname"_s), u"Meier"_s);
        f.klick("lblpersdaten_klick");
        QCOMPARE(f.feld("Txtnachname")->text(), u"Meier"_s);
    }) << u"Anna"_s << false;
    QTest::newRow("typed, then another game opened") << S([](Datenfixture& f) {
        f.tippen("Txtvorname", u"x"_s);
        f.spielbeginnen(u"Bert"_s);
        f.klick("lblpersdaten_klick");
    }) << u"Bert"_s << false;
    QTest::newRow("typed for the game, away and back") << S([](Datenfixture& f) {
        f.tippen("Txtvorname", u"x"_s);
        f.spielbeginnen(u"Anna"_s);
        f.klick("lblpersdaten_klick");
        QCOMPARE(f.feld("Txtvorname")->text(), u"abcx"_s);
    }) << u"Anna"_s << true;
}

void TestPersdatenpanel::entriesDifferFromTheRecordAsLoadedOrStored() {
    QFETCH(Schritte, schritte);
    QFETCH(QString, spiel);
    QFETCH(bool, geaendert);
    Datenfixture f({u"Anna"_s, u"Bert"_s});
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"abc"_s}});
    f.oeffnen();
    QVERIFY(!f.fenster->persdatenpanel().geaendert());
    schritte(f);
    QVERIFY(f.element("Txtvorname")->isVisible());
    QVERIFY(f.fenster->persdatenpanel().gezeigt());
    QCOMPARE(f.fenster->persdatenpanel().spiel(), spiel);
    QCOMPARE(f.fenster->persdatenpanel().geaendert(), geaendert);
    // Hidden, the panel still knows what it holds.
    f.klick("lblopt_klick");
    QVERIFY(!f.fenster->persdatenpanel().gezeigt());
    QCOMPARE(f.fenster->persdatenpanel().geaendert(), geaendert);
}

FORTOLAN_PLATTEN_WIDGETTEST_MAIN(TestPersdatenpanel)
#include "tst_persdatenpanel.moc"
