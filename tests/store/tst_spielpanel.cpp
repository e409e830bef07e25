/*
 * Drives the game list of the options panel in the real window: filling it, adding through the
 * new-game dialog, deleting into the desktop's trash and restoring from there. Panelfixture first
 * writes the starting games to the settings file; oeffnen then loads the window and clicks through
 * to the panel. The dialog is answered from a queue of names by a filter on the application, while
 * the click that opened it is still running. The tests then compare list, stored keys, folders and
 * messages, which must agree with each other after a success as after a failure.
 */
#include "fensterfixture.h"
#include "kleinplatte.h"
#include "store/einstellungen.h"
#include "store/frmneuspiel.h"
#include "store/spielliste.h"
#include "store/spielpanel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QString datenpfad() {
    // Ends in a slash: names are appended directly, and chopped(1) gives the path of the folder
    // itself.
    return testheim() + u"/data/Fortolan/"_s;
}

QStringList ordnerinhalt() {
    // Plain files and hidden entries are listed as well, so anything left behind shows up. A data
    // folder that does not exist gives an empty list.
    return QDir(datenpfad()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QStringList alleschluessel() {
    // A Speicher of its own reads what is stored now, apart from what the window holds in memory.
    // When it gives no section at all, the result is an empty list, as for a section without keys.
    einstellungen::Speicher speicher;
    QStringList s;
    for (const auto& paar : speicher.abschnitt(u"Liste"_s).value_or(QList<inidatei::Eintrag>{}))
        s.append(paar.schluessel);
    s.sort();
    return s;
}

// The desktop's trash, as the freedesktop rules place it for the test's data home.
QString papierkorbordner() {
    return testheim() + u"/data/Trash/"_s;
}

void schreibe(const QString& pfad, const QByteArray& inhalt) {
    // Opening for writing makes the file but not its folder, so the folder must exist before the
    // call.
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(inhalt), inhalt.size());
}

// Each file of a folder, and of the folders in it, by its path inside, with a checksum of its bytes.
QMap<QString, QByteArray> pruefsummen(const QString& ordner) {
    // The keys are paths relative to the folder, so a game's folder in the data path and the same
    // folder in the trash give equal maps. Empty folders leave no trace in it.
    QMap<QString, QByteArray> summen;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile datei(pfad);
        // A file that cannot be opened is missing from the map, and a comparison with an earlier
        // map then fails.
        if (datei.open(QIODevice::ReadOnly))
            summen.insert(QDir(ordner).relativeFilePath(pfad),
                          QCryptographicHash::hash(datei.readAll(), QCryptographicHash::Sha256));
    }
    return summen;
}

// A game's whole stored record; nothing when it has no key.
std::optional<spielliste::Satz> gespeichert(const QString& spiel) {
    einstellungen::Speicher speicher;
    const auto satz = spielliste::satzlesen(speicher, spiel);
    // No answer from satzlesen and an answer without fields both come out as nothing, so a caller
    // can compare with std::nullopt to see that a game is gone.
    if (!satz || satz->isEmpty())
        return std::nullopt;
    return satz;
}

// Acts on the new-game dialog each time it is shown, while its modal loop runs, as a
// user would: what the test sets as handlung.
struct Dialogskript : QObject {
    // Looked up when the dialog is shown, so a test can set another one at any time before the
    // click. While it is empty the dialog is left alone.
    std::function<void(frmneuspiel&)> handlung;
    Dialogskript() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Show) {
            if (auto* d = qobject_cast<frmneuspiel*>(ziel)) {
                // Becomes null when the dialog is destroyed before the timer fires.
                QPointer<frmneuspiel> dialog(d);
                // Waits until the show event has been dealt with. The script then runs from the
                // event loop, and its click on a link of the dialog can close it as a user's click
                // would.
                QTimer::singleShot(0, this, [this, dialog] {
                    if (dialog && handlung)
                        handlung(*dialog);
                });
            }
        }
        return false;
    }
};

// The full texts serve twice: they are compared word for word, and addingGames tells by them which
// title and symbol belong to a refusal.
const QString ungueltig = u"Dieser Name kann nicht verwendet werden.\rBitte benutzen Sie gültige Zeichen."_s;
const QString zulang = u"Dieser Name ist zu lang für einen Ordner und kann nicht verwendet werden.\r"
                       u"Ein Spielname darf höchstens 255 Zeichen lang sein (Umlaute und andere besondere "
                       u"Zeichen zählen mehrfach)."_s;
const QString doppelt = u"Dieser Name existiert bereits und kann nicht verwendet werden."_s;
const QString gleichaussehend =
    u"Dieser Name sieht genauso aus wie das Spiel „Müller“ und kann nicht verwendet "
    u"werden.\rEr unterscheidet sich nur darin, wie seine Umlaute oder Akzente "
    u"gespeichert sind."_s;
const QString unsichtbar = u"Dieser Name enthält ein unsichtbares Steuerzeichen (etwa einen Wechsel der "
                           u"Schreibrichtung oder ein Leerzeichen ohne Breite) und kann nicht verwendet "
                           u"werden.\rIn der Liste sähe er anders aus, als er gespeichert wird."_s;
const QString leerzeichen = u"Dieser Name beginnt oder endet mit einem Leerzeichen und kann nicht verwendet "
                            u"werden.\rIn der Liste wäre er von demselben Namen ohne Leerzeichen nicht zu "
                            u"unterscheiden."_s;
// The start of the message for a folder the system refuses; the reason follows.
QString ordnernicht(const QString& name) {
    return u"Der Ordner „%1“ für das Spiel kann nicht angelegt werden.\r"_s.arg(datenpfad() + name);
}

// The game panel, opened through Start and Spiel, with the new-game dialog
// answered from a script: a name is typed and taken, a null text cancels.
struct Panelfixture : Fensterfixture {
    // Used up from the front, one for each opening of the dialog. Once the queue is empty every
    // further opening is cancelled, so a dialog shown again after a refusal cannot keep the test
    // waiting.
    QStringList antworten;
    QStringList dialogtexte; // what the dialog showed each time it opened
    // Counted by the script set in the constructor; a test that sets a handlung of its own leaves
    // this and dialogtexte untouched.
    int dialogoeffnungen = 0;
    // Declared last and so destroyed first: its script uses the members above, and a destroyed
    // filter is called no more.
    Dialogskript dialog;

    // Writes keys only; there is no window until oeffnen. With mitdatenpfad false the data folder
    // is missing, or the test puts something else in its place, and the program has to cope with
    // that by itself.
    explicit Panelfixture(const QStringList& spiele = {}, bool mitdatenpfad = true) {
        if (mitdatenpfad)
            QDir().mkpath(datenpfad());
        // Games as the settings file lists them; their folders are made when the list is filled.
        einstellungen::Speicher speicher;
        for (const QString& s : spiele)
            speicher.aendern(spielliste::abschnitt, {{spielliste::schluessel(s, u"Stamm"_s), u"leer"_s}});
        // Notes the text the dialog opens with before changing it. That is how a test sees whether
        // the preset or a refused name was offered.
        dialog.handlung = [this](frmneuspiel& d) {
            ++dialogoeffnungen;
            dialogtexte.append(steuerelement<QLineEdit>(d, "txtneuname")->text());
            const QString antwort = antworten.isEmpty() ? QString() : antworten.takeFirst();
            // Null and empty differ here: QString() cancels, while an empty text that is not null
            // would be set and taken.
            if (antwort.isNull()) {
                QTest::mouseClick(steuerelement<Klickbild>(d, "Label2"), Qt::LeftButton);
            } else {
                steuerelement<QLineEdit>(d, "txtneuname")->setText(antwort);
                QTest::mouseClick(steuerelement<Klickbild>(d, "persdatenlblweiter"), Qt::LeftButton);
            }
        };
    }

    // The list is filled on the way through these clicks, so files and keys it is to be filled
    // from must be in place before this call.
    void oeffnen() {
        QVERIFY(laden());
        klick("lblstart_klick");
        klick("lblopt_klick");
    }

    Spielpanel& panel() { return fenster->spielpanel(); }
    QComboBox* liste() { return element<QComboBox>("Lstteilnehmer"); }
    Klickbild* hinzu() { return element<Klickbild>("optlbldatenhinzu"); }
    Klickbild* weg() { return element<Klickbild>("optlbldatenweg"); }
    Klickbild* wiederher() { return element<Klickbild>("optlblwiederher"); }
    // Reads what the box shows; the panel's own list of names is asked with spielnamen, and a test
    // can compare the two.
    QStringList listeneintraege() {
        QStringList s;
        for (int k = 0; k < liste()->count(); ++k)
            s.append(liste()->itemText(k));
        return s;
    }
};

} // namespace

class TestSpielpanel : public QObject {
    Q_OBJECT
private slots:
    void init() { testdatenleeren(); }

    void listFilledSortedOncePerRun();
    void emptySettingsGiveEmptyList();
    void addingGames_data();
    void addingGames();
    void addingSavesStammAndSelectsAtEnd();
    void duplicateCountsGamesAddedAndDeletedInRun();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void dialogStartsFromPresetEachAdding();
    void dialogLook();
    void deletingKeepsPrefixGames();
    void deletingLastGameDisablesDelete();
    void deletingWithTypedTextDeletesNothing_data();
    void deletingWithTypedTextDeletesNothing();
    void deletingTakesFolderInsideToTheTrash();
    void deletedGameComesBackWhole();
    void restoredGameIsThereAfterARestart();
    void typedExactNameIsDeleted_data();
    void typedExactNameIsDeleted();
    void lookAlikeOfAGameIsNotOfferedBack();
    void rootKeepsTheUsersTrashAndFolders();
    void brokenLineIsToldWhenTheListIsFilled();
    void severalDeletionsComeBackNewestFirst();
    void nameMadeAGameAgainIsNotOffered();
    void restoreAfterTheTrashWasEmptiedIsTold();
    void restoreOnAFullDiskWaitsInTheTrash();
    void restoreLinkLook();
    void deletionThatCannotReachTheTrashKeepsTheGame();
    void typedNamesSelectExactlyTheirGame_data();
    void typedNamesSelectExactlyTheirGame();
    void beginningTypedTextThatNamesNoGameIsTold();
    void storedNameThatCannotWorkIsToldWhenBegun();
    void readOnlyDataFolderSaysWhy();
    void doubleClickDeletesOneGame();
    void typingReplacesPreset();
    void openListIsReadable();
    void fullDiskAddsAndDeletesNothing();
    void unreadableSettingsListNoGameAndDeleteNothing();
    void unreadableSettingsDeletionIsToldAndKeepsTheGame();
};

void TestSpielpanel::listFilledSortedOncePerRun() {
    Panelfixture f({u"beta"_s, u"Alpha"_s, u"Zeta"_s});
    einstellungen::Speicher speicher;
    // The first key has no name before its bar and must give no entry. The second is another field
    // of Zeta and must not list her twice.
    speicher.aendern(u"Liste"_s, {{u"|Stamm"_s, u"leer"_s}, {u"Zeta|Txtvorname"_s, u"Z"_s}});
    f.oeffnen();
    QCOMPARE(f.zustand().datenpfad, datenpfad());
    QCOMPARE(f.listeneintraege(), (QStringList{u"Alpha"_s, u"Zeta"_s, u"beta"_s}));
    QCOMPARE(f.panel().spielnamen(), f.listeneintraege());
    QCOMPARE(f.panel().ausgewaehltesspiel(), u"Alpha"_s);
    QVERIFY(f.weg()->isEnabled());
    QCOMPARE(ordnerinhalt(), (QStringList{u"Alpha"_s, u"Zeta"_s, u"beta"_s}));

    // A game added in between stays at the end; the store is not read again.
    f.antworten = {u"Anton"_s};
    f.klick(f.hinzu());
    // Stored past the panel. If the next click read the settings again, Aaron would appear, and
    // the order would be sorted anew.
    spielanlegen(u"Aaron"_s);
    f.klick("lblopt_klick");
    QCOMPARE(f.listeneintraege(), (QStringList{u"Alpha"_s, u"Zeta"_s, u"beta"_s, u"Anton"_s}));
}

void TestSpielpanel::emptySettingsGiveEmptyList() {
    Panelfixture f;
    f.oeffnen();
    QCOMPARE(f.liste()->count(), 0);
    QCOMPARE(f.liste()->currentIndex(), -1);
    // No entry is current, so the link would have nothing to delete.
    QVERIFY(!f.weg()->isEnabled());
    QVERIFY(f.panel().ausgewaehltesspiel().isEmpty());
}

void TestSpielpanel::addingGames_data() {
    QTest::addColumn<QString>("name");
    // What stands on disk before the window opens; the test body turns the number into folders and
    // files.
    QTest::addColumn<int>("vorher"); // 0 nothing, 1 folder left on disk, 2 a file where the data path
                                     // belongs, 3 a file of that name, 4 no data path yet
    QTest::addColumn<QString>("meldung");
    // False: the name is refused with the message of the row, and the dialog comes up again with
    // that name.
    QTest::addColumn<bool>("angelegt");

    QTest::newRow("new name") << u"Neu"_s << 0 << QString() << true;
    QTest::newRow("differs in case only") << u"anna"_s << 0 << QString() << true;
    QTest::newRow("umlauts and blanks") << u"Jürgen Öz"_s << 0 << QString() << true;
    QTest::newRow("duplicate") << u"Anna"_s << 0 << doppelt << false;
    // Names that look like another, or unlike what they are.
    QTest::newRow("composed like another game") << u"Mu\u0308ller"_s << 0 << gleichaussehend << false;
    // U+202E turns the direction of what follows, so this name would be shown as Annaexe.pdf.
    QTest::newRow("right-to-left override") << u"Anna\u202Efdp.exe"_s << 0 << unsichtbar << false;
    QTest::newRow("zero-width space") << u"An\u200Bna"_s << 0 << unsichtbar << false;
    // U+E0041 takes two UTF-16 units, neither of which says by itself what the character is; the
    // check has to look at whole characters.
    QTest::newRow("tag character beyond the first plane") << u"Anna\U000E0041"_s << 0 << unsichtbar << false;
    QTest::newRow("blank at the start") << u" Anna"_s << 0 << leerzeichen << false;
    QTest::newRow("blank at the end") << u"Bert "_s << 0 << leerzeichen << false;
    // U+00A0 looks like a blank and is treated as one, although it is another character.
    QTest::newRow("no-break space at the end") << u"Bert\u00A0"_s << 0 << leerzeichen << false;
    QTest::newRow("blank inside") << u"Oma Käthe"_s << 0 << QString() << true;
    // A folder without keys is no game, so the name is free and the folder that is already there
    // is used.
    QTest::newRow("folder left on disk") << u"Alt"_s << 1 << QString() << true;
    QTest::newRow("data path cannot be made") << u"Neu"_s << 2 << ungueltig << false;
    QTest::newRow("data path made on first use") << u"Neu"_s << 4 << QString() << true;
    // Blanks alone are reported as an invalid name and not as a blank at the start or end, so this
    // check has to come before that one.
    QTest::newRow("only blanks") << u"   "_s << 0 << ungueltig << false;
    QTest::newRow("dot") << u"."_s << 0 << ungueltig << false;
    QTest::newRow("dot dot") << u".."_s << 0 << ungueltig << false;
    // A slash would lead into Anna's folder and make a folder there.
    QTest::newRow("slash into another game") << u"Anna/innen"_s << 0 << ungueltig << false;
    QTest::newRow("backslash") << u"a\\b"_s << 0 << ungueltig << false;
    // The bar divides name and field in the stored keys, so a game of this name would be read back
    // as belonging to Anna.
    QTest::newRow("bar") << u"Anna|Stamm"_s << 0 << ungueltig << false;
    QTest::newRow("control character") << u"a\tb"_s << 0 << ungueltig << false;
    QTest::newRow("too long for a folder") << QString(300, u'x') << 0 << zulang << false;
    QTest::newRow("longest folder name") << QString(255, u'x') << 0 << QString() << true;
    // The limit of 255 counts bytes, and ü takes two in UTF-8: 128 × 2 = 256, one too many.
    QTest::newRow("umlauts count twice") << QString(128, u'ü') << 0 << zulang << false;
    // Three bytes each: 86 × 3 = 258 is too long, while the 85 of the next row make 255 and just
    // fit.
    QTest::newRow("euro signs count three times") << QString(86, u'€') << 0 << zulang << false;
    QTest::newRow("85 euro signs fit") << QString(85, u'€') << 0 << QString() << true;
    // Four bytes each: 64 × 4 = 256. In UTF-16 the name has just 128 units, so a count of those
    // would let it pass.
    QTest::newRow("emoji count four times") << u"😀"_s.repeated(64) << 0 << zulang << false;
    // The name is fine, but the system refuses its folder: it says why.
    QTest::newRow("name of a file in the data path")
        << u"fehler.txt"_s << 3
        << ordnernicht(u"fehler.txt"_s) + u"Dort steht schon eine Datei oder Verknüpfung dieses Namens."_s
        << false;
}

// Tries one name and follows one of two ways. An accepted name means one opening of the dialog, no
// message, and an entry with folder and key. A refused one means two openings, one message, and
// list, folders and keys as they were.
void TestSpielpanel::addingGames() {
    QFETCH(QString, name);
    QFETCH(int, vorher);
    QFETCH(QString, meldung);
    QFETCH(bool, angelegt);

    Panelfixture f({u"Anna"_s, u"Müller"_s}, vorher != 2 && vorher != 4);
    if (vorher == 2) {
        // Without its closing slash the path names a plain file, which keeps the data folder from
        // being made.
        QFile imweg(datenpfad().chopped(1));
        QVERIFY(imweg.open(QIODevice::WriteOnly));
    }
    if (vorher == 1)
        QDir().mkpath(datenpfad() + name);
    if (vorher == 3) {
        QFile datei(datenpfad() + name);
        QVERIFY(datei.open(QIODevice::WriteOnly));
    }
    f.oeffnen();
    // Taken after the panel is open, since the games' folders are made while the list is filled
    // and would otherwise count as a change.
    const QStringList ordnervorher = ordnerinhalt();
    const QStringList schluesselvorher = alleschluessel();

    // A refused name is offered again; then the user cancels.
    f.antworten = {name, QString()};
    f.klick(f.hinzu());

    if (angelegt) {
        QCOMPARE(f.dialogoeffnungen, 1);
        QVERIFY(f.meldungen.gezeigt.isEmpty());
        // A new game goes to the end of the list and not to its sorted place.
        QCOMPARE(f.listeneintraege().last(), name);
        QCOMPARE(f.panel().ausgewaehltesspiel(), name);
        QVERIFY(QFileInfo(datenpfad() + name).isDir());
        // Another overload than the one defined above: given a field, it returns that single
        // value.
        QCOMPARE(gespeichert(name, u"Stamm"_s), std::optional<QString>(u"leer"_s));
        return;
    }
    QCOMPARE(f.dialogoeffnungen, 2);
    // The second opening shows the refused name instead of the preset, so that the user can
    // correct it.
    QCOMPARE(f.dialogtexte, (QStringList{frmneuspiel::vorgabe, name}));
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    const Meldung::Anfrage& box = f.meldungen.gezeigt.first();
    QCOMPARE(box.text, meldung);
    QCOMPARE(box.knoepfe, Meldung::Knoepfe::ok);
    // Invalid signs, too great a length and a refused folder are errors with a title of their own.
    // The other refusals, for a duplicate, a look-alike, an invisible sign or an outer blank, come
    // without title and symbol.
    if (meldung == ungueltig || meldung == zulang || meldung.startsWith(ordnernicht(name))) {
        QCOMPARE(box.symbol, Meldung::Symbol::fehler);
        QCOMPARE(box.titel, meldung == zulang      ? u"Name zu lang"_s
                            : meldung == ungueltig ? u"Ungültige Zeichen"_s
                                                   : u"Ordner nicht angelegt"_s);
    } else {
        QCOMPARE(box.symbol, Meldung::Symbol::keins);
        QVERIFY(box.titel.isEmpty());
    }
    QCOMPARE(f.listeneintraege(), (QStringList{u"Anna"_s, u"Müller"_s}));
    QCOMPARE(ordnerinhalt(), ordnervorher);
    QCOMPARE(alleschluessel(), schluesselvorher);
    // Belongs to the row with the slash. The comparison of the folders above sees the top level
    // alone and would miss a folder made inside Anna's.
    QVERIFY(!QFileInfo::exists(testheim() + u"/data/Fortolan/Anna/innen"_s));
}

void TestSpielpanel::addingSavesStammAndSelectsAtEnd() {
    Panelfixture f({u"Bert"_s, u"Carl"_s});
    f.oeffnen();
    f.antworten = {u"Anna"_s};
    f.klick(f.hinzu());
    QCOMPARE(f.listeneintraege(), (QStringList{u"Bert"_s, u"Carl"_s, u"Anna"_s}));
    QCOMPARE(f.liste()->currentIndex(), 2);
    // One new key for Anna, her Stamm; the other games' keys are as before.
    QCOMPARE(alleschluessel(), (QStringList{u"Anna|Stamm"_s, u"Bert|Stamm"_s, u"Carl|Stamm"_s}));
}

void TestSpielpanel::duplicateCountsGamesAddedAndDeletedInRun() {
    Panelfixture f({u"Anna"_s});
    f.oeffnen();
    f.antworten = {u"Bert"_s};
    f.klick(f.hinzu());
    // Refused although Bert was added after the list had been filled: the check knows the games of
    // this run too. The null text cancels the dialog that comes up again.
    f.antworten = {u"Bert"_s, QString()};
    f.klick(f.hinzu());
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    QCOMPARE(f.meldungen.gezeigt.first().text, doppelt);

    // Once deleted, the name is free again.
    f.liste()->setCurrentIndex(0);
    f.klick(f.weg());
    f.antworten = {u"Anna"_s};
    f.klick(f.hinzu());
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    // Anna comes back as a new game, at the end, and not at the place she had before.
    QCOMPARE(f.listeneintraege(), (QStringList{u"Bert"_s, u"Anna"_s}));
}

void TestSpielpanel::cancelWritesNothing_data() {
    QTest::addColumn<int>("weg");
    QTest::newRow("abbrechen") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("box emptied, then übernehmen") << 2;
}

void TestSpielpanel::cancelWritesNothing() {
    QFETCH(int, weg);
    Panelfixture f;
    f.oeffnen();
    // Replaces the queue, since the three ways out need clicks and keys of their own. A name is
    // set first, so that there is something that could wrongly be stored.
    f.dialog.handlung = [weg](frmneuspiel& d) {
        steuerelement<QLineEdit>(d, "txtneuname")->setText(u"Fast"_s);
        if (weg == 0)
            QTest::mouseClick(steuerelement<Klickbild>(d, "Label2"), Qt::LeftButton);
        if (weg == 1)
            QTest::keyClick(steuerelement<QLineEdit>(d, "txtneuname"), Qt::Key_Escape);
        // Taking an emptied field counts as cancelling: no message about an invalid name is
        // expected.
        if (weg == 2) {
            steuerelement<QLineEdit>(d, "txtneuname")->clear();
            QTest::mouseClick(steuerelement<Klickbild>(d, "persdatenlblweiter"), Qt::LeftButton);
        }
    };
    f.klick(f.hinzu());
    QCOMPARE(f.liste()->count(), 0);
    // The fixture was given no games and so stored none; a settings file found here would have
    // been written by the cancelled adding.
    QVERIFY(!QFile::exists(testheim() + u"/config/Fortolan/Fortolan.conf"_s));
    QCOMPARE(ordnerinhalt(), QStringList{});
    QVERIFY(f.meldungen.gezeigt.isEmpty());
    // Esc in the dialog belongs to the dialog; the main window stays.
    QVERIFY(f.fenster->isVisible());
}

void TestSpielpanel::dialogStartsFromPresetEachAdding() {
    Panelfixture f({u"Anna"_s});
    f.oeffnen();
    f.antworten = {u"Anna"_s, u"Bert"_s};
    f.klick(f.hinzu());
    f.antworten = {QString()};
    f.klick(f.hinzu());
    // The preset, then the refused Anna within the same adding, then the preset again for the next
    // one: a refused name is not carried over.
    QCOMPARE(f.dialogtexte, (QStringList{frmneuspiel::vorgabe, u"Anna"_s, frmneuspiel::vorgabe}));
}

void TestSpielpanel::dialogLook() {
    Panelfixture f;
    f.oeffnen();
    // Moved off the screen's corner, so that the dialog cannot stand over the window just by
    // chance.
    f.fenster->move(40, 30);
    QPoint ort;
    QSize groesse;
    Qt::WindowFlags flaggen;
    QString text;
    bool logo = false;
    // Begins as true, the wrong value, so that the check at the end fails if the script has never
    // run.
    bool nachabbrechensichtbar = true;
    // Everything is noted while the dialog lives and compared after the click has returned. A
    // check failing inside the script would leave the script alone, and with the dialog still
    // open.
    f.dialog.handlung = [&](frmneuspiel& d) {
        ort = d.pos();
        groesse = d.size();
        flaggen = d.windowFlags();
        text = steuerelement<QLabel>(d, "Label1")->text();
        logo = !steuerelement<QLabel>(d, "lblimpress")->pixmap().isNull();
        QTest::mouseClick(steuerelement<Klickbild>(d, "Label2"), Qt::LeftButton);
        nachabbrechensichtbar = d.isVisible();
    };
    f.klick(f.hinzu());

    // Over the main window's top-left corner, without a title bar.
    QCOMPARE(ort, f.fenster->pos());
    QVERIFY(flaggen & Qt::FramelessWindowHint);
    QCOMPARE(groesse, QSize(345, 168));
    QCOMPARE(
        text,
        u"Geben Sie hier eine Bezeichnung ein, unter der Sie ein Spiel anlegen möchten.  So kann ein Name "
        u"zum Beispiel \"GeburtstagsFortolan\" heißen.   Hinweis: Jeder Spielname darf nur einmal "
        u"verwendet werden."_s);
    QVERIFY(logo);
    QVERIFY(!nachabbrechensichtbar);
}

// Anna is also the beginning of Annabell. Deleting must compare the whole name before the bar, or
// Annabell's keys would go as well.
void TestSpielpanel::deletingKeepsPrefixGames() {
    Panelfixture f({u"Anna"_s, u"Annabell"_s});
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"A"_s}});
    spielanlegen(u"Annabell"_s, {{u"Txtvorname"_s, u"B"_s}});
    f.oeffnen();
    // Gives Anna's folder a file, so that the deletion deals with more than an empty folder.
    QFile tipps(datenpfad() + u"Anna/die12.txt"_s);
    QVERIFY(tipps.open(QIODevice::WriteOnly));
    tipps.close();
    f.zustand().spielname = u"Anna"_s;

    f.klick(f.weg());

    QCOMPARE(f.listeneintraege(), QStringList{u"Annabell"_s});
    QCOMPARE(f.panel().spielnamen(), QStringList{u"Annabell"_s});
    QCOMPARE(f.panel().ausgewaehltesspiel(), u"Annabell"_s);
    QVERIFY(f.weg()->isEnabled());
    QCOMPARE(alleschluessel(), (QStringList{u"Annabell|Stamm"_s, u"Annabell|Txtvorname"_s}));
    QCOMPARE(ordnerinhalt(), QStringList{u"Annabell"_s});
    QVERIFY(f.meldungen.gezeigt.isEmpty());
    // The current game is not touched by a deletion.
    QCOMPARE(f.zustand().spielname, u"Anna"_s);
}

void TestSpielpanel::deletingLastGameDisablesDelete() {
    Panelfixture f({u"Anna"_s});
    f.oeffnen();
    f.klick(f.weg());
    QCOMPARE(f.liste()->count(), 0);
    QVERIFY(!f.weg()->isEnabled());
    QVERIFY(alleschluessel().isEmpty());
    QCOMPARE(ordnerinhalt(), QStringList{});
    QVERIFY(f.panel().ausgewaehltesspiel().isEmpty());
}

void TestSpielpanel::deletingWithTypedTextDeletesNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("another game's name in other letters") << u"bert"_s;
    QTest::newRow("parent folder") << u".."_s;
    QTest::newRow("the data path itself") << u"."_s;
    QTest::newRow("path into a game") << u"Bert/innen"_s;
    QTest::newRow("empty") << QString();
}

void TestSpielpanel::deletingWithTypedTextDeletesNothing() {
    QFETCH(QString, text);
    Panelfixture f({u"Anna"_s, u"Bert"_s});
    f.oeffnen();
    // There is a real folder behind the typed path, so deleting by path would find something to
    // take.
    QDir().mkpath(datenpfad() + u"Bert/innen"_s);
    // A plain file beside the games, which would vanish if "." or ".." were taken for a folder to
    // delete.
    QFile log(datenpfad() + u"fehler.txt"_s);
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.close();
    const QStringList schluessel = alleschluessel();

    // Changes the text in the field while the current entry stays Anna, so the click has to go by
    // the text and must not fall back on the entry.
    f.liste()->setEditText(text);
    f.klick(f.weg());

    // Said, so that a second click does not delete the game the list shows then.
    QCOMPARE(f.meldungen.gezeigt.size(), text.isEmpty() ? 0 : 1);
    if (!text.isEmpty())
        QCOMPARE(f.meldungen.gezeigt.first().text,
                 u"Ein Spiel „%1“ gibt es nicht; es wurde nichts gelöscht."_s.arg(text));
    QCOMPARE(alleschluessel(), schluessel);
    QCOMPARE(ordnerinhalt(), (QStringList{u"Anna"_s, u"Bert"_s, u"fehler.txt"_s}));
    QVERIFY(QFileInfo(datenpfad() + u"Bert/innen"_s).isDir());
    QCOMPARE(f.listeneintraege(), (QStringList{u"Anna"_s, u"Bert"_s}));
    // The first game is selected again.
    QCOMPARE(f.panel().ausgewaehltesspiel(), u"Anna"_s);
}

void TestSpielpanel::deletingTakesFolderInsideToTheTrash() {
    Panelfixture f({u"Anna"_s});
    f.oeffnen();
    QDir().mkpath(datenpfad() + u"Anna/innen"_s);

    f.klick(f.weg());

    // Nothing is left behind to be told of: the folder inside goes with the game.
    QVERIFY(f.meldungen.gezeigt.isEmpty());
    QCOMPARE(ordnerinhalt(), QStringList{});
    QVERIFY(QFileInfo(papierkorbordner() + u"files/Anna/innen"_s).isDir());
    QCOMPARE(f.liste()->count(), 0);
    QVERIFY(alleschluessel().isEmpty());
    // The folder inside has to come back with the rest, not just the files and the record.
    f.klick(f.wiederher());
    QVERIFY(QFileInfo(datenpfad() + u"Anna/innen"_s).isDir());
    QCOMPARE(f.listeneintraege(), QStringList{u"Anna"_s});
}

// Takes one game to the trash and back. Its keys are saved as spielsatz.txt inside its folder, so
// that folder and record travel together; at the end keys, files and list must be as before, and
// the trash must hold neither the folder nor its note.
void TestSpielpanel::deletedGameComesBackWhole() {
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"Anna Maria"_s},
                             {u"Txtgeburtstag"_s, u"05.02.1975"_s},
                             {u"Comhaarfarbe"_s, u"Blond"_s},
                             {u"erstelldat"_s, u"14.12.2024"_s}});
    spielanlegen(u"Bert"_s);
    Panelfixture f;
    schreibe(datenpfad() + u"Anna/die12.txt"_s, QByteArray("}{{zwxwsusorokojdl\r\n").repeated(12));
    schreibe(datenpfad() + u"Anna/notiz.txt"_s, "von Hand");
    // Record and checksums are taken before the panel opens, so a change made while the list is
    // filled would be noticed as well.
    const spielliste::Satz satzvorher = *gespeichert(u"Anna"_s);
    const auto ordnervorher = pruefsummen(datenpfad() + u"Anna"_s);
    f.oeffnen();
    QCOMPARE(f.panel().ausgewaehltesspiel(), u"Anna"_s);
    QVERIFY(!f.wiederher()->isVisible());

    f.klick(f.weg());

    // Gone from the list, the settings and the data folder, and kept whole in the trash.
    QCOMPARE(f.listeneintraege(), QStringList{u"Bert"_s});
    QCOMPARE(gespeichert(u"Anna"_s), std::nullopt);
    QCOMPARE(ordnerinhalt(), QStringList{u"Bert"_s});
    const QString ablage = papierkorbordner() + u"files/Anna"_s;
    auto imkorb = pruefsummen(ablage);
    // The record file is the one thing the deletion adds. Once it is out of the map, the rest must
    // equal the folder as it was.
    QVERIFY(imkorb.remove(u"spielsatz.txt"_s) == 1);
    QCOMPARE(imkorb, ordnervorher);
    // The freedesktop trash keeps a note under info for each entry under files, with the same name
    // and .trashinfo added.
    QVERIFY(QFile::exists(papierkorbordner() + u"info/Anna.trashinfo"_s));
    // The record file holds every key and value, in the settings file's form.
    einstellungen::Speicher satzdatei(ablage + u"/spielsatz.txt"_s);
    QCOMPARE(spielliste::satzlesen(satzdatei, u"Anna"_s), std::optional(satzvorher));
    // The four fields given above and one more that spielanlegen stores by itself.
    QCOMPARE(spielliste::satzlesen(satzdatei, u"Anna"_s)->size(), 5);
    QVERIFY(f.wiederher()->isVisible());
    QCOMPARE(f.wiederher()->text(), u"„Anna“ wiederherstellen"_s);
    QVERIFY(f.meldungen.gezeigt.isEmpty());

    f.klick(f.wiederher());

    QVERIFY(f.meldungen.gezeigt.isEmpty());
    // A restored game returns to its place in the order, before Bert, unlike a new one, which goes
    // to the end.
    QCOMPARE(f.listeneintraege(), (QStringList{u"Anna"_s, u"Bert"_s}));
    QCOMPARE(f.panel().ausgewaehltesspiel(), u"Anna"_s);
    QCOMPARE(gespeichert(u"Anna"_s), std::optional(satzvorher));
    // Equal to the map from before the deletion, so spielsatz.txt is not left behind in the
    // restored folder.
    QCOMPARE(pruefsummen(datenpfad() + u"Anna"_s), ordnervorher);
    QVERIFY(!QFileInfo::exists(ablage));
    QVERIFY(!QFile::exists(papierkorbordner() + u"info/Anna.trashinfo"_s));
    QVERIFY(!f.wiederher()->isVisible());
}

void TestSpielpanel::restoredGameIsThereAfterARestart() {
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"A"_s}, {u"erstelldat"_s, u"14.12.2024"_s}});
    schreibe(datenpfad() + u"Anna/die12.txt"_s, QByteArray("}{{zwxwsusorokojdl\r\n").repeated(12));
    const spielliste::Satz satzvorher = *gespeichert(u"Anna"_s);
    const auto ordnervorher = pruefsummen(datenpfad() + u"Anna"_s);
    {
        // This window is gone at the end of the block; the next one can know just what is on disk.
        Panelfixture f;
        f.oeffnen();
        f.klick(f.weg());
        f.klick(f.wiederher());
    }
    Panelfixture neu;
    neu.oeffnen();
    QCOMPARE(neu.listeneintraege(), QStringList{u"Anna"_s});
    QCOMPARE(gespeichert(u"Anna"_s), std::optional(satzvorher));
    QCOMPARE(pruefsummen(datenpfad() + u"Anna"_s), ordnervorher);
    QVERIFY(!neu.wiederher()->isVisible());
}

void TestSpielpanel::typedExactNameIsDeleted_data() {
    QTest::addColumn<bool>("eingabe"); // left with Enter, else not left at all
    QTest::newRow("left with Enter") << true;
    QTest::newRow("link clicked at once") << false;
}

void TestSpielpanel::typedExactNameIsDeleted() {
    QFETCH(bool, eingabe);
    // Two games that differ in letter case alone. A completion that ignores case would turn the
    // typed anna into Anna and delete the wrong one.
    Panelfixture f({u"Anna"_s, u"anna"_s});
    f.oeffnen();
    // A widget gets the focus only while its window is the active one.
    QApplication::setActiveWindow(f.fenster.get());
    f.liste()->setFocus();
    // The typing has to replace the name shown, not to add to it.
    f.liste()->lineEdit()->selectAll();
    QTest::keyClicks(f.liste()->lineEdit(), u"anna"_s);
    if (eingabe)
        QTest::keyClick(f.liste()->lineEdit(), Qt::Key_Return);
    f.klick(f.weg());
    QVERIFY(f.meldungen.gezeigt.isEmpty());
    QCOMPARE(f.listeneintraege(), QStringList{u"Anna"_s});
    QCOMPARE(alleschluessel(), QStringList{u"Anna|Stamm"_s});
}

void TestSpielpanel::lookAlikeOfAGameIsNotOfferedBack() {
    Panelfixture f({u"Mu\u0308ller"_s, u"Bert"_s});
    f.oeffnen();
    // The deleted name is written with u and the combining U+0308; the one added below has the
    // single character ü.
    f.liste()->setCurrentIndex(f.liste()->findText(u"Mu\u0308ller"_s));
    f.klick(f.weg());
    QCOMPARE(f.listeneintraege(), QStringList{u"Bert"_s});
    // Free now that its look-alike is deleted. Restoring that one would put two entries into the
    // list that nobody could tell apart.
    f.antworten = {u"Müller"_s};
    f.klick(f.hinzu());
    QCOMPARE(f.listeneintraege(), (QStringList{u"Bert"_s, u"Müller"_s}));
    // Two entries that look alike never stand in the list.
    QVERIFY(!f.wiederher()->isVisible());
}

void TestSpielpanel::brokenLineIsToldWhenTheListIsFilled() {
    const QString datei = testheim() + u"/config/Fortolan/Fortolan.conf"_s;
    QDir().mkpath(testheim() + u"/config/Fortolan"_s);
    schreibe(datei, "[Liste]\nAnna%7CStamm=leer\nCarla%7CTxtvorname=\"Carla\nDora%7CStamm=leer\n");
    Panelfixture f;
    f.oeffnen();
    QCOMPARE(f.listeneintraege(), (QStringList{u"Anna"_s, u"Carla"_s}));
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    QCOMPARE(f.meldungen.gezeigt.first().titel, u"Einstellungen unvollständig"_s);
    QCOMPARE(f.meldungen.gezeigt.first().symbol, Meldung::Symbol::warnung);
    QVERIFY(
        f.meldungen.gezeigt.first().text.startsWith(u"Die Einstellungsdatei %1 kann ab Zeile 3 nicht gelesen "
                                                    u"werden: Spiele und Angaben, die danach stehen, "
                                                    u"fehlen in der Liste."_s.arg(datei)));
    // Once: the list is filled once.
    f.klick("lblopt_klick");
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
}

void TestSpielpanel::rootKeepsTheUsersTrashAndFolders() {
    if (::geteuid() != 0)
        QSKIP("needs root: the case of root running with a user's paths");
    // The user's data home and settings folder, as sudo -E leaves them.
    const QString daten = testheim() + u"/data"_s;
    const QString konfig = testheim() + u"/config"_s;
    QVERIFY(QDir().mkpath(daten) && QDir().mkpath(konfig));
    // These folders now belong to user 4242 and group 4343, while the test itself runs as root.
    // What the program makes inside them has to take over that owner, or the user could not change
    // it later.
    QVERIFY(::chown(QFile::encodeName(daten).constData(), 4242, 4343) == 0);
    QVERIFY(::chown(QFile::encodeName(konfig).constData(), 4242, 4343) == 0);
    // The data folder made by the program, as on a first start.
    Panelfixture f({u"Anna"_s}, false);
    f.oeffnen();
    f.antworten = {u"Neu"_s};
    f.klick(f.hinzu());
    f.liste()->setCurrentIndex(f.liste()->findText(u"Anna"_s));
    f.klick(f.weg());
    QVERIFY(f.meldungen.gezeigt.isEmpty());
    // Looks at the entry itself, without following a link. A path that is missing gives -1, so a
    // folder that was not made fails the check as well.
    const auto besitzer = [](const QString& pfad) {
        struct stat info {};
        return ::lstat(QFile::encodeName(pfad).constData(), &info) == 0 ? int(info.st_uid) : -1;
    };
    // The data folder, a new game's folder, the trash with its two subfolders, the note and the
    // record file are all made during this run, in different steps, and each step has to set the
    // owner.
    for (const QString& pfad :
         {datenpfad(), datenpfad() + u"Neu"_s, papierkorbordner(), papierkorbordner() + u"files"_s,
          papierkorbordner() + u"info"_s, papierkorbordner() + u"info/Anna.trashinfo"_s,
          papierkorbordner() + u"files/Anna/spielsatz.txt"_s})
        QVERIFY2(besitzer(pfad) == 4242, qPrintable(pfad));
}

void TestSpielpanel::severalDeletionsComeBackNewestFirst() {
    Panelfixture f({u"Anna"_s, u"Bert"_s, u"Carl"_s, u"Dora"_s});
    f.oeffnen();
    // This order is neither that of the list nor its reverse, so the order in which the games are
    // offered can come only from the order of deletion.
    for (const QString& spiel : {u"Carl"_s, u"Anna"_s, u"Dora"_s}) {
        f.liste()->setCurrentIndex(f.liste()->findText(spiel));
        f.klick(f.weg());
    }
    QCOMPARE(f.listeneintraege(), QStringList{u"Bert"_s});
    QStringList angeboten;
    // The link offers one game at a time; each click brings one back and uncovers the deletion
    // before it, until the link hides.
    while (f.wiederher()->isVisible()) {
        angeboten.append(f.wiederher()->text());
        f.klick(f.wiederher());
    }
    QCOMPARE(angeboten, (QStringList{u"„Dora“ wiederherstellen"_s, u"„Anna“ wiederherstellen"_s,
                                     u"„Carl“ wiederherstellen"_s}));
    // Each back at its place in the list's order.
    QCOMPARE(f.listeneintraege(), (QStringList{u"Anna"_s, u"Bert"_s, u"Carl"_s, u"Dora"_s}));
    QCOMPARE(ordnerinhalt(), (QStringList{u"Anna"_s, u"Bert"_s, u"Carl"_s, u"Dora"_s}));
    QCOMPARE(alleschluessel(),
             (QStringList{u"Anna|Stamm"_s, u"Bert|Stamm"_s, u"Carl|Stamm"_s, u"Dora|Stamm"_s}));
    QVERIFY(QDir(papierkorbordner() + u"files"_s).isEmpty());
    QVERIFY(f.meldungen.gezeigt.isEmpty());
}

void TestSpielpanel::nameMadeAGameAgainIsNotOffered() {
    Panelfixture f({u"Anna"_s, u"Bert"_s});
    f.oeffnen();
    // After this deletion Bert is the selected game, so the same link clicked again deletes him.
    f.klick(f.weg()); // Anna
    f.klick(f.weg()); // Bert
    QCOMPARE(f.wiederher()->text(), u"„Bert“ wiederherstellen"_s);
    f.antworten = {u"Bert"_s};
    f.klick(f.hinzu());
    // The new Bert is a game: the older deletion is offered.
    QCOMPARE(f.wiederher()->text(), u"„Anna“ wiederherstellen"_s);
    f.klick(f.wiederher());
    // The old Bert's deletion is still passed over, because a game of that name is in the list.
    QVERIFY(!f.wiederher()->isVisible());
    QCOMPARE(f.listeneintraege(), (QStringList{u"Anna"_s, u"Bert"_s}));
    QCOMPARE(alleschluessel(), (QStringList{u"Anna|Stamm"_s, u"Bert|Stamm"_s}));
}

void TestSpielpanel::restoreAfterTheTrashWasEmptiedIsTold() {
    Panelfixture f({u"Anna"_s, u"Bert"_s});
    f.oeffnen();
    f.klick(f.weg());
    // Takes the folder from the trash behind the program's back; the link still offers Anna until
    // it is clicked.
    QVERIFY(QDir(papierkorbordner() + u"files/Anna"_s).removeRecursively());
    f.klick(f.wiederher());
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    QCOMPARE(f.meldungen.gezeigt.first().titel, u"Spiel nicht wiederhergestellt"_s);
    QCOMPARE(f.meldungen.gezeigt.first().text,
             u"Das Spiel „Anna“ wurde nicht wiederhergestellt.\rSein Ordner liegt nicht mehr im Papierkorb "
             u"(„%1“)."_s.arg(papierkorbordner() + u"files/Anna"_s));
    // Nothing half made, and nothing offered that cannot be had.
    QCOMPARE(f.listeneintraege(), QStringList{u"Bert"_s});
    QCOMPARE(alleschluessel(), QStringList{u"Bert|Stamm"_s});
    QVERIFY(!f.wiederher()->isVisible());
}

void TestSpielpanel::restoreOnAFullDiskWaitsInTheTrash() {
    if (!Kleinplatte::bereit())
        QSKIP("no mount namespace: the full-disk case needs a small file system of its own");
    // Has to stand before the fixture, which writes to the settings file in its constructor
    // already.
    Kleinekonfiguration klein;
    QVERIFY(klein.platte().eingehaengt());
    Panelfixture f({u"Anna"_s, u"Bert"_s});
    f.oeffnen();
    f.klick(f.weg());
    // Filled only after the deletion has gone through, so it is the restoring that finds no room.
    QVERIFY(klein.platte().fuellen());
    f.klick(f.wiederher());
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    QCOMPARE(f.meldungen.gezeigt.first().titel, u"Spiel nicht wiederhergestellt"_s);
    QVERIFY(
        f.meldungen.gezeigt.first().text.startsWith(u"Das Spiel „Anna“ wurde nicht wiederhergestellt."_s));
    QCOMPARE(f.listeneintraege(), QStringList{u"Bert"_s});
    QCOMPARE(ordnerinhalt(), QStringList{u"Bert"_s});
    // Folder and record are in the trash again, one note for them, and still offered.
    QCOMPARE(QDir(papierkorbordner() + u"files"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    QCOMPARE(QDir(papierkorbordner() + u"info"_s).entryList(QDir::Files).size(), 1);
    QVERIFY(f.wiederher()->isVisible());
}

void TestSpielpanel::restoreLinkLook() {
    // The 200 letters are too wide for the link, yet short enough for a folder name, so the game
    // can be deleted in the usual way.
    Panelfixture f({u"Anna"_s, QString(200, u'x')});
    f.oeffnen();
    // Entry 1 is the long name, as capitals come before small letters.
    f.liste()->setCurrentIndex(1);
    f.klick(f.weg());
    Klickbild* link = f.wiederher();
    QVERIFY(link->isVisible());
    // Font and colour of "neues Spiel": Arial 9.75 pt bold, underlined, RGB 128, 128, 255.
    // 9.75 pt at 96 per inch: 13 px.
    QCOMPARE(link->font().family(), u"Arial"_s);
    // A point is 1/72 inch: 9.75 × 96 / 72 = 13.
    QCOMPARE(link->font().pixelSize(), 13);
    QVERIFY(link->font().bold() && link->font().underline());
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(128, 128, 255));
    // Inside the frame, clear of every other control of the panel.
    QWidget* rahmen = f.element("Frmoption");
    QCOMPARE(link->parentWidget(), rahmen);
    QVERIFY(rahmen->rect().contains(link->geometry()));
    // Checked one by one, with the name as message, so that a failure tells which control is
    // covered.
    for (const char* name :
         {"optlbl00", "optlbl0", "Lstteilnehmer", "optlbldatenhinzu", "optlbldatenweg", "lblgruss"})
        QVERIFY2(!link->geometry().intersects(f.element(name)->geometry()), name);
    // A long name is shortened in the middle to fit; a screen reader hears all of it.
    QVERIFY(link->text().endsWith(u"“ wiederherstellen"_s));
    QVERIFY(link->text().contains(u"…"_s));
    // Measured in the link's own font, so the shortened text is known to be shown whole.
    QVERIFY(QFontMetrics(link->font()).horizontalAdvance(link->text()) <= link->width());
    QCOMPARE(link->accessibleName(), u"„"_s + QString(200, u'x') + u"“ wiederherstellen"_s);
    // Hidden with the panel.
    f.fenster->optionframe(false);
    QVERIFY(!link->isVisible());
}

void TestSpielpanel::deletionThatCannotReachTheTrashKeepsTheGame() {
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"A"_s}});
    Panelfixture f;
    // No trash can be made where a file stands in its place.
    QDir().mkpath(testheim() + u"/data"_s);
    // Without the slash the path is that of the trash folder itself, and a plain file now stands
    // there.
    schreibe(papierkorbordner().chopped(1), "im Weg");
    const QStringList hiervorher = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    f.oeffnen();
    const QStringList schluessel = alleschluessel();

    f.klick(f.weg());

    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    const Meldung::Anfrage& box = f.meldungen.gezeigt.first();
    QCOMPARE(box.titel, u"Spiel nicht gelöscht"_s);
    QCOMPARE(box.symbol, Meldung::Symbol::fehler);
    // Both paths go in with one call, so a percent sign in the first could not be taken for the
    // place of the second.
    QCOMPARE(box.text, u"Das Spiel „Anna“ wurde nicht gelöscht.\rSein Ordner „%1“ lässt sich nicht in den "
                       u"Papierkorb verschieben. Der Papierkorb „%2“ lässt sich nicht anlegen."_s.arg(
                           datenpfad() + u"Anna"_s, papierkorbordner().chopped(1)));
    // Nothing was put anywhere else, not into the current folder either.
    QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), hiervorher);
    QCOMPARE(f.listeneintraege(), QStringList{u"Anna"_s});
    QCOMPARE(alleschluessel(), schluessel);
    // The folder as it was, without the record file.
    QCOMPARE(QDir(datenpfad() + u"Anna"_s).entryList(QDir::Files), QStringList{});
    QVERIFY(!f.wiederher()->isVisible());
}

void TestSpielpanel::typedNamesSelectExactlyTheirGame_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("gewaehlt"); // empty: no game
    QTest::newRow("small letters") << u"anna"_s << u"anna"_s;
    QTest::newRow("capital") << u"Anna"_s << u"Anna"_s;
    // Differs from both games in letter case. The text stays in the field as typed, but no game
    // counts as selected.
    QTest::newRow("all capitals") << u"ANNA"_s << QString();
    QTest::newRow("beginning of a name") << u"Ann"_s << QString();
}

void TestSpielpanel::typedNamesSelectExactlyTheirGame() {
    QFETCH(QString, getippt);
    QFETCH(QString, gewaehlt);
    Panelfixture f({u"Anna"_s, u"anna"_s, u"Bert"_s});
    f.oeffnen();
    QApplication::setActiveWindow(f.fenster.get());
    // Bert selected, then the name typed into the field and the field left with Tab.
    f.liste()->setCurrentIndex(f.liste()->findText(u"Bert"_s));
    f.liste()->setFocus();
    f.liste()->lineEdit()->selectAll();
    QTest::keyClicks(f.liste()->lineEdit(), getippt);
    // Leaving the field is the moment at which an editable box may settle on an entry that fits.
    // The checks below make sure that it keeps the text as typed.
    QTest::keyClick(f.liste()->lineEdit(), Qt::Key_Tab);
    QVERIFY(!f.liste()->lineEdit()->hasFocus());
    QCOMPARE(f.liste()->currentText(), getippt);
    QCOMPARE(f.panel().ausgewaehltesspiel(), gewaehlt);
    if (gewaehlt.isEmpty())
        return;
    // Deleting takes exactly that game; the one that differs in letter case stays.
    f.klick(f.weg());
    // In the list's order, with capitals before small letters, so taking one out leaves the rest
    // sorted.
    QStringList rest{u"Anna"_s, u"Bert"_s, u"anna"_s};
    rest.removeOne(gewaehlt);
    QCOMPARE(f.listeneintraege(), rest);
    QStringList ordner = ordnerinhalt();
    // Brings the folders into the same order as the list, whatever order the folder listing used.
    spielliste::sortieren(ordner);
    QCOMPARE(ordner, rest);
}

void TestSpielpanel::beginningTypedTextThatNamesNoGameIsTold() {
    Panelfixture f({u"Anna"_s});
    f.oeffnen();
    // The one game is Anna; this text differs in a single letter's case and must not begin her
    // game.
    f.liste()->setEditText(u"anna"_s);
    f.klick("optlblweiter");
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    const Meldung::Anfrage& box = f.meldungen.gezeigt.first();
    QCOMPARE(box.text,
             u"Ein Spiel „anna“ gibt es nicht.\rBitte wählen Sie ein Spiel aus der Liste, oder legen "
             u"Sie es mit „neues Spiel“ an."_s);
    QCOMPARE(box.knoepfe, Meldung::Knoepfe::ok);
    QCOMPARE(f.pfad().linstat(), qint16(1));
    QVERIFY(f.zustand().spielname.isEmpty());
    // The exact name typed begins that game.
    f.liste()->setEditText(u"Anna"_s);
    f.klick("optlblweiter");
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    QCOMPARE(f.zustand().spielname, u"Anna"_s);
}

void TestSpielpanel::storedNameThatCannotWorkIsToldWhenBegun() {
    const QString lang(300, u'x');
    // Goes straight into the settings file, past the dialog, which would refuse a name of 300
    // letters.
    Panelfixture f({lang, u"Bert"_s});
    f.oeffnen();
    QCOMPARE(f.listeneintraege(), (QStringList{u"Bert"_s, lang}));
    f.liste()->setCurrentIndex(1);
    f.klick("optlblweiter");
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    const Meldung::Anfrage& box = f.meldungen.gezeigt.first();
    QCOMPARE(box.titel, u"Spiel nicht verwendbar"_s);
    QCOMPARE(box.symbol, Meldung::Symbol::fehler);
    QCOMPARE(box.text,
             u"Mit dem Spiel „%1“ kann Fortolan nicht arbeiten: Sein Name ist länger, als ein "
             u"Ordnername sein darf (höchstens 255 Zeichen; Umlaute und andere besondere Zeichen "
             u"zählen mehrfach).\rLegen Sie ein Spiel mit einem anderen Namen an; dieses können Sie "
             u"löschen."_s.arg(lang));
    // Not begun, and it can be deleted.
    QCOMPARE(f.pfad().linstat(), qint16(1));
    f.klick(f.weg());
    QCOMPARE(f.listeneintraege(), QStringList{u"Bert"_s});
    QCOMPARE(alleschluessel(), QStringList{u"Bert|Stamm"_s});
    // The name may be shortened, so just the end is compared: 18 characters, the closing quote, a
    // blank and the 16 letters of the word.
    QCOMPARE(f.wiederher()->text().right(18), u"“ wiederherstellen"_s);
    f.klick(f.wiederher());
    // No folder can bear a name of 300 letters, yet the record has to come back from the deletion.
    QCOMPARE(alleschluessel(), (QStringList{u"Bert|Stamm"_s, lang + u"|Stamm"_s}));
}

void TestSpielpanel::readOnlyDataFolderSaysWhy() {
    if (!Kleinplatte::bereit())
        QSKIP("no mount namespace: the read-only case needs a small file system of its own");
    // Laid over the data folder alone. The settings stay writable, so it is the folder and not the
    // storing that fails.
    Kleinplatte platte(datenpfad(), 64 * 1024);
    QVERIFY(platte.eingehaengt());
    Panelfixture f({u"Anna"_s});
    f.oeffnen();
    // Only after the panel is open, since filling the list still has to make Anna's folder.
    QVERIFY(platte.nurlesen(true));
    f.antworten = {u"Neu"_s, QString()};
    f.klick(f.hinzu());
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    QCOMPARE(f.meldungen.gezeigt.first().titel, u"Ordner nicht angelegt"_s);
    QCOMPARE(f.meldungen.gezeigt.first().text,
             ordnernicht(u"Neu"_s) +
                 u"Der Ordner „%1“ liegt auf einem schreibgeschützten Laufwerk."_s.arg(datenpfad()));
    QCOMPARE(f.listeneintraege(), QStringList{u"Anna"_s});
    QCOMPARE(alleschluessel(), QStringList{u"Anna|Stamm"_s});
    // Deleting cannot write the record beside the game: it says so and keeps the game.
    f.klick(f.weg());
    QCOMPARE(f.meldungen.gezeigt.size(), 2);
    QCOMPARE(
        f.meldungen.gezeigt.last().text,
        u"Das Spiel „Anna“ wurde nicht gelöscht.\rIn seinem Ordner „%1“ lässt sich nichts schreiben."_s.arg(
            datenpfad() + u"Anna"_s));
    QCOMPARE(alleschluessel(), QStringList{u"Anna|Stamm"_s});
    QVERIFY(platte.nurlesen(false));
}

void TestSpielpanel::doubleClickDeletesOneGame() {
    Panelfixture f({u"Alpha"_s, u"Beta"_s, u"Gamma"_s});
    f.oeffnen();
    // After the first click the list already shows Beta, and the second lands on the same link.
    // Taken as another deletion, it would remove a game the user never chose.
    Fensterfixture::doppelklick(f.weg());
    QCOMPARE(f.listeneintraege(), (QStringList{u"Beta"_s, u"Gamma"_s}));
    QCOMPARE(ordnerinhalt(), (QStringList{u"Beta"_s, u"Gamma"_s}));
}

void TestSpielpanel::typingReplacesPreset() {
    Panelfixture f;
    f.oeffnen();
    // The real dialog, typed into.
    f.dialog.handlung = [](frmneuspiel& d) {
        // Nothing is selected here by the test. The dialog itself has to open in such a way that
        // typing replaces the preset; otherwise the new game's name would contain both.
        QTest::keyClicks(steuerelement<QLineEdit>(d, "txtneuname"), u"Familie"_s);
        QTest::mouseClick(steuerelement<Klickbild>(d, "persdatenlblweiter"), Qt::LeftButton);
    };
    f.klick(f.hinzu());
    QCOMPARE(f.listeneintraege(), QStringList{u"Familie"_s});
}

void TestSpielpanel::openListIsReadable() {
    Panelfixture f({u"Alpha"_s, u"Beta"_s});
    f.oeffnen();
    f.liste()->showPopup();
    QAbstractItemView* liste = f.liste()->view();
    // A picture taken before the popup is on screen could be unfinished.
    QVERIFY(QTest::qWaitForWindowExposed(liste->window()));
    const QImage bild = liste->grab().toImage();
    // Text and border in the panel's colour on a dark ground: some pixels are close to
    // RGB 128, 128, 255, and the ground is neither black nor light.
    int lila = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            // Near the colour is enough, since the smoothed edges of letters mix it with the
            // ground.
            if (qAbs(c.red() - 128) < 30 && qAbs(c.green() - 128) < 30 && c.blue() > 220)
                ++lila;
        }
    }
    QVERIFY(lila > 40);
    // The border: the first column is in the text colour from top to bottom.
    for (int y = 0; y < bild.height(); ++y)
        QCOMPARE(bild.pixelColor(0, y), QColor(128, 128, 255));
    // The current item is highlighted, the other one is not.
    const QRect erstes = f.liste()->view()->visualRect(f.liste()->model()->index(0, 0));
    const QRect zweites = f.liste()->view()->visualRect(f.liste()->model()->index(1, 0));
    // The rows are measured from the viewport, the picture from the corner of the whole view; this
    // is the distance between the two, which the border makes.
    const QPoint versatz = liste->viewport()->mapTo(liste, QPoint(0, 0));
    // Taken near the right end of the row, where such short names leave the ground bare.
    const QColor grund1 = bild.pixelColor(erstes.topLeft() + versatz + QPoint(erstes.width() - 4, 2));
    const QColor grund2 = bild.pixelColor(zweites.topLeft() + versatz + QPoint(zweites.width() - 4, 2));
    // The highlighted row has the text colour of the other rows as its ground.
    QCOMPARE(grund1, QColor(128, 128, 255));
    QVERIFY(grund2.lightness() < 60);
    f.liste()->hidePopup();
}

void TestSpielpanel::fullDiskAddsAndDeletesNothing() {
    if (!Kleinplatte::bereit())
        QSKIP("no mount namespace: the full-disk case needs a small file system of its own");
    Kleinekonfiguration klein;
    Kleinplatte& platte = klein.platte();
    QVERIFY(platte.eingehaengt());
    const QString datei = klein.einstellungsdatei();
    {
        // The window lives just in this block, so the second one below starts from the disk alone.
        Panelfixture f({u"Anna"_s, u"Bert"_s});
        f.oeffnen();
        QFile tipps(datenpfad() + u"Anna/die12.txt"_s);
        QVERIFY(tipps.open(QIODevice::WriteOnly));
        tipps.close();
        QFile vorher(datei);
        QVERIFY(vorher.open(QIODevice::ReadOnly));
        const QByteArray inhalt = vorher.readAll();
        // Games, folders and the bytes to compare are in place by now; just the changes that
        // follow meet a full disk.
        QVERIFY(platte.fuellen());

        f.antworten = {u"Carl"_s};
        f.klick(f.hinzu());
        f.klick(f.weg());

        QCOMPARE(f.meldungen.gezeigt.size(), 2);
        const QList<std::pair<QString, QString>> erwartet{
            {u"Spiel nicht angelegt"_s, u"Das Spiel „Carl“ wurde nicht angelegt."_s},
            {u"Spiel nicht gelöscht"_s, u"Das Spiel „Anna“ wurde nicht gelöscht."_s}};
        for (int k = 0; k < 2; ++k) {
            const Meldung::Anfrage& box = f.meldungen.gezeigt[k];
            QCOMPARE(box.titel, erwartet[k].first);
            QCOMPARE(box.symbol, Meldung::Symbol::fehler);
            // Both texts go on after the line break with the settings file and its path: it is the
            // storing that failed, not the work on the folders.
            QVERIFY(box.text.startsWith(erwartet[k].second + u"\rDie Einstellungsdatei "_s + datei));
        }
        // Nothing changed: neither the list, nor the folders, nor the file.
        QCOMPARE(f.listeneintraege(), (QStringList{u"Anna"_s, u"Bert"_s}));
        QCOMPARE(ordnerinhalt(), (QStringList{u"Anna"_s, u"Bert"_s}));
        // The game's folder has to be in its old place with its file, although the deletion was
        // tried.
        QVERIFY(QFile::exists(datenpfad() + u"Anna/die12.txt"_s));
        QFile nachher(datei);
        QVERIFY(nachher.open(QIODevice::ReadOnly));
        QCOMPARE(nachher.readAll(), inhalt);
    }
    // After a restart every game is there.
    {
        Panelfixture f;
        f.oeffnen();
        QCOMPARE(f.listeneintraege(), (QStringList{u"Anna"_s, u"Bert"_s}));
    }
}

void TestSpielpanel::unreadableSettingsListNoGameAndDeleteNothing() {
    const QString datei = testheim() + u"/config/Fortolan/Fortolan.conf"_s;
    // A folder in the place of the settings file cannot be read even by root, which a file without
    // read permission could be.
    QVERIFY(QDir().mkpath(datei));
    QDir().mkpath(datenpfad() + u"Anna"_s);
    QFile tipps(datenpfad() + u"Anna/die12.txt"_s);
    QVERIFY(tipps.open(QIODevice::WriteOnly));
    tipps.close();

    Panelfixture f;
    f.oeffnen();
    // Said once, at start, naming the file.
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    QCOMPARE(f.meldungen.gezeigt.first().titel, u"Einstellungen nicht lesbar"_s);
    QVERIFY(f.meldungen.gezeigt.first().text.startsWith(u"Die Einstellungsdatei "_s + datei +
                                                        u" lässt sich nicht lesen."_s));
    QCOMPARE(f.liste()->count(), 0);

    // A game of an old name cannot be made: it would start from no data and lose the old rows.
    // The click is told why nothing happened.
    f.antworten = {u"Anna"_s};
    f.klick(f.hinzu());
    QCOMPARE(f.liste()->count(), 0);
    QVERIFY(QFile::exists(datenpfad() + u"Anna/die12.txt"_s));
    QCOMPARE(f.meldungen.gezeigt.size(), 2);
    QCOMPARE(f.meldungen.gezeigt.last().titel, u"Einstellungen nicht lesbar"_s);
    QVERIFY(QFileInfo(datei).isDir());

    // Readable again: the list is read anew.
    QVERIFY(QDir(datei).removeRecursively());
    spielanlegen(u"Bert"_s);
    // The earlier attempt could not read the settings, so the list does not count as filled and
    // this click reads again. After a successful filling the same click reads nothing.
    f.klick("lblopt_klick");
    QCOMPARE(f.listeneintraege(), QStringList{u"Bert"_s});
}

void TestSpielpanel::unreadableSettingsDeletionIsToldAndKeepsTheGame() {
    Panelfixture f({u"Anna"_s, u"Bert"_s});
    f.oeffnen();
    const QString datei = testheim() + u"/config/Fortolan/Fortolan.conf"_s;
    // Set aside after the list was filled: the window knows both games, but their stored keys can
    // no longer be read.
    QVERIFY(QFile::rename(datei, datei + u".beiseite"_s));
    QVERIFY(QDir().mkpath(datei));
    // Told once, by the first click that reads; then each deletion tried is told again.
    for (int mal = 1; mal <= 2; ++mal) {
        f.klick(f.weg());
        // Exactly one more message for each click: 1 after the first, 2 after the second.
        QCOMPARE(f.meldungen.gezeigt.size(), mal);
        QCOMPARE(f.meldungen.gezeigt.last().titel, u"Einstellungen nicht lesbar"_s);
        QCOMPARE(f.listeneintraege(), (QStringList{u"Anna"_s, u"Bert"_s}));
        // The folder must not go to the trash while the keys cannot be removed, or Anna would be
        // left as a game without her files.
        QCOMPARE(ordnerinhalt(), (QStringList{u"Anna"_s, u"Bert"_s}));
    }
}

FORTOLAN_PLATTEN_WIDGETTEST_MAIN(TestSpielpanel)
#include "tst_spielpanel.moc"
