/*
 * Checks the hint window that the main window opens through hinweiszeigen: its texts for each
 * number, the look and place of its controls, its position on the screen and its end together with
 * the main window. Each test loads its own main window, asks for a hint and reads the result
 * through hinweisfenster. One hint window serves one number after another until a click on
 * "Hinweis ausblenden" unloads it; the next number then creates a new one. The tests therefore
 * compare window pointers as well as texts.
 */
#include "fensterfixture.h"
#include "window/geb.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The expected texts are written out here and compared character by character, so the line breaks
// (carriage return and line feed) and the quotation marks count as much as the words.
const QString glueckwunsch =
    u"Der Tag der Geburt ist der Beste Tag, um sein Glück zu machen. Ihre Fortolan werden soeben erstellt. "
    u"Glauben Sie daran, dass diese Tippreihen, ein Jahr gespielt, bis zum nächsten Geburtstag einen Gewinn "
    u"bringen werden."
    u"\r\n\r\n"
    u"Wir wünschen Ihnen zu Ihrem Geburtstag alles Gute."
    u"\r\n"
    u"Vertrauen Sie Ihren Fortolan."_s;
const QString keingeburtstag =
    u"Die Philosophie von Fortolan beruht darauf, dass kein Tag im Leben eines Menschen zur Beeinflussung "
    u"seines Glückes so gut geeignet ist, wie der Geburtstag. Sie haben heute nicht Geburtstag. Nur wenn Sie "
    u"sicher sind, heute einen Glückstag zu haben, spielen Sie die ermittelten Tippreihen. Aber nur dann. "
    u"Viel Glück."_s;
const QString keindatum =
    u"Sie haben das Datum Ihrer Geburt nicht angegeben. Das sollten Sie aber auf jeden Fall tun. Ihre "
    u"Basiszahl, mit der die Tippreihen ermittelt werden, wird aus allen Angaben von Ihnen erstellt. Der "
    u"Geburtstag ist ein wichtiger Tag für die Basiszahl. Unser Tipp: Brechen Sie die laufende Ziehung ab "
    u"und geben Sie dann Ihr Geburtsdatum ein."_s;
const QString schlechtereihen =
    u"Diese Tippreihen wurde unter Ausschluss wichtigster Angaben ermittelt. Der Eindruck, dass diese "
    u"Tippreihen schlecht sind, ist richtig. Bitte lassen Sie sich Ihre Tippreihen unter Einbeziehung der "
    u"Sterne ermitteln. Nur dann können diese Tippreihen auch Ihre Tippreihen sein. Wir empfehlen: "
    u"Vervollständigen Sie Ihre Angaben unter"
    u" "
    u"\"Daten\""
    u" "
    u"und starten die Ziehung neu."_s;

// Hint windows that are open on the screen.
int offenefenster() {
    // Goes through all top-level widgets instead of asking the main window, so a hint window the
    // main window no longer knows of would be counted too. A hidden one does not count.
    int anzahl = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        anzahl += (qobject_cast<geb*>(w) && w->isVisible()) ? 1 : 0;
    return anzahl;
}

void ausblenden(Fensterfixture& f) {
    // A failed QVERIFY leaves only this helper, not the test that called it; the test goes on with
    // its next line.
    QVERIFY(f.fenster->hinweisfenster());
    QTest::mouseClick(steuerelement<Klickbild>(*f.fenster->hinweisfenster(), "persdatenlblweiter"),
                      Qt::LeftButton);
}

void texte(Fensterfixture& f, QStringList& aus) {
    geb* g = f.fenster->hinweisfenster();
    // Without a hint window the list stays empty, so the caller's comparison fails instead of a
    // null pointer being followed.
    aus.clear();
    for (const char* name : {"lbl1", "lbl2", "lbl3"}) {
        if (g)
            aus.append(steuerelement<QLabel>(*g, name)->text());
    }
}

} // namespace

class TestGeb : public QObject {
    Q_OBJECT
private slots:
    void init() { testdatenleeren(); }

    void hintShowsItsTexts_data();
    void hintShowsItsTexts();
    void unlistedNumberLeavesTexts_data();
    void unlistedNumberLeavesTexts();
    void windowOfItsOwn();
    void controls_data();
    void controls();
    void logoDoesNothing();
    void placedOnMainWindowCornerWhenLoaded();
    void hintGoesWithTheMainWindow_data();
    void hintGoesWithTheMainWindow();
};

void TestGeb::hintShowsItsTexts_data() {
    QTest::addColumn<qint16>("nummer");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 birthday today") << qint16(0) << u"Herzlichen Glückwunsch"_s << glueckwunsch;
    QTest::newRow("1 not the birthday") << qint16(1) << u"Hier ein Hinweis"_s << keingeburtstag;
    QTest::newRow("2 no birth date") << qint16(2) << u"Hier ein Hinweis"_s << keindatum;
    QTest::newRow("6 poor rows") << qint16(6) << u"Hinweis für schlechte Tippreihen"_s << schlechtereihen;
}

void TestGeb::hintShowsItsTexts() {
    QFETCH(qint16, nummer);
    QFETCH(QString, titel);
    QFETCH(QString, text);
    Fensterfixture f;
    QVERIFY(f.laden());
    // No row uses 99. Without it, a row whose number already stood in the state would pass even if
    // hinweiszeigen stored nothing.
    f.zustand().hinweisnum = 99;
    f.fenster->hinweiszeigen(nummer);
    QCOMPARE(f.zustand().hinweisnum, nummer);
    QVERIFY(f.fenster->hinweisfenster());
    QVERIFY(f.fenster->hinweisfenster()->isVisible());
    QStringList gezeigt;
    texte(f, gezeigt);
    // The order is that of texte: lbl1 the title, lbl2 the same for all numbers, lbl3 the long
    // text.
    QCOMPARE(gezeigt, (QStringList{titel, u"von Ihrem"_s, text}));
    QCOMPARE(steuerelement<QLabel>(*f.fenster->hinweisfenster(), "Label1")->text(), u"-Team"_s);
    // The main window goes on: nothing modal in between.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(f.fenster->isVisible() && f.fenster->isEnabled());
}

void TestGeb::unlistedNumberLeavesTexts_data() {
    QTest::addColumn<qint16>("nummer");
    // The gaps between and just after the numbers with texts, a negative number and the largest
    // qint16.
    for (qint16 n : {qint16(3), qint16(4), qint16(5), qint16(7), qint16(-1), qint16(32767)})
        QTest::addRow("%d", int(n)) << n;
}

void TestGeb::unlistedNumberLeavesTexts() {
    QFETCH(qint16, nummer);
    Fensterfixture f;
    QVERIFY(f.laden());
    // Hint 1 first puts known texts into the window. The unlisted number must then be stored in
    // the state while the same window stays open with the texts of hint 1.
    f.fenster->hinweiszeigen(1);
    geb* erstes = f.fenster->hinweisfenster();
    f.fenster->hinweiszeigen(nummer);
    QCOMPARE(f.zustand().hinweisnum, nummer);
    QCOMPARE(f.fenster->hinweisfenster(), erstes);
    QVERIFY(erstes->isVisible());
    QStringList gezeigt;
    texte(f, gezeigt);
    QCOMPARE(gezeigt, (QStringList{u"Hier ein Hinweis"_s, u"von Ihrem"_s, keingeburtstag}));
}

void TestGeb::windowOfItsOwn() {
    Fensterfixture f;
    QVERIFY(f.laden());
    f.fenster->hinweiszeigen(2);
    geb* g = f.fenster->hinweisfenster();
    QVERIFY(g);
    // 11.88 x 6.35 cm at 96 per inch.
    QCOMPARE(g->size(), QSize(449, 240));
    // Top-level without parent, so it has its own task-bar entry; no title bar.
    QVERIFY(g->isWindow());
    QVERIFY(!g->parentWidget());
    QCOMPARE(g->windowType(), Qt::Window);
    QVERIFY(g->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(g->windowModality(), Qt::NonModal);
    // It counts for ending the program.
    QVERIFY(g->testAttribute(Qt::WA_QuitOnClose));
}

// The rectangles come from the edges in cm. For lbl1 the left edge is 0.21 * 96 / 2.54 = 7.94, so
// 8; the right edge is 0.21 + 11.67 = 11.88 cm, so 449; the width is 449 - 8 = 441. Font sizes
// follow in the same way: 20.25 * 96 / 72 = 27 pixels.
void TestGeb::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("ort"); // cm * 96 / 2.54, edges rounded
    QTest::addColumn<int>("pixel"); // points * 96 / 72
    QTest::addColumn<bool>("kursiv");
    QTest::addColumn<bool>("unterstrichen");
    QTest::addColumn<QString>("text"); // null: set by the hint

    // 0.21, 0.21, 11.67 x 0.87; Arial 20.25 bold italic.
    QTest::newRow("lbl1") << u"lbl1"_s << QRect(8, 8, 441, 33) << 27 << true << false << QString();
    // 0.21, 1.48, 2.78 x 0.87; Arial 15.75 bold italic.
    QTest::newRow("lbl2") << u"lbl2"_s << QRect(8, 56, 105, 33) << 21 << true << false << QString();
    // 7.20, 1.48, 1.72 x 0.87; Arial 15.75 bold italic.
    QTest::newRow("Label1") << u"Label1"_s << QRect(272, 56, 65, 33) << 21 << true << false << u"-Team"_s;
    // 0.21, 2.54, 10.82 x 2.99; Arial 9.75 bold.
    QTest::newRow("lbl3") << u"lbl3"_s << QRect(8, 96, 409, 113) << 13 << false << false << QString();
    // 7.83, 5.50, 3.41 x 0.45; Arial 9.75 bold underlined.
    QTest::newRow("persdatenlblweiter") << u"persdatenlblweiter"_s << QRect(296, 208, 129, 17) << 13 << false
                                        << true << u"Hinweis ausblenden"_s;
}

void TestGeb::controls() {
    QFETCH(QString, name);
    QFETCH(QRect, ort);
    QFETCH(int, pixel);
    QFETCH(bool, kursiv);
    QFETCH(bool, unterstrichen);
    QFETCH(QString, text);

    Fensterfixture f;
    QVERIFY(f.laden());
    f.fenster->hinweiszeigen(0);
    auto* l = f.fenster->hinweisfenster()->findChild<QLabel*>(name);
    QVERIFY(l);
    QCOMPARE(l->geometry(), ort);
    QCOMPARE(l->font().family(), u"Arial"_s);
    QCOMPARE(l->font().pixelSize(), pixel);
    QVERIFY(l->font().bold());
    QCOMPARE(l->font().italic(), kursiv);
    QCOMPARE(l->font().underline(), unterstrichen);
    QCOMPARE(l->palette().color(QPalette::WindowText), QColor(128, 128, 255));
    QVERIFY(!l->autoFillBackground());
    // Every label except the dismissing link must wrap its text; for the link either setting
    // passes.
    QVERIFY(l->wordWrap() || name == u"persdatenlblweiter"_s);
    // Tests for null, not for empty: the rows with QString() leave the text unchecked because it
    // depends on the hint number, which hintShowsItsTexts covers.
    if (!text.isNull())
        QCOMPARE(l->text(), text);
    // Qt reports BitmapCursor for any cursor made from a picture, so this tells the link's own
    // pointer from the arrow but does not compare the picture.
    QCOMPARE(l->cursor().shape(), name == u"persdatenlblweiter"_s ? Qt::BitmapCursor : Qt::ArrowCursor);
}

void TestGeb::logoDoesNothing() {
    Fensterfixture f;
    QVERIFY(f.laden());
    f.fenster->hinweiszeigen(6);
    geb* g = f.fenster->hinweisfenster();
    Klickbild* logo = steuerelement<Klickbild>(*g, "lblimpress");
    // 2.96, 1.06, 4.05 x 1.51 cm: the product's name in grey script, with the pointing hand.
    QCOMPARE(logo->geometry(), QRect(112, 40, 153, 57));
    QVERIFY(!logo->pixmap().isNull());
    QCOMPARE(logo->cursor().shape(), Qt::BitmapCursor);
    // The logo looks clickable because of its pointer. The click must neither dismiss the hint nor
    // change its title nor bring up a message.
    QTest::mouseClick(logo, Qt::LeftButton);
    QCOMPARE(f.fenster->hinweisfenster(), g);
    QVERIFY(g->isVisible());
    QCOMPARE(steuerelement<QLabel>(*g, "lbl1")->text(), u"Hinweis für schlechte Tippreihen"_s);
    QVERIFY(f.meldungen.gezeigt.isEmpty());
}

void TestGeb::placedOnMainWindowCornerWhenLoaded() {
    Fensterfixture f;
    QVERIFY(f.laden());
    const QPoint ecke = f.fenster->pos();

    // A drawing shows its hint: on the main window's top-left corner.
    f.fenster->hinweiszeigen(1);
    // A QPointer turns null when the window is destroyed, which is what the unloading check
    // further down relies on; a plain pointer would dangle.
    QPointer<geb> erstes = f.fenster->hinweisfenster();
    QVERIFY(erstes);
    QCOMPARE(erstes->pos(), ecke);

    // The main window moves; the rows are shown with hint 6: the same window, where it was.
    f.fenster->move(ecke + QPoint(40, 30));
    f.fenster->hinweiszeigen(6);
    QCOMPARE(f.fenster->hinweisfenster(), erstes.data());
    QCOMPARE(erstes->pos(), ecke);
    QCOMPARE(offenefenster(), 1);
    QCOMPARE(steuerelement<QLabel>(*erstes, "lbl1")->text(), u"Hinweis für schlechte Tippreihen"_s);

    // Dismissed, it is unloaded.
    ausblenden(f);
    QVERIFY(!f.fenster->hinweisfenster());
    QCOMPARE(offenefenster(), 0);
    // The main window has already let go of the hint, but the object itself still waits for its
    // deferred deletion. No event loop runs in this test, so that event is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(erstes.isNull());

    // The next hint loads it again, on the corner where the main window is now.
    f.fenster->move(ecke + QPoint(-25, 12));
    // The main window now stands at (-25, 12) from its first corner, after (40, 30) before. A hint
    // placed from a remembered corner would miss both the old and the new expectation.
    f.fenster->hinweiszeigen(2);
    QVERIFY(f.fenster->hinweisfenster());
    QCOMPARE(f.fenster->hinweisfenster()->pos(), ecke + QPoint(-25, 12));
    QCOMPARE(offenefenster(), 1);
    QCOMPARE(steuerelement<QLabel>(*f.fenster->hinweisfenster(), "lbl1")->text(), u"Hier ein Hinweis"_s);
    QCOMPARE(steuerelement<QLabel>(*f.fenster->hinweisfenster(), "lbl3")->text(), keindatum);
}

void TestGeb::hintGoesWithTheMainWindow_data() {
    QTest::addColumn<bool>("ende");
    QTest::newRow("Ende") << true;
    QTest::newRow("Esc") << false;
}

// Runs a real event loop, since the point is that the program ends when its main window closes,
// even with a hint still open.
void TestGeb::hintGoesWithTheMainWindow() {
    QFETCH(bool, ende);
    Fensterfixture f;
    QVERIFY(f.laden());
    f.fenster->hinweiszeigen(0);
    QPointer<geb> hinweis = f.fenster->hinweisfenster();
    // Raised over the hint window: the hint lies behind it, unseen.
    f.fenster->raise();
    // The click has to come from inside the loop: a quit requested before exec has started is
    // lost. With the window as context, the timer cannot fire after the window is gone.
    QTimer::singleShot(0, f.fenster.get(), [&] {
        if (ende)
            f.klick("lblende");
        else
            QTest::keyClick(f.fenster.get(), Qt::Key_Escape);
    });
    // Should the program outlive its main window, this ends the loop with another code.
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(99); });
    // 0 is the code of a normal quit; 99 would come from the emergency timer.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!f.fenster->isVisible());
    // Both outcomes are accepted: the hint may be destroyed already or merely closed.
    QVERIFY(!hinweis || !hinweis->isVisible());
    QCOMPARE(offenefenster(), 0);
}

FORTOLAN_TEST_MAIN(TestGeb)
#include "tst_geb.moc"
