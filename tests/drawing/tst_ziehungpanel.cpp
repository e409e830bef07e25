#include "drawing/ziehungpanel.h"
#include "fensterfixture.h"
#include "personal/persdatenpanel.h"
#include "store/spielliste.h"
#include "store/spielpanel.h"
#include "tippreihen/reihen.h"
#include "tippreihen/tippdatei.h"
#include "window/geb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTimer>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Felder)

namespace {

// The twelve Tipptexts of these ordinals, worked out row by row.
QStringList reihentexte(const std::array<qint32, 12>& nummern) {
    QStringList texte;
    // The result of reihe is dereferenced unchecked, so the ordinals passed in must be ones for
    // which a row exists.
    for (const qint32 n : nummern)
        texte.append(ziehung::tipptext(ziehung::kommaliste(*ziehung::reihe(n))));
    return texte;
}

// The decoded lines of a game's tip file; empty when there is none.
QStringList gespeichertereihen(const QString& spiel) {
    QFile datei(spielordner(spiel) + u"/die12.txt"_s);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    // The rows are read as bytes and split at line feeds; a carriage return before one is cut off,
    // and the empty piece after the last line end is dropped. What remains is still encoded and
    // becomes comparable with reihentexte only after the decoding below.
    QStringList zeilen;
    for (const QByteArray& zeile : datei.readAll().split('\n')) {
        if (!zeile.isEmpty())
            zeilen.append(QString::fromLatin1(zeile.chopped(zeile.endsWith('\r') ? 1 : 0)));
    }
    return ziehung::tippzeilendecodieren(zeilen);
}

// Ordinals expected for the two records below: abcnummern for the first name abc alone,
// tigernummern for abc with the birthday 5.2.1975 and its star signs. Their order counts, since
// row n of the tip file is compared with entry n; the first entry, 2, is also the ordinal in the
// status line of Tipp Nr: 1.
const std::array<qint32, 12> abcnummern{2, 94, 116, 1310, 10155, 5, 10, 575, 4545, 1, 21, 266};
const std::array<qint32, 12> tigernummern{94,      11903609, 12475841, 12710722, 13162268, 13786856,
                                          5551053, 12784582, 11692591, 13815981, 12582856, 12383773};

// Calls its action at every processing of pending events, which the run does at its fixed points.
struct Beobachter {
    // The lambda connected to the timer holds this object's address, so an observer has to stay
    // where it was built. In the tests it is declared after the variables its action refers to and
    // is therefore destroyed before them.
    QTimer takt;
    std::function<void()> aktion;
    Beobachter() {
        // With an interval of 0 the timer is due whenever events are processed, so no event point
        // passes without a call and no real time has to elapse.
        takt.setInterval(0);
        QObject::connect(&takt, &QTimer::timeout, [this] {
            if (aktion)
                aktion();
        });
        takt.start();
    }
};

// Games with stored records; the main window brought to the drawing panel of one of them
// as the user gets there: Start, Spiel, "Spiel beginnen", Daten, "weiter zur Ziehung", Ziehung.
struct Ziehfixture : Fensterfixture {
    // The fixed day is the one expected later as creation date, 14.12.2024. A test that needs
    // another day sets it before opening the panel.
    Ziehfixture() { uhr.tag = QDate(2024, 12, 14); }

    // Stops with the game's data on display but not stored. Storing them takes a further click on
    // persdatenlblweiter, and some tests depend on that difference.
    void bisdaten(const QString& spiel) {
        spielbeginnen(spiel);
        klick("lblpersdaten_klick");
    }

    void oeffnen(const QString& spiel) {
        QVERIFY(laden());
        // Tests type into line edits after setFocus, and keyboard focus needs an active window.
        QApplication::setActiveWindow(fenster.get());
        klick("lblstart_klick");
        bisdaten(spiel);
        klick("persdatenlblweiter");
        klick("lblziehung_klick");
    }

    // The cast is unchecked, so the name has to belong to a QLabel.
    QLabel* label(const char* name) { return static_cast<QLabel*>(element(name)); }
    // Does aktion once, at the first event point of the run where the status line begins with anfang.
    void einmalbei(Beobachter& b, const QString& anfang, bool& geschehen, std::function<void()> aktion) {
        // The action and the text are copied because this closure is called long after einmalbei
        // has returned. The flag is taken by reference, so the caller's variable must outlive the
        // observer.
        b.aktion = [this, anfang, &geschehen, aktion] {
            if (geschehen || !label("statusinf")->text().startsWith(anfang))
                return;
            // Set before the action runs: its clicks may process events themselves, and the timer
            // could then enter here a second time with the same status text still showing.
            geschehen = true;
            aktion();
        };
    }
    // One label serves as button for three things, and its caption tells which: "Ziehung beginnen"
    // starts a run, "Ziehung abbrechen" cancels the running one, "zu den Fortolan" hands over to
    // the finished rows.
    QString knopf() { return label("Lblweiterzutipps")->text(); }
    // Clicks whatever the button offers at the moment. Outside a run this starts one or hands
    // over; called from an observer's action it cancels the run that is still on the stack.
    void beginnen() { klick("Lblweiterzutipps"); }
};

// Without a birthday there are no star signs. tigerabc adds a birthday together with the signs
// belonging to it, Wassermann, Elftes Haus, Luft and Uranus, as the phase texts show.
const Felder nurabc{{u"Txtvorname"_s, u"abc"_s}};
const Felder tigerabc = Felder{{u"Txtvorname"_s, u"abc"_s}} + mitsternzeichen(u"5.2.1975"_s);

// Anna with star signs and no rows yet; Bert, whose rows are kept, with those of the first name abc.
bool annaundbertmitreihen() {
    spielanlegen(u"Anna"_s, tigerabc);
    spielanlegen(u"Bert"_s, nurabc);
    std::array<QString, 12> bertreihen;
    const QStringList texte = reihentexte(abcnummern);
    for (int r = 0; r < 12; ++r)
        bertreihen[r] = texte[r];
    spielanlegen(u"Bert"_s, {{u"Txtbasiszahl"_s, u"618"_s}});
    return ziehung::tippdateischreiben(testheim() + u"/data/Fortolan/"_s, spielordner(u"Bert"_s), bertreihen);
}

} // namespace

class TestZiehungpanel : public QObject {
    Q_OBJECT
private slots:
    void init() { testdatenleeren(); }

    void wholeRunWithoutStarSigns();
    void wholeRunWithStarSignsKeepsThePace();
    void cancel_data();
    void cancel();
    void beginClickedJustAfterCancelStartsAnew();
    void beginClickedThenPanelLeftStartsNothing();
    void cancelledRunLeavesNothingOverThePath();
    void endAndEscapeDuringTheWalk_data();
    void endAndEscapeDuringTheWalk();
    void runWritesTheGameItStartedFor();
    void runPastMidnightStoresTheDayTheRowsWereWritten();
    void gameDeletedDuringTheRunGetsNothing();
    void reenteringThePanelEndsTheOldRunFirst();
    void hintChosenByBirthday_data();
    void hintChosenByBirthday();
    void enteringWithAndWithoutTipFile();
    void unwritableTipFileIsReported();
    void missingGameFolderIsReported();
    void unreadableSettingsAreTold_data();
    void unreadableSettingsAreTold();
    void rowsOfOutdatedDataAreNotWritten_data();
    void rowsOfOutdatedDataAreNotWritten();
    void anotherGamesFailedStoreLeavesTheRunAlone();
    void creationDateOnFullDiskIsReported();
    void anotherGamesRowsStayOnDisplay();
    void runKeepsItsStarSigns();
    void textsOfTheIntroductionAndCompletion();
    void ballsLook();
    void runStartedAfterZurueckEndsInSight_data();
    void runStartedAfterZurueckEndsInSight();
    void zurueckAfterStoringTellsWhatIsOffered();
    void zurueckOverALeftRunOffersTheCurrentGamesRows();
};

void TestZiehungpanel::wholeRunWithoutStarSigns() {
    spielanlegen(u"Anna"_s, nurabc);
    Ziehfixture f;
    f.oeffnen(u"Anna"_s);
    QCOMPARE(f.knopf(), u"Ziehung beginnen"_s);
    QVERIFY(f.element("ziehlblallg")->isVisible());
    QVERIFY(!f.element("Frmziehung")->isVisible());

    // The phase texts and the overall caption, as the run shows them at its event points.
    QStringList phasentexte;
    QStringList prozente;
    QString vorauslosung;
    Beobachter b;
    b.aktion = [&] {
        const QString text = f.label("statusinf")->text();
        if (phasentexte.isEmpty() || phasentexte.last() != text)
            phasentexte.append(text);
        const QString prozent = f.label("statusobergroß")->text();
        if (prozente.isEmpty() || prozente.last() != prozent)
            prozente.append(prozent);
        if (text.startsWith(u"Gezogen wird Tipp Nr: 1 "_s))
            vorauslosung = prozent;
    };
    f.beginnen();

    // Without star signs the signs are empty, taken as they stand.
    QCOMPARE(phasentexte.mid(0, 5), (QStringList{u"Zahlen für das Tierkreiszeichen  analysieren..."_s,
                                                 u"Analyse für das  Haus präzisieren..."_s,
                                                 u"Einbeziehung des Element  in die Bewertung..."_s,
                                                 u"Abgleich der Tippreihen zum Planeten  ..."_s,
                                                 u"Gezogen wird Tipp Nr: 1 mit der Ordnungsnummer 2"_s}));
    // 1048 after the Planeten phase and 1049 at the Auslosung: 84 %; 1133 at the end: 91 %.
    QCOMPARE(vorauslosung, u" 84 %"_s);
    QCOMPARE(prozente.last(), u" 91 %"_s);
    QVERIFY(prozente.contains(u" 0 %"_s));

    QCOMPARE(f.knopf(), u"zu den Fortolan"_s);
    QVERIFY(f.element("Lblweiterzutipps")->isVisible());
    QVERIFY(!f.element("Frmziehung")->isVisible());
    QVERIFY(f.label("ziehlblallg")
                ->text()
                .startsWith(u"Das Ermitteln Ihrer zwölf Glücksreihen ist abgeschlossen."_s));
    QVERIFY(f.element("ziehlblallg")->isVisible());
    QCOMPARE(gespeichertereihen(u"Anna"_s), reihentexte(abcnummern));
    QCOMPARE(QFileInfo(spielordner(u"Anna"_s) + u"/die12.txt"_s).size(), 240);
    QCOMPARE(gespeichert(u"Anna"_s, u"erstelldat"_s), u"14.12.2024"_s);
    // No birthday: hint 2.
    QCOMPARE(f.zustand().hinweisnum, qint16(2));
    QVERIFY(f.fenster->hinweisfenster() && f.fenster->hinweisfenster()->isVisible());

    // The hand-over reveals "Die Zwölf".
    f.beine.clear();
    f.beginnen();
    QCOMPARE(f.beine, beinfolge({Uebergang::ziehungzwoelf}));
    QCOMPARE(f.pfad().linstat(), qint16(4));
    QVERIFY(!f.element("Lblweiterzutipps")->isVisible());
    QVERIFY(!f.element("ziehlblallg")->isVisible());
    QVERIFY(f.element("lbltipps_klick")->isVisible());
}

void TestZiehungpanel::wholeRunWithStarSignsKeepsThePace() {
    spielanlegen(u"Anna"_s, tigerabc);
    Ziehfixture f;
    f.oeffnen(u"Anna"_s);
    // The star signs must be switched on in the panel, otherwise the phase texts and times below
    // would not apply.
    QVERIFY(static_cast<QCheckBox*>(f.element("Chhoroskop"))->isChecked());
    double anfang = 0;
    double auslosung = 0;
    QStringList phasentexte;
    Beobachter b;
    b.aktion = [&] {
        const QString text = f.label("statusinf")->text();
        if (phasentexte.isEmpty() || phasentexte.last() != text) {
            phasentexte.append(text);
            // The 0 stands for "not yet seen", so only the start of the first drawn row is
            // recorded and the later "Gezogen" texts leave it alone.
            if (text.startsWith(u"Gezogen"_s) && auslosung == 0)
                auslosung = f.uhr.jetzt;
        }
    };
    // Read directly before the start, so that clock time used up while opening the panel does not
    // count.
    anfang = f.uhr.jetzt;
    f.beginnen();
    QCOMPARE(phasentexte.mid(0, 4),
             (QStringList{u"Zahlen für das Tierkreiszeichen Wassermann analysieren..."_s,
                          u"Analyse für das Elfte Haus präzisieren..."_s,
                          u"Einbeziehung des Element Luft in die Bewertung..."_s,
                          u"Abgleich der Tippreihen zum Planeten Uranus ..."_s}));
    // 50 s, 14 s, 9.8 s and 22.8 s on the pacing clock before the Auslosung.
    QVERIFY2(auslosung - anfang >= 96.6 && auslosung - anfang < 96.6 + 0.5,
             qPrintable(QString::number(auslosung - anfang)));
    // The pace must not influence the result: the same run also has to produce the expected rows.
    QCOMPARE(gespeichertereihen(u"Anna"_s), reihentexte(tigernummern));
}

// The two rows cancel at different kinds of work, in the second analysis phase and in the middle
// of drawing the rows, because a cancel has to be noticed in both.
void TestZiehungpanel::cancel_data() {
    QTest::addColumn<QString>("wann"); // the status text that starts the phase to cancel in
    QTest::newRow("Haus phase") << u"Analyse für das"_s;
    QTest::newRow("walk") << u"Gezogen wird Tipp Nr: 3"_s;
}

void TestZiehungpanel::cancel() {
    QFETCH(QString, wann);
    spielanlegen(u"Anna"_s, tigerabc);
    Ziehfixture f;
    f.oeffnen(u"Anna"_s);
    bool geklickt = false;
    Beobachter b;
    f.einmalbei(b, wann, geklickt, [&] {
        QCOMPARE(f.knopf(), u"Ziehung abbrechen"_s);
        f.beginnen();
    });
    f.beginnen();
    QVERIFY(geklickt);
    QCOMPARE(f.knopf(), u"Ziehung beginnen"_s);
    QVERIFY(f.element("Lblweiterzutipps")->isVisible());
    QVERIFY(f.element("ziehlblallg")->isVisible());
    QVERIFY(f.label("ziehlblallg")->text().startsWith(u"Das Ermitteln Ihrer Fortolan kann beginnen."_s));
    QVERIFY(!f.element("Frmziehung")->isVisible());
    for (const char* kugel : {"lblziehzahl", "Lblziehzahl2", "Lblziehzahl6"})
        QVERIFY(!f.element(kugel)->isVisible());
    QVERIFY(!QFile::exists(spielordner(u"Anna"_s) + u"/die12.txt"_s));
    QCOMPARE(gespeichert(u"Anna"_s, u"erstelldat"_s), std::nullopt);
    QVERIFY(f.zustand().abbruch);
}

// "Ziehung beginnen" clicked while the cancelled run still unwinds (both clicks handled at one
// event point) is remembered: the new run follows the old one and finishes.
void TestZiehungpanel::beginClickedJustAfterCancelStartsAnew() {
    spielanlegen(u"Anna"_s, nurabc);
    Ziehfixture f;
    f.oeffnen(u"Anna"_s);
    bool geklickt = false;
    QString knopfnachabbruch;
    Beobachter b;
    f.einmalbei(b, u"Gezogen wird Tipp Nr: 2"_s, geklickt, [&] {
        f.beginnen();
        knopfnachabbruch = f.knopf();
        f.beginnen();
    });
    f.beginnen();
    QVERIFY(geklickt);
    QCOMPARE(knopfnachabbruch, u"Ziehung beginnen"_s);
    QCOMPARE(f.knopf(), u"zu den Fortolan"_s);
    QCOMPARE(gespeichertereihen(u"Anna"_s), reihentexte(abcnummern));
}

// The new run asked for while the cancelled one unwinds is given up once the user goes
// elsewhere on the path before it could start.
void TestZiehungpanel::beginClickedThenPanelLeftStartsNothing() {
    spielanlegen(u"Anna"_s, nurabc);
    Ziehfixture f;
    f.oeffnen(u"Anna"_s);
    bool geklickt = false;
    int hinweise = 0;
    QObject::connect(&f.fenster->ziehungpanel(), &Ziehungpanel::hinweis, [&] { ++hinweise; });
    Beobachter b;
    f.einmalbei(b, u"Gezogen wird Tipp Nr: 2"_s, geklickt, [&] {
        f.beginnen();
        f.beginnen();
        f.klick("lblpersdaten_klick");
    });
    f.beginnen();
    QVERIFY(geklickt);
    QCOMPARE(hinweise, 1);
    QVERIFY(!QFile::exists(spielordner(u"Anna"_s) + u"/die12.txt"_s));
    QCOMPARE(f.pfad().linstat(), qint16(2));
    QVERIFY(!f.element("Frmziehung")->isVisible());
    QVERIFY(!f.element("Lblweiterzutipps")->isVisible());
    QVERIFY(!f.element("ziehlblallg")->isVisible());
}

// Cancelled, then Daten and "weiter zur Ziehung" before the run could return: the path
// stands at Ziehung with no panel open, as after any "weiter zur Ziehung", and the end of
// the cancelled run puts nothing of the drawing over it.
void TestZiehungpanel::cancelledRunLeavesNothingOverThePath() {
    spielanlegen(u"Anna"_s, tigerabc);
    Ziehfixture f;
    f.oeffnen(u"Anna"_s);
    bool geklickt = false;
    bool sichtbarnachabbruch = false;
    Beobachter b;
    f.einmalbei(b, u"Analyse für das"_s, geklickt, [&] {
        f.beginnen();
        sichtbarnachabbruch = f.element("ziehlblallg")->isVisible() &&
                              f.element("Lblweiterzutipps")->isVisible() &&
                              !f.element("Frmziehung")->isVisible();
        f.klick("lblpersdaten_klick");
        f.klick("persdatenlblweiter");
    });
    f.beginnen();
    QVERIFY(geklickt);
    // The cancel showed the introduction and the button at once.
    QVERIFY(sichtbarnachabbruch);
    QCOMPARE(f.pfad().linstat(), qint16(3));
    QCOMPARE(f.pfad().klicknum(), qint16(2));
    QVERIFY(!f.element("ziehlblallg")->isVisible());
    QVERIFY(!f.element("Lblweiterzutipps")->isVisible());
    QVERIFY(!f.element("Frmziehung")->isVisible());
    QVERIFY(!QFile::exists(spielordner(u"Anna"_s) + u"/die12.txt"_s));
    // Entering the panel offers a run again.
    f.klick("lblziehung_klick");
    QCOMPARE(f.knopf(), u"Ziehung beginnen"_s);
    QVERIFY(f.element("ziehlblallg")->isVisible());
    QVERIFY(f.element("Lblweiterzutipps")->isVisible());
}

void TestZiehungpanel::endAndEscapeDuringTheWalk_data() {
    QTest::addColumn<bool>("ende");
    QTest::newRow("End") << true;
    QTest::newRow("Esc") << false;
}

void TestZiehungpanel::endAndEscapeDuringTheWalk() {
    QFETCH(bool, ende);
    spielanlegen(u"Anna"_s, tigerabc);
    Ziehfixture f;
    f.oeffnen(u"Anna"_s);
    bool geschehen = false;
    int schritteDanach = 0;
    Beobachter b;
    b.aktion = [&] {
        if (geschehen) {
            ++schritteDanach;
            return;
        }
        if (f.label("statusinf")->text().startsWith(u"Gezogen wird Tipp Nr: 2"_s)) {
            geschehen = true;
            if (ende)
                f.klick("lblende");
            else
                QTest::keyClick(f.fenster.get(), Qt::Key_Escape);
        }
    };
    f.beginnen();
    QVERIFY(geschehen);
    QVERIFY(!f.fenster->isVisible());
    QVERIFY(f.zustand().abbruch);
    QVERIFY(f.zustand().endeklick);
    // The run stopped at its next check instead of walking on to the end.
    QVERIFY(schritteDanach <= 2);
    QVERIFY(!QFile::exists(spielordner(u"Anna"_s) + u"/die12.txt"_s));
}

void TestZiehungpanel::runWritesTheGameItStartedFor() {
    spielanlegen(u"Anna"_s, tigerabc);
    spielanlegen(u"Bert"_s, nurabc);
    Ziehfixture f;
    f.oeffnen(u"Anna"_s);
    bool gewechselt = false;
    Beobachter b;
    f.einmalbei(b, u"Gezogen wird Tipp Nr: 2"_s, gewechselt, [&] {
        // While Anna's rows are walked, Bert becomes the current game and his data are stored.
        f.bisdaten(u"Bert"_s);
        f.klick("persdatenlblweiter");
    });
    f.beginnen();
    QVERIFY(gewechselt);
    QCOMPARE(f.zustand().spielname, u"Bert"_s);
    QCOMPARE(f.zustand().ordnungsnummern, abcnummern);
    // Anna's rows in Anna's folder and record; nothing for Bert.
    QCOMPARE(gespeichertereihen(u"Anna"_s), reihentexte(tigernummern));
    QCOMPARE(gespeichert(u"Anna"_s, u"erstelldat"_s), u"14.12.2024"_s);
    QVERIFY(!QFile::exists(spielordner(u"Bert"_s) + u"/die12.txt"_s));
    QCOMPARE(gespeichert(u"Bert"_s, u"erstelldat"_s), std::nullopt);
    // The run went on unseen: nothing of it stands over the path.
    QVERIFY(!f.element("ziehlblallg")->isVisible());
    QVERIFY(!f.element("Lblweiterzutipps")->isVisible());
}

void TestZiehungpanel::runPastMidnightStoresTheDayTheRowsWereWritten() {
    spielanlegen(u"Anna"_s, nurabc);
    Ziehfixture f;
    f.oeffnen(u"Anna"_s);
    bool mitternacht = false;
    Beobachter b;
    // Begun on the 14th, the walk reaches its rows on the 15th.
    f.einmalbei(b, u"Gezogen wird Tipp Nr: 1 "_s, mitternacht, [&] { f.uhr.tag = QDate(2024, 12, 15); });
    f.beginnen();
    QVERIFY(mitternacht);
    QCOMPARE(gespeichertereihen(u"Anna"_s), reihentexte(abcnummern));
    QCOMPARE(gespeichert(u"Anna"_s, u"erstelldat"_s), u"15.12.2024"_s);
}

void TestZiehungpanel::gameDeletedDuringTheRunGetsNothing() {
    spielanlegen(u"Anna"_s, tigerabc);
    Ziehfixture f;
    f.oeffnen(u"Anna"_s);
    bool geloescht = false;
    Beobachter b;
    f.einmalbei(b, u"Gezogen wird Tipp Nr: 2"_s, geloescht, [&] {
        f.klick("lblopt_klick");
        f.klick("optlbldatenweg");
    });
    f.beginnen();
    QVERIFY(geloescht);
    QVERIFY(!QFileInfo::exists(spielordner(u"Anna"_s)));
    einstellungen::Speicher speicher;
    QVERIFY(speicher.abschnitt(u"Liste"_s)->isEmpty());
    // Nothing was tried, so nothing is reported, and the run offers no way on for a game that is gone.
    QVERIFY(f.meldungen.gezeigt.isEmpty());
    QCOMPARE(f.knopf(), u"Ziehung beginnen"_s);
    QVERIFY(!f.element("Lblweiterzutipps")->isVisible());
}

// Here the current game changes as in the tests before, but the drawing panel is entered again
// too. That ends the old run, whereas merely storing another game lets it go on to its end.
void TestZiehungpanel::reenteringThePanelEndsTheOldRunFirst() {
    spielanlegen(u"Anna"_s, tigerabc);
    spielanlegen(u"Bert"_s, nurabc);
    Ziehfixture f;
    f.oeffnen(u"Anna"_s);
    bool gewechselt = false;
    bool zweiterlauf = false;
    Beobachter b;
    // The steps run while Anna's run waits in its event point: Bert's data are loaded and stored,
    // the panel is entered and the button clicked. The caption is read at once, before the old run
    // can return.
    f.einmalbei(b, u"Analyse für das"_s, gewechselt, [&] {
        f.bisdaten(u"Bert"_s);
        f.klick("persdatenlblweiter");
        f.klick("lblziehung_klick");
        // The old run is still on the stack: a new one is not taken yet.
        f.beginnen();
        zweiterlauf = f.knopf() == u"Ziehung abbrechen"_s;
    });
    f.beginnen();
    QVERIFY(gewechselt);
    // Not inside the old run: it left first, without writing, and then Bert's run started.
    QVERIFY(!zweiterlauf);
    QVERIFY(!QFile::exists(spielordner(u"Anna"_s) + u"/die12.txt"_s));
    // The outer call covers both runs, the ending one and Bert's, so his rows are already there
    // when it returns.
    QCOMPARE(gespeichertereihen(u"Bert"_s), reihentexte(abcnummern));
    QCOMPARE(f.knopf(), u"zu den Fortolan"_s);
    // The first sentence of the closing text is exactly 57 characters long, full stop included.
    QCOMPARE(f.label("ziehlblallg")->text().left(57),
             u"Das Ermitteln Ihrer zwölf Glücksreihen ist abgeschlossen."_s);
}

void TestZiehungpanel::hintChosenByBirthday_data() {
    QTest::addColumn<QString>("geburtstag");
    QTest::addColumn<QDate>("heute");
    QTest::addColumn<int>("hinweis");
    QTest::addColumn<QString>("titel");
    // Hint 0 needs the same day and month, whatever the year: 14.12.1980 matches 14.12.2024.
    // Someone born on 29 February is not moved to 1 March, so 1.3.2025 gives hint 1.
    QTest::newRow("birthday today") << u"14.12.1980"_s << QDate(2024, 12, 14) << 0
                                    << u"Herzlichen Glückwunsch"_s;
    QTest::newRow("another day") << u"5.2.1975"_s << QDate(2024, 12, 14) << 1 << u"Hier ein Hinweis"_s;
    QTest::newRow("no birthday") << QString() << QDate(2024, 12, 14) << 2 << u"Hier ein Hinweis"_s;
    QTest::newRow("29 February, not this year")
        << u"29.2.1980"_s << QDate(2025, 3, 1) << 1 << u"Hier ein Hinweis"_s;
    QTest::newRow("29 February in a leap year")
        << u"29.2.1980"_s << QDate(2024, 2, 29) << 0 << u"Herzlichen Glückwunsch"_s;
}

void TestZiehungpanel::hintChosenByBirthday() {
    QFETCH(QString, geburtstag);
    QFETCH(QDate, heute);
    QFETCH(int, hinweis);
    QFETCH(QString, titel);
    Felder satz = nurabc;
    if (!geburtstag.isEmpty())
        satz.append({u"Txtgeburtstag"_s, geburtstag});
    spielanlegen(u"Anna"_s, satz);
    Ziehfixture f;
    f.uhr.tag = heute;
    f.oeffnen(u"Anna"_s);
    f.beginnen();
    QCOMPARE(int(f.zustand().hinweisnum), hinweis);
    geb* hinweisfenster = f.fenster->hinweisfenster();
    QVERIFY(hinweisfenster);
    QCOMPARE(steuerelement<QLabel>(*hinweisfenster, "lbl1")->text(), titel);
    // The hint window opens on the main window's corner and does not block it.
    QCOMPARE(hinweisfenster->pos(), f.fenster->pos());
    QVERIFY(!hinweisfenster->isModal());
}

void TestZiehungpanel::enteringWithAndWithoutTipFile() {
    spielanlegen(u"Anna"_s, nurabc);
    QFile fremd(spielordner(u"Anna"_s) + u"/notiz.txt"_s);
    QVERIFY(fremd.open(QIODevice::WriteOnly));
    fremd.close();
    {
        Ziehfixture f;
        f.oeffnen(u"Anna"_s);
        // Without a tip file the game's folder is emptied first.
        QVERIFY(!fremd.exists());
        QCOMPARE(f.knopf(), u"Ziehung beginnen"_s);
        QVERIFY(f.label("ziehlblallg")->text().startsWith(u"Das Ermitteln Ihrer Fortolan kann beginnen."_s));
        for (const char* name : {"Lblziehungfertig1", "Lblziehungfertig4"})
            QVERIFY(!f.element(name)->isVisible());
        f.beginnen();
        QVERIFY(QFile::exists(spielordner(u"Anna"_s) + u"/die12.txt"_s));
    }
    Ziehfixture f;
    f.beine.clear();
    f.oeffnen(u"Anna"_s);
    // With one the six lines say so, and the path moves on to "Die Zwölf" at once.
    const QStringList texte{u"Für das Spiel wurden bereits Tipps angelegt. Um"_s,
                            u"neue Fortolan zu erstellen, ändern Sie eine oder"_s,
                            u"mehrere Ihrer Angaben. Dazu klicken Sie"_s,
                            u"Die Zwölf"_s,
                            u"Daten."_s,
                            u"Um sich die Fortolan anzusehen, klicken Sie"_s};
    for (int n = 1; n <= 6; ++n) {
        QLabel* l = f.label(QStringLiteral("Lblziehungfertig%1").arg(n).toUtf8().constData());
        QVERIFY(l->isVisible());
        QCOMPARE(l->text(), texte[n - 1]);
    }
    QCOMPARE(f.pfad().linstat(), qint16(4));
    QVERIFY(f.element("lbltipps_klick")->isVisible());
    QVERIFY(!f.element("Lblweiterzutipps")->isVisible());
    QVERIFY(!f.element("ziehlblallg")->isVisible());
}

void TestZiehungpanel::unwritableTipFileIsReported() {
    spielanlegen(u"Anna"_s, nurabc);
    Ziehfixture f;
    f.oeffnen(u"Anna"_s);
    // A folder where the file belongs: no write can replace it.
    QVERIFY(QDir().mkpath(spielordner(u"Anna"_s) + u"/die12.txt"_s));
    f.beginnen();
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    const Meldung::Anfrage& box = f.meldungen.gezeigt.first();
    QVERIFY(box.text.contains(spielordner(u"Anna"_s) + u"/die12.txt"_s));
    QCOMPARE(box.symbol, Meldung::Symbol::fehler);
    QCOMPARE(gespeichert(u"Anna"_s, u"erstelldat"_s), std::nullopt);
    QCOMPARE(f.knopf(), u"Ziehung beginnen"_s);
    QVERIFY(f.element("ziehlblallg")->isVisible());
}

void TestZiehungpanel::missingGameFolderIsReported() {
    spielanlegen(u"Anna"_s, nurabc);
    Ziehfixture f;
    f.oeffnen(u"Anna"_s);
    // The folder went missing (or could never be made): the rows cannot be written.
    QVERIFY(QDir(spielordner(u"Anna"_s)).removeRecursively());
    f.beginnen();
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    QCOMPARE(f.meldungen.gezeigt.first().text,
             u"Die Tippreihen konnten nicht in der Datei "_s + spielordner(u"Anna"_s) +
                 u"/die12.txt gespeichert werden.\rBitte prüfen Sie, ob genug Platz frei ist und ob in den "
                 u"Ordner geschrieben werden darf.\rBeginnen Sie die Ziehung dann noch einmal."_s);
    QCOMPARE(f.meldungen.gezeigt.first().titel, u"Tippreihen nicht gespeichert"_s);
    QCOMPARE(gespeichert(u"Anna"_s, u"erstelldat"_s), std::nullopt);
    QCOMPARE(f.knopf(), u"Ziehung beginnen"_s);
}

void TestZiehungpanel::rowsOfOutdatedDataAreNotWritten_data() {
    QTest::addColumn<Felder>("satz");
    QTest::addColumn<QString>("angehaengt"); // typed after the first name
    QTest::addColumn<QString>("basiszahl");  // stored afterwards
    QTest::newRow("another base number") << tigerabc << u"x"_s << QString();
    // "abcdb" shows 618 as "abc" does, but its rows are others.
    QTest::newRow("the same shown number") << nurabc << u"db"_s << u"618"_s;
}

void TestZiehungpanel::rowsOfOutdatedDataAreNotWritten() {
    QFETCH(Felder, satz);
    QFETCH(QString, angehaengt);
    QFETCH(QString, basiszahl);
    spielanlegen(u"Anna"_s, satz);
    Ziehfixture f;
    f.oeffnen(u"Anna"_s);
    const std::optional<QString> alt = gespeichert(u"Anna"_s, u"Txtbasiszahl"_s);
    bool geaendert = false;
    Beobachter b;
    f.einmalbei(b, u"Analyse für das"_s, geaendert, [&] {
        // The same game's data change while its run goes on behind the path.
        f.klick("lblpersdaten_klick");
        auto* vorname = static_cast<QLineEdit*>(f.element("Txtvorname"));
        vorname->setFocus();
        QTest::keyClicks(vorname, angehaengt);
        f.klick("persdatenlblweiter");
    });
    f.beginnen();
    QVERIFY(geaendert);
    QCOMPARE(gespeichert(u"Anna"_s, u"Txtvorname"_s), u"abc"_s + angehaengt);
    if (basiszahl.isEmpty())
        QVERIFY(gespeichert(u"Anna"_s, u"Txtbasiszahl"_s) != alt);
    else
        QCOMPARE(gespeichert(u"Anna"_s, u"Txtbasiszahl"_s), basiszahl);
    QVERIFY(!QFile::exists(spielordner(u"Anna"_s) + u"/die12.txt"_s));
    QCOMPARE(gespeichert(u"Anna"_s, u"erstelldat"_s), std::nullopt);
    // Entering the panel offers a run for the new data.
    f.klick("lblziehung_klick");
    QCOMPARE(f.knopf(), u"Ziehung beginnen"_s);
    QVERIFY(!f.element("Lblziehungfertig1")->isVisible());
}

void TestZiehungpanel::anotherGamesFailedStoreLeavesTheRunAlone() {
    spielanlegen(u"Anna"_s, tigerabc);
    spielanlegen(u"Bert"_s);
    Ziehfixture f;
    f.oeffnen(u"Anna"_s);
    bool gewechselt = false;
    Beobachter b;
    f.einmalbei(b, u"Analyse für das"_s, gewechselt, [&] {
        // Bert has no data: his "weiter zur Ziehung" fails, which is Bert's affair only.
        f.bisdaten(u"Bert"_s);
        f.klick("persdatenlblweiter");
        QCOMPARE(static_cast<QLineEdit*>(f.element("Txtbasiszahl"))->text(),
                 u"Bitte geben Sie mindest eine Eigenschaft an"_s);
    });
    f.beginnen();
    QVERIFY(gewechselt);
    QVERIFY(!f.zustand().abbruch);
    QCOMPARE(gespeichertereihen(u"Anna"_s), reihentexte(tigernummern));
    QCOMPARE(gespeichert(u"Anna"_s, u"erstelldat"_s), u"14.12.2024"_s);
    QVERIFY(f.meldungen.gezeigt.isEmpty());
}

void TestZiehungpanel::creationDateOnFullDiskIsReported() {
    if (!Kleinplatte::bereit())
        QSKIP("no mount namespace: the full-disk case needs a small file system of its own");
    Kleinekonfiguration klein;
    Kleinplatte& platte = klein.platte();
    QVERIFY(platte.eingehaengt());
    {
        spielanlegen(u"Anna"_s, nurabc);
        spielanlegen(u"Bert"_s);
        Ziehfixture f;
        f.oeffnen(u"Anna"_s);
        bool voll = false;
        Beobachter b;
        f.einmalbei(b, u"Gezogen wird Tipp Nr: 1 "_s, voll, [&] { QVERIFY(platte.fuellen()); });
        f.beginnen();
        QVERIFY(voll);
        // The rows are on the other disk and written; the day they were made is not, and is told.
        QCOMPARE(gespeichertereihen(u"Anna"_s), reihentexte(abcnummern));
        QCOMPARE(gespeichert(u"Anna"_s, u"erstelldat"_s), std::nullopt);
        QCOMPARE(f.meldungen.gezeigt.size(), 1);
        const Meldung::Anfrage& box = f.meldungen.gezeigt.first();
        QCOMPARE(box.titel, u"Erstellungsdatum nicht gespeichert"_s);
        QVERIFY(box.text.startsWith(u"Die Tippreihen des Spiels „Anna“ sind gespeichert, der Tag ihrer "
                                    u"Erstellung aber nicht.\rDie Einstellungsdatei "_s +
                                    platte.ordner() + u"/Fortolan/Fortolan.conf"_s));
        QCOMPARE(f.knopf(), u"zu den Fortolan"_s);
    }
    einstellungen::Speicher speicher;
    QCOMPARE(*spielliste::spielelesen(speicher), (QStringList{u"Anna"_s, u"Bert"_s}));
}

void TestZiehungpanel::anotherGamesRowsStayOnDisplay() {
    QVERIFY(annaundbertmitreihen());
    const QStringList texte = reihentexte(abcnummern);
    Ziehfixture f;
    f.oeffnen(u"Anna"_s);
    bool gewechselt = false;
    Beobachter b;
    f.einmalbei(b, u"Gezogen wird Tipp Nr: 2"_s, gewechselt, [&] {
        f.bisdaten(u"Bert"_s);
        f.klick("persdatenlblweiter");
        f.klick("lblziehung_klick");
        f.klick("lbltipps_klick");
    });
    f.beginnen();
    QVERIFY(gewechselt);
    // Anna's run wrote Anna's rows; the display and what would print stay Bert's.
    QCOMPARE(gespeichertereihen(u"Anna"_s), reihentexte(tigernummern));
    QStringList gezeigt;
    for (int n = 1; n <= 12; ++n)
        gezeigt.append(f.label(QStringLiteral("Lbltipp%1").arg(n).toUtf8().constData())->text());
    QCOMPARE(gezeigt, texte);
    QCOMPARE(QStringList(f.zustand().tippreihen.begin(), f.zustand().tippreihen.end()), texte);
}

// Bert's data are only loaded, not stored, so Anna's run stays valid. It must go on with the signs
// it read at the start, both in its texts and in its pace, although the panel now shows a record
// without any.
void TestZiehungpanel::runKeepsItsStarSigns() {
    spielanlegen(u"Anna"_s, tigerabc);
    spielanlegen(u"Bert"_s, nurabc);
    Ziehfixture f;
    f.oeffnen(u"Anna"_s);
    bool gewechselt = false;
    double hausanfang = 0;
    double elementanfang = 0;
    QStringList phasentexte;
    Beobachter b;
    b.aktion = [&] {
        const QString text = f.label("statusinf")->text();
        // A time is taken only when the text changes, which makes it the start of a phase. The
        // difference of the two is then the length of the Haus phase: 70 times 0.2 s are 14 s, and
        // 13.9 leaves room for rounding.
        if (phasentexte.isEmpty() || phasentexte.last() != text) {
            phasentexte.append(text);
            if (text.startsWith(u"Analyse"_s))
                hausanfang = f.uhr.jetzt;
            if (text.startsWith(u"Einbeziehung"_s))
                elementanfang = f.uhr.jetzt;
        }
        if (!gewechselt && text.startsWith(u"Zahlen"_s)) {
            gewechselt = true;
            // Bert's data, without star signs, are loaded into the panel meanwhile.
            f.bisdaten(u"Bert"_s);
        }
    };
    f.beginnen();
    QVERIFY(gewechselt);
    QVERIFY(phasentexte.contains(u"Analyse für das Elfte Haus präzisieren..."_s));
    QVERIFY(phasentexte.contains(u"Abgleich der Tippreihen zum Planeten Uranus ..."_s));
    // The Haus phase kept the pace of star signs: 70 steps of 0.2 s.
    QVERIFY2(elementanfang - hausanfang >= 13.9, qPrintable(QString::number(elementanfang - hausanfang)));
}

// The way to the panel is clicked step by step instead of with oeffnen, because the label has to
// be read between loading the window and entering the panel.
void TestZiehungpanel::textsOfTheIntroductionAndCompletion() {
    const QString einfuehrung =
        u"Das Ermitteln Ihrer Fortolan kann beginnen. Durch Gewichtung aller Tippreihen anhand Ihrer "
        u"persönlichen "
        u"Angaben werden die ausgeschlossen, welche keine Chance auf  Gewinn haben und die favorisiert, "
        u"welche "
        u"Ihrer eigenen Matrix zugeordnet werden können. Dieses Ausschließen schlechter und das Aufwerten "
        u"gewinnversprechender Tippreihen wird solange wiederholt, bis Ihre zwölf Tippreihen ermittelt wurden."_s;
    // The runs of blanks are part of the text, and the comparison is exact, so changing one of the
    // counts fails the test.
    const QString abschluss =
        u"Das Ermitteln Ihrer zwölf Glücksreihen ist abgeschlossen."_s + QString(108, u' ') +
        u"Klicken Sie auf"_s + QString(6, u' ') + u"\"zu den Fortolan\"."_s + QString(71, u' ') +
        u"Mit der dann erscheinenden Schaltfläche"_s + QString(28, u' ') + u"\"Die Zwölf\""_s +
        QString(25, u' ') + u"können Sie sich Ihre Tippreihen anzeigen anlassen."_s;
    spielanlegen(u"Anna"_s, nurabc);
    Ziehfixture f;
    QVERIFY(f.laden());
    // At start-up the label reads "Person" where the stored text has "Matrix".
    QCOMPARE(f.label("ziehlblallg")->text(), QString(einfuehrung).replace(u"Matrix"_s, u"Person"_s));
    f.klick("lblstart_klick");
    f.bisdaten(u"Anna"_s);
    f.klick("persdatenlblweiter");
    f.klick("lblziehung_klick");
    QCOMPARE(f.label("ziehlblallg")->text(), einfuehrung);
    f.beginnen();
    QCOMPARE(f.label("ziehlblallg")->text(), abschluss);
}

// Needs no game, only the loaded window. The sizes follow from 96 dots per inch: a pixel is 15
// twips, so 375 twips are 25 pixels, and 12 points are 12 * 96 / 72 = 16 pixels.
void TestZiehungpanel::ballsLook() {
    Fensterfixture f;
    QVERIFY(f.laden());
    for (const char* name :
         {"lblziehzahl", "Lblziehzahl2", "Lblziehzahl3", "Lblziehzahl4", "Lblziehzahl5", "Lblziehzahl6"}) {
        auto* l = static_cast<QLabel*>(f.element(name));
        QVERIFY2(l, name);
        QCOMPARE(l->parentWidget()->objectName(), u"Frmziehung"_s);
        // 375 x 375 twips, a single-line border, Arial 12 bold in RGB 192, 192, 255, caption "0", centred.
        QCOMPARE(l->size(), QSize(25, 25));
        QCOMPARE(l->frameShape(), QFrame::Box);
        QCOMPARE(l->lineWidth(), 1);
        QCOMPARE(l->font().family(), u"Arial"_s);
        QCOMPARE(l->font().pixelSize(), 16);
        QVERIFY(l->font().bold());
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(192, 192, 255));
        QCOMPARE(l->text(), u"0"_s);
        QCOMPARE(l->alignment(), Qt::AlignCenter);
        QVERIFY(!l->autoFillBackground());
    }
}

void TestZiehungpanel::runStartedAfterZurueckEndsInSight_data() {
    QTest::addColumn<bool>("abbrechen");
    QTest::newRow("completed") << false;
    QTest::newRow("cancelled") << true;
}

void TestZiehungpanel::runStartedAfterZurueckEndsInSight() {
    QFETCH(bool, abbrechen);
    spielanlegen(u"Anna"_s, abbrechen ? tigerabc : nurabc);
    Ziehfixture f;
    QVERIFY(f.laden());
    f.klick("lblstart_klick");
    f.bisdaten(u"Anna"_s);
    f.klick("persdatenlblweiter");
    // Without entering the panel: the about panel and back show its text and button.
    f.klick("lblimpress");
    f.klick("lblimpresszurück");
    QCOMPARE(f.pfad().klicknum(), qint16(2));
    QCOMPARE(f.pfad().linstat(), qint16(3));
    QVERIFY(f.element("ziehlblallg")->isVisible());
    QVERIFY(f.element("Lblweiterzutipps")->isVisible());
    bool geklickt = false;
    Beobachter b;
    b.aktion = [&] {
        if (abbrechen && !geklickt && f.label("statusinf")->text().startsWith(u"Analyse"_s)) {
            geklickt = true;
            f.beginnen();
        }
    };
    f.beginnen();
    QVERIFY(f.element("Lblweiterzutipps")->isVisible());
    QVERIFY(f.element("ziehlblallg")->isVisible());
    QCOMPARE(f.knopf(), abbrechen ? u"Ziehung beginnen"_s : u"zu den Fortolan"_s);
}

void TestZiehungpanel::zurueckAfterStoringTellsWhatIsOffered() {
    spielanlegen(u"Anna"_s, nurabc);
    Ziehfixture f;
    f.oeffnen(u"Anna"_s);
    f.beginnen();
    f.beginnen();
    QCOMPARE(f.pfad().linstat(), qint16(4));
    // Stored again with the same data: the rows stay, and "zurück" says so.
    f.bisdaten(u"Anna"_s);
    f.klick("persdatenlblweiter");
    f.klick("lblimpress");
    f.klick("lblimpresszurück");
    QCOMPARE(f.knopf(), u"zu den Fortolan"_s);
    QVERIFY(f.label("ziehlblallg")
                ->text()
                .startsWith(u"Das Ermitteln Ihrer zwölf Glücksreihen ist abgeschlossen."_s));
    // Stored with other data: the rows are gone, and a run is offered.
    f.bisdaten(u"Anna"_s);
    auto* vorname = static_cast<QLineEdit*>(f.element("Txtvorname"));
    vorname->setFocus();
    QTest::keyClicks(vorname, u"x"_s);
    f.klick("persdatenlblweiter");
    QVERIFY(!QFile::exists(spielordner(u"Anna"_s) + u"/die12.txt"_s));
    f.klick("lblimpress");
    f.klick("lblimpresszurück");
    QCOMPARE(f.knopf(), u"Ziehung beginnen"_s);
    QVERIFY(f.label("ziehlblallg")->text().startsWith(u"Das Ermitteln Ihrer Fortolan kann beginnen."_s));
}

// Anna's run goes on behind the path while Bert, whose rows are kept, is made current and his
// data are stored; "zurück" then shows the drawing's text, which stops Anna's run. The panel
// offers Bert's rows, never a new run over them.
void TestZiehungpanel::zurueckOverALeftRunOffersTheCurrentGamesRows() {
    QVERIFY(annaundbertmitreihen());
    const QStringList texte = reihentexte(abcnummern);
    Ziehfixture f;
    f.oeffnen(u"Anna"_s);
    bool gewechselt = false;
    Beobachter b;
    f.einmalbei(b, u"Analyse für das"_s, gewechselt, [&] {
        f.bisdaten(u"Bert"_s);
        f.klick("persdatenlblweiter");
        f.klick("lblimpress");
        f.klick("lblimpresszurück");
    });
    f.beginnen();
    QVERIFY(gewechselt);
    QVERIFY(!QFile::exists(spielordner(u"Anna"_s) + u"/die12.txt"_s));
    QVERIFY(f.element("ziehlblallg")->isVisible());
    QVERIFY(f.element("Lblweiterzutipps")->isVisible());
    QVERIFY(!f.element("Frmziehung")->isVisible());
    QCOMPARE(f.knopf(), u"zu den Fortolan"_s);
    QVERIFY(f.label("ziehlblallg")
                ->text()
                .startsWith(u"Das Ermitteln Ihrer zwölf Glücksreihen ist abgeschlossen."_s));
    // The way on leads to Bert's rows as they were.
    f.beginnen();
    QCOMPARE(f.pfad().linstat(), qint16(4));
    QCOMPARE(gespeichertereihen(u"Bert"_s), texte);
    QCOMPARE(gespeichert(u"Bert"_s, u"erstelldat"_s), std::nullopt);
}

void TestZiehungpanel::unreadableSettingsAreTold_data() {
    QTest::addColumn<bool>("waehrend"); // false: before "Ziehung beginnen"; true: during the run
    QTest::newRow("at the start") << false;
    QTest::newRow("at the end of a run") << true;
}

void TestZiehungpanel::unreadableSettingsAreTold() {
    QFETCH(bool, waehrend);
    spielanlegen(u"Anna"_s, nurabc);
    Ziehfixture f;
    f.oeffnen(u"Anna"_s);
    // The settings file is found unreadable, and the window says so; the drawing tells it again.
    const QString datei = testheim() + u"/config/Fortolan/Fortolan.conf"_s;
    const auto unlesbar = [&] {
        QVERIFY(QFile::rename(datei, datei + u".beiseite"_s));
        QVERIFY(QDir().mkpath(datei));
        QVERIFY(!f.fenster->speicher().lesbar());
        QCOMPARE(f.meldungen.gezeigt.size(), 1);
    };
    Beobachter b;
    bool geschehen = false;
    if (waehrend)
        f.einmalbei(b, u"Gezogen wird"_s, geschehen, unlesbar);
    else
        unlesbar();
    f.beginnen();
    QCOMPARE(geschehen, waehrend);
    QCOMPARE(f.meldungen.gezeigt.size(), 2);
    QCOMPARE(f.meldungen.gezeigt.last().titel, u"Einstellungen nicht lesbar"_s);
    QVERIFY(!QFile::exists(spielordner(u"Anna"_s) + u"/die12.txt"_s));
    QCOMPARE(f.knopf(), u"Ziehung beginnen"_s);
}

FORTOLAN_PLATTEN_WIDGETTEST_MAIN(TestZiehungpanel)
#include "tst_ziehungpanel.moc"
