/*
 * Tests persdaten::Daten, the data behind the personal data panel, without any window. The cases
 * load records or play the user's steps through ankreuzen, textsetzen and fokusverlust, then
 * compare texts, ticked boxes, enabled states and the record that satz() would store. Much of it
 * turns on order: typing a birthday, leaving its box and ticking the star signs each update
 * different parts. The last cases run basiszahlermitteln, which asks about ticked but empty fields
 * through a callback that Fragen answers. Every case builds its own Daten with a fixed date for
 * today, so nothing carries over from one to the next.
 */
#include "personal/persdaten.h"
#include "testumgebung.h"

#include <QMap>
#include <QObject>
#include <functional>

using namespace Qt::StringLiterals;
using namespace persdaten;
using Satz = QMap<QString, QString>;
using Nummern = std::array<qint32, 12>;
using Schritte = std::function<void(Daten&)>;

// QTest carries column values through Qt's meta type system. The aliases are needed here because a
// comma in a template's argument list would split the macro's argument.
Q_DECLARE_METATYPE(Satz)
Q_DECLARE_METATYPE(Schritte)

namespace {

// Stands in for today, so that no result depends on the day the tests run.
const QDate vierzehnterdezember(2024, 12, 14);

// Daten takes a function that tells today's date, not the date itself. The lambda holds its own
// copy, because the parameter is gone once neu returns.
Daten neu(QDate heute = vierzehnterdezember) {
    return Daten([heute] { return heute; });
}

void laden(Daten& d, const Satz& satz) {
    d.laden(satz);
}

// The five signs come in the order Chinese, western, planet, house, element. All are plain
// strings, so the compiler does not notice two that are swapped.
Satz mitsternen(const QString& geburtstag, const QString& chinesisch, const QString& zeichen,
                const QString& planet, const QString& haus, const QString& element) {
    return {{u"Txtgeburtstag"_s, geburtstag}, {u"Txthorochin"_s, chinesisch}, {u"Txthoroeuro"_s, zeichen},
            {u"Txthoroplanet"_s, planet},     {u"Txthorohaus"_s, haus},       {u"Txthoroelement"_s, element}};
}

// Every field's text, by name; empty fields left out.
Satz inhalt(const Daten& d) {
    // Reads the texts whatever the boxes say, whereas satz() gives the record to store. Comparing
    // both with one expected Satz shows a text that is on the panel but would not be stored, and
    // the reverse.
    Satz s;
    for (const Steuer f : felder()) {
        if (!d.text(f).isEmpty())
            s.insert(name(f), d.text(f));
    }
    return s;
}

// Goes through the controls by their Steuer number, so an expected list has to keep that order:
// Chhoroskop first, Challes last.
QStringList angekreuzte(const Daten& d) {
    QStringList liste;
    for (int s = 0; s < steueranzahl; ++s) {
        if (istkasten(Steuer(s)) && d.angekreuzt(Steuer(s)))
            liste.append(name(Steuer(s)));
    }
    return liste;
}

// Answers the missing-entry questions from a list and keeps the field names asked about.
struct Fragen {
    // Answers are used up from the front. Once they run out each further question gets abbrechen,
    // so an unexpected question ends the calculation instead of letting it go on. Pass it with
    // std::ref: a copy would collect gefragt out of the test's sight.
    QList<Antwort> antworten;
    QStringList gefragt;
    Antwort operator()(const QString& feld) {
        gefragt.append(feld);
        return antworten.isEmpty() ? Antwort::abbrechen : antworten.takeFirst();
    }
};

} // namespace

class TestPersdaten : public QObject {
    Q_OBJECT
private slots:
    void loadingKeepsEveryStoredField_data();
    void loadingKeepsEveryStoredField();
    void everyHairAndEyeColourSurvivesReload();
    void loadingShowsExactlyTheGamesSigns();
    void recordStoresNoSignsWithoutBirthday();
    void checkBoxPattern();
    void selectAll();
    void birthdayNormalisedOnFocusLoss();
    void invalidBirthdayGreysStarSigns();
    void starSignsFollowBirthday();
    void whatFollowsFromOneChange_data();
    void whatFollowsFromOneChange();
    void baseNumberWorkedExamples_data();
    void baseNumberWorkedExamples();
    void missingEntryQuestion_data();
    void missingEntryQuestion();
    void shadeWithoutColourAsksNothing();
};

// kaesten lists the boxes expected ticked, in Steuer order. erwartet serves twice: for the texts
// shown after loading and for the record stored again.
void TestPersdaten::loadingKeepsEveryStoredField_data() {
    QTest::addColumn<Satz>("satz");
    QTest::addColumn<QStringList>("kaesten");
    QTest::addColumn<Satz>("erwartet");

    QTest::newRow("no record") << Satz{} << QStringList{} << Satz{};
    // The base number ticks no box: the first name alone accounts for Chvorname.
    QTest::newRow("first name and base number")
        << Satz{{u"Txtvorname"_s, u"abc"_s}, {u"Txtbasiszahl"_s, u"618"_s}} << QStringList{u"Chvorname"_s}
        << Satz{{u"Txtvorname"_s, u"abc"_s}, {u"Txtbasiszahl"_s, u"618"_s}};
    // A box is ticked when a field it governs has a key; no field with a key is emptied.
    QTest::newRow("colour without shade")
        << Satz{{u"Comhaarfarbe"_s, u"Blond"_s}} << QStringList{u"Chhaarfarbe"_s}
        << Satz{{u"Comhaarfarbe"_s, u"Blond"_s}};
    QTest::newRow("shade without colour")
        << Satz{{u"Comhaarart"_s, u"hell"_s}} << QStringList{u"Chhaarfarbe"_s}
        << Satz{{u"Comhaarart"_s, u"hell"_s}};
    QTest::newRow("one eye colour") << Satz{{u"Comaugenfarbe"_s, u"blau"_s}} << QStringList{u"Chaugenfarbe"_s}
                                    << Satz{{u"Comaugenfarbe"_s, u"blau"_s}};
    // The gap stays: the third colour does not move up into the empty second field.
    QTest::newRow("eye colours 1 and 3 without 2")
        << Satz{{u"Comaugenfarbe"_s, u"grün"_s}, {u"Comaug3"_s, u"braun"_s}} << QStringList{u"Chaugenfarbe"_s}
        << Satz{{u"Comaugenfarbe"_s, u"grün"_s}, {u"Comaug3"_s, u"braun"_s}};
    QTest::newRow("a first name that reads like no value")
        << Satz{{u"Txtvorname"_s, u"nicht gesetzt"_s}} << QStringList{u"Chvorname"_s}
        << Satz{{u"Txtvorname"_s, u"nicht gesetzt"_s}};
    QTest::newRow("typed text in a combo box")
        << Satz{{u"comgeschlecht"_s, u"divers"_s}} << QStringList{u"Chgeschlecht"_s}
        << Satz{{u"comgeschlecht"_s, u"divers"_s}};
    const Satz sterne =
        mitsternen(u"5.2.1975"_s, u"Tiger"_s, u"Wassermann"_s, u"Uranus"_s, u"Elfte"_s, u"Luft"_s);
    QTest::newRow("birthday with star signs")
        << sterne << QStringList{u"Chhoroskop"_s, u"Chgeburtstag"_s} << sterne;
    QTest::newRow("birthday without star signs")
        << Satz{{u"Txtgeburtstag"_s, u"5.2.1975"_s}} << QStringList{u"Chgeburtstag"_s}
        << Satz{{u"Txtgeburtstag"_s, u"5.2.1975"_s}};
    // Star signs without a birthday that gives them are not used.
    Satz ohnegeburtstag = sterne;
    ohnegeburtstag.remove(u"Txtgeburtstag"_s);
    QTest::newRow("star signs without birthday") << ohnegeburtstag << QStringList{} << Satz{};
    // 31 February does not exist, so the text stays and ticks its box, but the signs are dropped
    // as if there were no birthday.
    Satz keindatum = sterne;
    keindatum.insert(u"Txtgeburtstag"_s, u"31.02.1975"_s);
    QTest::newRow("star signs with a birthday that is no date")
        << keindatum << QStringList{u"Chgeburtstag"_s} << Satz{{u"Txtgeburtstag"_s, u"31.02.1975"_s}};
    // Ten fields here; the birthday and five signs of sterne make up the sixteen.
    Satz alle{{u"Txtvorname"_s, u"Anna"_s},    {u"Txtnachname"_s, u"Berg"_s},
              {u"Txtgeburtsort"_s, u"Köln"_s}, {u"comgeschlecht"_s, u"weiblich"_s},
              {u"Comhaarfarbe"_s, u"Blond"_s}, {u"Comhaarart"_s, u"hell"_s},
              {u"Comaugenfarbe"_s, u"grün"_s}, {u"Comaug2"_s, u"blau"_s},
              {u"Comaug3"_s, u"grau"_s},       {u"Txtbasiszahl"_s, u"1234"_s}};
    alle.insert(sterne);
    // "alles auswählen", ticked before, stays ticked: no box it ticked was unticked.
    QTest::newRow("all sixteen fields")
        << alle << QStringList{u"Chhoroskop"_s,  u"Chgeschlecht"_s, u"Chgeburtstag"_s,
                               u"Chhaarfarbe"_s, u"Chaugenfarbe"_s, u"Chgeburtsort"_s,
                               u"Chvorname"_s,   u"Chnachname"_s,   u"Challes"_s}
        << alle;
}

void TestPersdaten::loadingKeepsEveryStoredField() {
    QFETCH(Satz, satz);
    QFETCH(QStringList, kaesten);
    QFETCH(Satz, erwartet);

    Daten d = neu();
    // Whatever the panel held before is replaced.
    d.ankreuzen(Challes, true);
    // Two fields that most rows have no key for: if loading left old text standing, "alt" would
    // turn up in inhalt.
    d.textsetzen(Txtnachname, u"alt"_s);
    d.textsetzen(Comaug2, u"alt"_s);
    laden(d, satz);

    QCOMPARE(angekreuzte(d), kaesten);
    QCOMPARE(inhalt(d), erwartet);
    // A field is enabled exactly when its box is ticked.
    for (const Steuer f : felder()) {
        // A field without a box, such as the base number, is passed over. The sign fields are left
        // out because they are enabled as soon as Chhoroskop can be ticked, not only when it is
        // ticked; a birthday stored without signs already shows the difference.
        const auto k = kasten(f);
        if (k && *k != Chhoroskop)
            QCOMPARE(d.aktiv(f), d.angekreuzt(*k));
    }
    // Stored again as it was loaded.
    QCOMPARE(d.satz(), erwartet);
}

void TestPersdaten::everyHairAndEyeColourSurvivesReload() {
    const QStringList haar{u"Comhaarfarbe"_s, u"Comhaarart"_s};
    const QStringList augen{u"Comaugenfarbe"_s, u"Comaug2"_s, u"Comaug3"_s};
    // Five bits, one for each field: bits 0 and 1 choose the hair fields, bits 2 to 4 the eye
    // fields. Pattern 18 is 2 + 16, so it stores Comhaarart and Comaug3 alone, and both boxes must
    // be ticked.
    for (int muster = 0; muster < 32; ++muster) {
        Satz satz;
        for (int k = 0; k < 2; ++k) {
            if (muster & (1 << k))
                satz.insert(haar[k], u"Blond"_s);
        }
        for (int k = 0; k < 3; ++k) {
            if (muster & (4 << k))
                satz.insert(augen[k], u"blau"_s);
        }
        Daten d = neu();
        d.laden(satz);
        QCOMPARE(d.satz(), satz);
        // 3 is 1 + 2, the hair bits; 28 is 4 + 8 + 16, the eye bits. One field of a group is
        // enough to tick its box, and pattern 0 ticks neither.
        QCOMPARE(d.angekreuzt(Chhaarfarbe), (muster & 3) != 0);
        QCOMPARE(d.angekreuzt(Chaugenfarbe), (muster & 28) != 0);
        // A second load of what it stores gives the same again.
        Daten wieder = neu();
        wieder.laden(d.satz());
        QCOMPARE(wieder.satz(), satz);
    }
}

void TestPersdaten::loadingShowsExactlyTheGamesSigns() {
    Daten d = neu();
    // All six values differ from those loaded next, so any one left over would show.
    laden(d, mitsternen(u"5.8.1975"_s, u"Hase"_s, u"Löwe"_s, u"Sonne"_s, u"Fünfte"_s, u"Feuer"_s));
    QCOMPARE(d.text(Txthoroeuro), u"Löwe"_s);
    // The next game's signs, not a mix with the one before.
    const Satz bert =
        mitsternen(u"5.2.1975"_s, u"Tiger"_s, u"Wassermann"_s, u"Uranus"_s, u"Elfte"_s, u"Luft"_s);
    laden(d, bert);
    QCOMPARE(inhalt(d), bert);
    // Worked out anew, they follow this game's birthday.
    d.ankreuzen(Chhoroskop, false);
    // Ticking works the signs out instead of restoring the loaded ones. It needs the day and month
    // of the birthday just loaded, not the 5 August of the game before.
    d.ankreuzen(Chhoroskop, true);
    QCOMPARE(inhalt(d), bert);
}

void TestPersdaten::recordStoresNoSignsWithoutBirthday() {
    Daten d = neu();
    d.ankreuzen(Chgeburtstag, true);
    d.textsetzen(Txtgeburtstag, u"5.2.1975"_s);
    // Leaving the box splits the date into day and month, which the western sign is worked out
    // from.
    d.fokusverlust();
    d.ankreuzen(Chhoroskop, true);
    QCOMPARE(d.satz().value(u"Txthoroeuro"_s), u"Wassermann"_s);
    // The birthday unticked or emptied takes its signs with it.
    d.ankreuzen(Chgeburtstag, false);
    QVERIFY(d.text(Txthoroeuro).isEmpty());
    QCOMPARE(d.satz(), Satz{});
    // Unticking emptied the birthday, so it has to be typed again before the signs can be ticked.
    d.ankreuzen(Chgeburtstag, true);
    d.textsetzen(Txtgeburtstag, u"5.2.1975"_s);
    d.ankreuzen(Chhoroskop, true);
    d.textsetzen(Txtgeburtstag, QString());
    QCOMPARE(d.satz(), Satz{});
    QVERIFY(!d.angekreuzt(Chhoroskop));
}

// Ticking a box enables the fields it governs; unticking greys and empties them. One box can
// govern several fields, as Chhaarfarbe does colour and shade.
void TestPersdaten::checkBoxPattern() {
    Daten d = neu();
    QVERIFY(!d.aktiv(Txtvorname));
    d.ankreuzen(Chhaarfarbe, true);
    QVERIFY(d.aktiv(Comhaarfarbe));
    QVERIFY(d.aktiv(Comhaarart));
    d.textsetzen(Comhaarfarbe, u"Grau"_s);
    d.textsetzen(Comhaarart, u"dunkel"_s);
    d.ankreuzen(Challes, true);

    d.ankreuzen(Chhaarfarbe, false);
    // "alles auswählen" cannot stay ticked once one of the boxes it ticked is off.
    QVERIFY(!d.angekreuzt(Challes));
    QVERIFY(!d.aktiv(Comhaarfarbe));
    QVERIFY(!d.aktiv(Comhaarart));
    QVERIFY(d.text(Comhaarfarbe).isEmpty());
    QVERIFY(d.text(Comhaarart).isEmpty());
    // Unticking the birthday empties it.
    d.textsetzen(Txtgeburtstag, u"5.2.1975"_s);
    d.ankreuzen(Chgeburtstag, false);
    QVERIFY(d.text(Txtgeburtstag).isEmpty());
}

// Challes ticks seven boxes besides itself and leaves Chhoroskop out. No birthday is entered at
// first, so the sign fields are still greyed and the loop skips them.
void TestPersdaten::selectAll() {
    Daten d = neu();
    d.ankreuzen(Challes, true);
    QCOMPARE(angekreuzte(d),
             (QStringList{u"Chgeschlecht"_s, u"Chgeburtstag"_s, u"Chhaarfarbe"_s, u"Chaugenfarbe"_s,
                          u"Chgeburtsort"_s, u"Chvorname"_s, u"Chnachname"_s, u"Challes"_s}));
    for (const Steuer f : felder()) {
        if (kasten(f) && kasten(f) != Chhoroskop)
            QVERIFY2(d.aktiv(f), qPrintable(name(f)));
    }
    // Unticking it leaves the others as they are.
    d.ankreuzen(Challes, false);
    // The eight from before less Challes itself.
    QCOMPARE(angekreuzte(d).size(), 7);
    // Star signs are never ticked by it, also when they could be.
    d.textsetzen(Txtgeburtstag, u"5.2.1975"_s);
    d.ankreuzen(Challes, true);
    QVERIFY(!d.angekreuzt(Chhoroskop));
    // Shows that the box could have been ticked: without this, the line above would also hold for
    // a box that is merely greyed.
    QVERIFY(d.aktiv(Chhoroskop));
}

// Leaving the box does two things at once: it rewrites the text without leading zeros and with a
// four-digit year, and it splits the date into tagwert, monatwert and jahrwert. 05.02.75 becomes
// 5.2.1975 with the parts 5, 2 and 75, so jahrwert keeps two digits although the text shows four.
void TestPersdaten::birthdayNormalisedOnFocusLoss() {
    Daten d = neu();
    d.ankreuzen(Chgeburtstag, true);
    d.textsetzen(Txtgeburtstag, u"05.02.75"_s);
    // Typing leaves the text as typed until the box is left.
    QCOMPARE(d.text(Txtgeburtstag), u"05.02.75"_s);
    QVERIFY(d.tagwert.isEmpty());
    d.fokusverlust();
    QCOMPARE(d.text(Txtgeburtstag), u"5.2.1975"_s);
    QCOMPARE(d.tagwert, u"5"_s);
    QCOMPARE(d.monatwert, u"2"_s);
    QCOMPARE(d.jahrwert, u"75"_s);
}

// While it is being typed, a date that does not exist only greys and clears the signs. The text
// itself is emptied on leaving the box.
void TestPersdaten::invalidBirthdayGreysStarSigns() {
    Daten d = neu();
    d.ankreuzen(Chgeburtstag, true);
    d.textsetzen(Txtgeburtstag, u"5.2.1975"_s);
    d.fokusverlust();
    d.ankreuzen(Chhoroskop, true);
    QCOMPARE(d.text(Txthoroeuro), u"Wassermann"_s);

    d.textsetzen(Txtgeburtstag, u"31.02.1975"_s);
    QVERIFY(!d.aktiv(Chhoroskop));
    QVERIFY(!d.angekreuzt(Chhoroskop));
    QVERIFY(!d.aktiv(Txthoroeuro));
    // Unticked with a birthday in the box: the signs go.
    QVERIFY(d.text(Txthoroeuro).isEmpty());
    d.fokusverlust();
    QVERIFY(d.text(Txtgeburtstag).isEmpty());
    // The parts still belong to the last valid date. Only the day can prove it here, since
    // 31.02.1975 has the same month and year as 5.2.1975.
    QCOMPARE(d.tagwert, u"5"_s);
    QCOMPARE(d.jahrwert, u"75"_s);

    // Emptying the box with the signs shown takes them away: they belong to no birthday now.
    d.textsetzen(Txtgeburtstag, u"5.2.1975"_s);
    d.ankreuzen(Chhoroskop, true);
    QCOMPARE(d.text(Txthorochin), u"Tiger"_s);
    d.textsetzen(Txtgeburtstag, QString());
    QVERIFY(!d.angekreuzt(Chhoroskop));
    QVERIFY(!d.aktiv(Txthorochin));
    QVERIFY(d.text(Txthorochin).isEmpty());
}

// The Chinese sign follows every typed date, the western one with its planet, house and element
// only the day and month split on leaving. The Chinese year began on 11 February in 1975, so the
// 10th is still Tiger and the 11th already Hase.
void TestPersdaten::starSignsFollowBirthday() {
    Daten d = neu();
    d.ankreuzen(Chgeburtstag, true);
    d.textsetzen(Txtgeburtstag, u"10.2.1975"_s);
    d.fokusverlust();
    d.ankreuzen(Chhoroskop, true);
    QCOMPARE(d.text(Txthorochin), u"Tiger"_s);
    // One digit overwritten: the Chinese sign follows at once, the western one on leaving.
    d.textsetzen(Txtgeburtstag, u"11.2.1975"_s);
    QCOMPARE(d.text(Txthorochin), u"Hase"_s);
    d.textsetzen(Txtgeburtstag, u"11.8.1975"_s);
    QCOMPARE(d.text(Txthoroeuro), u"Wassermann"_s);
    d.fokusverlust();
    QCOMPARE(d.text(Txthoroeuro), u"Löwe"_s);
    QCOMPARE(d.text(Txthoroplanet), u"Sonne"_s);
    QCOMPARE(d.text(Txthorohaus), u"Fünfte"_s);
    QCOMPARE(d.text(Txthoroelement), u"Feuer"_s);
    // 29 February, in a year without it.
    Daten schalt = neu(QDate(2025, 3, 1));
    schalt.ankreuzen(Chgeburtstag, true);
    schalt.textsetzen(Txtgeburtstag, u"29.2.1976"_s);
    schalt.fokusverlust();
    schalt.ankreuzen(Chhoroskop, true);
    QCOMPARE(schalt.text(Txthoroeuro), u"Fisch"_s);
    QCOMPARE(schalt.text(Txthoroplanet), u"Neptun"_s);
    QVERIFY(!schalt.geburtstagdiesesjahr().isValid());
}

// Each row is a list of steps on a fresh Daten and the state expected after them. "angekreuzt" and
// "aktiv" are separate because Chhoroskop can be enabled without being ticked, for instance when a
// valid birthday stands alone.
void TestPersdaten::whatFollowsFromOneChange_data() {
    QTest::addColumn<Schritte>("schritte");
    QTest::addColumn<QString>("geburtstag");
    QTest::addColumn<QStringList>("sterne"); // Chinesisch, Tierkreis, Planet, Haus, Element
    QTest::addColumn<bool>("angekreuzt");    // "Sternbildangaben verwenden"
    QTest::addColumn<bool>("aktiv");

    const QStringList februar{u"Tiger"_s, u"Wassermann"_s, u"Uranus"_s, u"Elfte"_s, u"Luft"_s};
    const QStringList keine{u""_s, u""_s, u""_s, u""_s, u""_s};
    // Types a birthday without leaving its box, so nothing has been normalised or split yet. The
    // inner lambda keeps its own copy of the text, since the steps run later, in the test
    // function.
    const auto getippt = [](const QString& text) {
        return [text](Daten& d) {
            d.ankreuzen(Chgeburtstag, true);
            d.textsetzen(Txtgeburtstag, text);
        };
    };
    // A birthday of August left before, and its box unticked.
    const auto frueher = [=](Daten& d) {
        // Unticking empties the text, but the day 5 and month 8 split on leaving the box stay
        // behind. The rows that start with this find out who still uses them.
        getippt(u"5.8.1975"_s)(d);
        d.fokusverlust();
        d.ankreuzen(Chgeburtstag, false);
    };
    // Signs by hand in a record, not those of its birthday.
    const Satz vonhand =
        mitsternen(u"05.02.75"_s, u"Drache"_s, u"Fisch"_s, u"Neptun"_s, u"Zwölfte"_s, u"Wasser"_s);

    // No date was split before, so ticking the signs does it: the text is normalised and the
    // western sign is right at once.
    QTest::newRow("signs ticked on a birthday never left") << Schritte([=](Daten& d) {
        getippt(u"05.02.75"_s)(d);
        d.ankreuzen(Chhoroskop, true);
    }) << u"5.2.1975"_s << februar << true << true;
    // The western sign waits for the box to be left: until then the day and month split last hold.
    QTest::newRow("signs ticked on a birthday never left, after another") << Schritte([=](Daten& d) {
        frueher(d);
        getippt(u"05.02.75"_s)(d);
        d.ankreuzen(Chhoroskop, true);
    }) << u"05.02.75"_s << QStringList{u"Tiger"_s, u"Löwe"_s, u"Sonne"_s, u"Fünfte"_s, u"Feuer"_s}
                                                                          << true << true;
    QTest::newRow("birthday left with the signs unticked") << Schritte([=](Daten& d) {
        getippt(u"05.02.75"_s)(d);
        d.fokusverlust();
    }) << u"5.2.1975"_s << keine << false << true;
    // With the birthday gone the signs are not only cleared but greyed; the next row, which
    // unticks the signs themselves, leaves the box enabled.
    QTest::newRow("birthday unticked with its signs shown") << Schritte([=](Daten& d) {
        getippt(u"5.2.1975"_s)(d);
        d.fokusverlust();
        d.ankreuzen(Chhoroskop, true);
        d.ankreuzen(Chgeburtstag, false);
    }) << QString() << keine << false << false;
    QTest::newRow("signs unticked with a birthday") << Schritte([=](Daten& d) {
        getippt(u"5.2.1975"_s)(d);
        d.ankreuzen(Chhoroskop, true);
        d.ankreuzen(Chhoroskop, false);
    }) << u"5.2.1975"_s << keine << false << true;
    QTest::newRow("a birthday that is no date left") << Schritte([=](Daten& d) {
        getippt(u"5.2.1975"_s)(d);
        d.ankreuzen(Chhoroskop, true);
        d.textsetzen(Txtgeburtstag, u"31.02.1975"_s);
        d.fokusverlust();
    }) << QString() << keine << false << false;
    // Loading writes nothing back: the birthday stays as stored, the signs as stored, also
    // through changes of other data.
    QTest::newRow("loaded signs stand through other changes") << Schritte([=](Daten& d) {
        d.laden(vonhand);
        d.ankreuzen(Chvorname, true);
        d.textsetzen(Txtvorname, u"abc"_s);
        d.ankreuzen(Challes, true);
    }) << u"05.02.75"_s << QStringList{u"Drache"_s, u"Fisch"_s, u"Neptun"_s, u"Zwölfte"_s, u"Wasser"_s}
                                                              << true << true;
    // Leaving the loaded birthday's box works the signs out from it.
    QTest::newRow("loaded birthday left") << Schritte([=](Daten& d) {
        d.laden(vonhand);
        d.fokusverlust();
    }) << u"5.2.1975"_s << februar << true << true;
    // The western sign goes by the loaded birthday's day and month, never left.
    QTest::newRow("signs ticked anew on a loaded birthday") << Schritte([=](Daten& d) {
        frueher(d);
        d.laden({{u"Txtgeburtstag"_s, u"05.02.75"_s}});
        d.ankreuzen(Chhoroskop, true);
    }) << u"05.02.75"_s << februar << true << true;
}

void TestPersdaten::whatFollowsFromOneChange() {
    QFETCH(Schritte, schritte);
    QFETCH(QString, geburtstag);
    QFETCH(QStringList, sterne);
    QFETCH(bool, angekreuzt);
    QFETCH(bool, aktiv);

    Daten d = neu();
    schritte(d);

    QCOMPARE(d.text(Txtgeburtstag), geburtstag);
    QCOMPARE((QStringList{d.text(Txthorochin), d.text(Txthoroeuro), d.text(Txthoroplanet),
                          d.text(Txthorohaus), d.text(Txthoroelement)}),
             sterne);
    QCOMPARE(d.angekreuzt(Chhoroskop), angekreuzt);
    QCOMPARE(d.aktiv(Chhoroskop), aktiv);
    // The sign fields are enabled together with the box, not by its tick.
    for (const Steuer f : {Txthorochin, Txthoroeuro, Txthoroplanet, Txthorohaus, Txthoroelement})
        QCOMPARE(d.aktiv(f), aktiv);
}

void TestPersdaten::baseNumberWorkedExamples_data() {
    QTest::addColumn<bool>("mitgeburtstag");
    QTest::addColumn<QString>("angezeigt");
    QTest::addColumn<Nummern>("nummern");
    // The character codes of "abc" add up to 97 + 98 + 99 = 294. Its digits paired from outside
    // in, 2 + 4 = 6 and 9 + 9 = 18, are written one after the other as 618.
    QTest::newRow("first name abc") << false << u"618"_s
                                    << Nummern{2, 94, 116, 1310, 10155, 5, 10, 575, 4545, 1, 21, 266};
    QTest::newRow("5.2.1975 with star signs and abc")
        << true << u"7111010501120"_s << Nummern{94,      11903609, 12475841, 12710722, 13162268, 13786856,
                                                 5551053, 12784582, 11692591, 13815981, 12582856, 12383773};
}

void TestPersdaten::baseNumberWorkedExamples() {
    QFETCH(bool, mitgeburtstag);
    QFETCH(QString, angezeigt);
    QFETCH(Nummern, nummern);
    Daten d = neu();
    d.ankreuzen(Chvorname, true);
    d.textsetzen(Txtvorname, u"abc"_s);
    if (mitgeburtstag) {
        d.ankreuzen(Chgeburtstag, true);
        // As typed, not yet left: the routine normalises it itself.
        d.textsetzen(Txtgeburtstag, u"05.02.75"_s);
        d.ankreuzen(Chhoroskop, true);
    }
    Fragen fragen;
    QVERIFY(d.basiszahlermitteln(std::ref(fragen)));
    // Every ticked box has its field filled, so there is nothing to ask.
    QVERIFY(fragen.gefragt.isEmpty());
    QCOMPARE(d.text(Txtbasiszahl), angezeigt);
    QCOMPARE(d.ordnungsnummern, nummern);
    if (mitgeburtstag)
        QCOMPARE(d.text(Txtgeburtstag), u"5.2.1975"_s);
}

// The answer travels as an int and is turned back into an Antwort in the test. Yes and Cancel both
// stop and leave the old number; they differ in the focus, which Yes alone sets to the empty field
// so that the user can fill it in.
void TestPersdaten::missingEntryQuestion_data() {
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("basiszahl");
    QTest::addColumn<bool>("vornameangekreuzt");
    QTest::addColumn<bool>("fokus");
    // No unticks the empty datum and goes on: the surname alone makes the number.
    QTest::newRow("No") << int(Antwort::nein) << true << u"42"_s << false << false;
    QTest::newRow("Yes") << int(Antwort::ja) << false << u"alt"_s << true << true;
    QTest::newRow("Cancel") << int(Antwort::abbrechen) << false << u"alt"_s << true << false;
}

void TestPersdaten::missingEntryQuestion() {
    QFETCH(int, antwort);
    QFETCH(bool, ok);
    QFETCH(QString, basiszahl);
    QFETCH(bool, vornameangekreuzt);
    QFETCH(bool, fokus);

    Daten d = neu();
    // Recognisable old values in both results: a calculation that stops must leave the shown text
    // and all twelve numbers as they were.
    d.textsetzen(Txtbasiszahl, u"alt"_s);
    const Nummern vorher{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    d.ordnungsnummern = vorher;
    d.ankreuzen(Chvorname, true);
    d.ankreuzen(Chnachname, true);
    // "Zz" sums to 90 + 122 = 212: the digit string 212, shown as 2+2 and 1+1, "42".
    d.textsetzen(Txtnachname, u"Zz"_s);
    Fragen fragen{{Antwort(antwort)}, {}};

    QCOMPARE(d.basiszahlermitteln(std::ref(fragen)), ok);
    // One question only, and it names the field without its "Txt". The surname is filled in and is
    // not asked about.
    QCOMPARE(fragen.gefragt, QStringList{u"Vorname"_s});
    QCOMPARE(d.angekreuzt(Chvorname), vornameangekreuzt);
    QCOMPARE(d.fokus.has_value(), fokus);
    if (fokus)
        QCOMPARE(*d.fokus, Txtvorname);
    QCOMPARE(d.text(Txtbasiszahl), basiszahl);
    // After a success it is enough that the numbers have been replaced; baseNumberWorkedExamples
    // checks exact values.
    if (ok)
        QVERIFY(d.ordnungsnummern != vorher);
    else
        QCOMPARE(d.ordnungsnummern, vorher);
}

// A hair colour with an empty shade counts as complete, although both fields belong to the one
// ticked box.
void TestPersdaten::shadeWithoutColourAsksNothing() {
    Daten d = neu();
    d.ankreuzen(Chhaarfarbe, true);
    d.textsetzen(Comhaarfarbe, u"Blond"_s);
    Fragen fragen;
    QVERIFY(d.basiszahlermitteln(std::ref(fragen)));
    QVERIFY(fragen.gefragt.isEmpty());
    // Only the first name ticked and emptied by No: nothing to work with.
    Daten leer = neu();
    leer.ankreuzen(Chvorname, true);
    Fragen nein{{Antwort::nein}, {}};
    // No unticks the only box and the calculation goes on, as in missingEntryQuestion, but there
    // no surname is left to work with. It then fails, and the message takes the place of the
    // number in Txtbasiszahl, so a caller must go by the returned value and not by whether that
    // field has text.
    QVERIFY(!leer.basiszahlermitteln(std::ref(nein)));
    QCOMPARE(leer.text(Txtbasiszahl), u"Bitte geben Sie mindest eine Eigenschaft an"_s);
}

FORTOLAN_KERNTEST_MAIN(TestPersdaten)
#include "tst_persdaten.moc"
