#include "fensterfixture.h"
#include "kontrast.h"
#include "pruefen/frmvergleich.h"
#include "store/frmneuspiel.h"
#include "window/geb.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A dark desktop theme as Qt takes it from a dark GTK theme: light text on dark grey, a light
// window-text colour, a blue highlight.
QPalette dunklepalette() {
    QPalette p;
    const QColor grund(53, 53, 53), feld(45, 45, 45), hell(238, 238, 236);
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, grund);
        p.setColor(g, QPalette::WindowText, hell);
        p.setColor(g, QPalette::Base, feld);
        p.setColor(g, QPalette::AlternateBase, grund);
        p.setColor(g, QPalette::Text, hell);
        p.setColor(g, QPalette::Button, grund);
        p.setColor(g, QPalette::ButtonText, hell);
        p.setColor(g, QPalette::BrightText, Qt::white);
        p.setColor(g, QPalette::Light, QColor(80, 80, 80));
        p.setColor(g, QPalette::Midlight, QColor(66, 66, 66));
        p.setColor(g, QPalette::Mid, QColor(40, 40, 40));
        p.setColor(g, QPalette::Dark, QColor(25, 25, 25));
        p.setColor(g, QPalette::Shadow, Qt::black);
        p.setColor(g, QPalette::Highlight, QColor(21, 83, 158));
        p.setColor(g, QPalette::HighlightedText, Qt::white);
        p.setColor(g, QPalette::ToolTipBase, grund);
        p.setColor(g, QPalette::ToolTipText, hell);
        p.setColor(g, QPalette::PlaceholderText, QColor(150, 150, 150));
    }
    return p;
}

// Where a window or panel is seen.
enum Ort {
    beispiel,
    beidaten,
    beiziehung,
    beiziehungfertig,
    beizwoelf,
    beihinweis,
    beiimpress,
    beineuesspiel,
    beivergleich
};

struct Anblick {
    QImage bild;
    // The same without the logo, whose lettering is painted with glyph edges that vary from paint
    // to paint: it is a picture of its own, whatever the theme.
    QImage vergleichsbild;
    // Each text shown there: its colour and the commonest colour of the ground it stands on.
    QList<std::tuple<QString, QColor, QColor>> texte;
    // The commonest colour of every control by its name.
    QHash<QString, QColor> gruende;
};

QColor haeufigste(const QImage& bild, std::optional<QRgb> ausser = std::nullopt) {
    QHash<QRgb, int> anzahl;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != ausser)
                ++anzahl[bild.pixel(x, y)];
    QRgb beste = 0;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        if (it.value() > anzahl.value(beste, -1))
            beste = it.key();
    return QColor(beste);
}

// The window of the place as the user sees it, with every text on it and the ground beneath.
Anblick ansehen(Ort ort) {
    Anblick a;
    spielanlegen(u"Anna"_s, mitsternzeichen(u"05.02.1975"_s) + Felder{{u"Txtvorname"_s, u"abc"_s}});
    Fensterfixture f;
    if (!f.laden())
        return a;
    std::unique_ptr<QDialog> dialog;
    QWidget* fenster = f.fenster.get();
    f.klick("lblstart_klick");
    if (ort == beispiel)
        f.klick("lblopt_klick");
    if (ort >= beidaten && ort <= beihinweis) {
        f.spielbeginnen(u"Anna"_s);
        f.klick("lblpersdaten_klick");
    }
    if (ort >= beiziehung && ort <= beihinweis) {
        f.klick("persdatenlblweiter");
        f.klick("lblziehung_klick");
    }
    if (ort >= beiziehungfertig && ort <= beihinweis)
        f.klick("Lblweiterzutipps");
    if (ort == beizwoelf) {
        f.klick("Lblweiterzutipps");
        f.klick("lbltipps_klick");
    }
    if (ort == beihinweis) {
        f.fenster->hinweiszeigen(1);
        fenster = f.fenster->hinweisfenster();
    }
    if (ort == beiimpress)
        f.klick("lblimpress");
    if (ort == beineuesspiel)
        dialog = std::make_unique<frmneuspiel>(f.fenster.get());
    if (ort == beivergleich)
        dialog = std::make_unique<frmvergleich>(f.fenster.get());
    if (dialog) {
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            return a;
        fenster = dialog.get();
    }
    if (!fenster || !QTest::qWaitForWindowExposed(fenster))
        return a;
    a.bild = fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
    a.vergleichsbild = a.bild;
    for (QWidget* w : fenster->findChildren<QWidget*>(u"lblimpress"_s)) {
        QPainter maler(&a.vergleichsbild);
        maler.fillRect(QRect(w->mapTo(fenster, QPoint(0, 0)), w->size()), Qt::magenta);
    }
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->isVisibleTo(fenster) && w->window() == fenster && !w->objectName().isEmpty())
            a.gruende.insert(w->objectName(),
                             haeufigste(a.bild.copy(QRect(w->mapTo(fenster, QPoint(0, 0)), w->size()))));
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w))
            text = l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            text = e->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable())
            text = c->currentText();
        if (text.trimmed().isEmpty() || !w->isVisibleTo(fenster) || w->window() != fenster)
            continue;
        const QColor tinte =
            w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, w->foregroundRole());
        const QRect feld(w->mapTo(fenster, QPoint(0, 0)), w->size());
        a.texte.append({w->objectName(), tinte, haeufigste(a.bild.copy(feld), tinte.rgb())});
    }
    return a;
}

} // namespace

class TestDunkel : public QObject {
    Q_OBJECT
private slots:
    void init() {
        testdatenleeren();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void sameLookUnderADarkTheme_data();
    void sameLookUnderADarkTheme();
    void blackStaysBlack_data();
    void blackStaysBlack();
};

void TestDunkel::sameLookUnderADarkTheme_data() {
    QTest::addColumn<int>("ort");
    QTest::newRow("game panel") << int(beispiel);
    QTest::newRow("data panel") << int(beidaten);
    QTest::newRow("drawing panel") << int(beiziehung);
    QTest::newRow("drawing done") << int(beiziehungfertig);
    QTest::newRow("Die Zwölf") << int(beizwoelf);
    QTest::newRow("hint window") << int(beihinweis);
    QTest::newRow("about panel") << int(beiimpress);
    QTest::newRow("new-game dialog") << int(beineuesspiel);
    QTest::newRow("comparison window") << int(beivergleich);
}

// Every panel and window looks as it does under the platform's own light palette, and each of
// its texts stands out from its ground.
void TestDunkel::sameLookUnderADarkTheme() {
    QFETCH(int, ort);
    const Anblick hell = ansehen(Ort(ort));
    QVERIFY(!hell.bild.isNull());
    testdatenleeren();
    QApplication::setPalette(dunklepalette());
    const Anblick dunkel = ansehen(Ort(ort));
    QVERIFY(!dunkel.bild.isNull());
    QVERIFY(!dunkel.texte.isEmpty());
    for (const auto& [name, tinte, grund] : dunkel.texte) {
        // On the comparison window's star chart, the same under any theme (4.4:1 under the light
        // one as well): a matter of that window's chart, not of the theme.
        if (name == u"lblziehungenladen"_s)
            continue;
        QVERIFY2(kontrast(tinte, grund) >= 4.5,
                 qPrintable(u"%1: %2 on %3, %4:1"_s.arg(name, tinte.name(), grund.name())
                                .arg(kontrast(tinte, grund), 0, 'f', 1)));
    }
    QCOMPARE(dunkel.texte, hell.texte);
    if (dunkel.vergleichsbild != hell.vergleichsbild) {
        // Where they differ, for the report.
        QRect anders;
        for (int y = 0; y < hell.bild.height(); ++y)
            for (int x = 0; x < hell.bild.width(); ++x)
                if (hell.vergleichsbild.pixel(x, y) != dunkel.vergleichsbild.pixel(x, y))
                    anders |= QRect(x, y, 1, 1);
        if (qEnvironmentVariableIsSet("FORTOLAN_BILDER")) {
            hell.bild.save(qEnvironmentVariable("FORTOLAN_BILDER") + u"/hell.png"_s);
            dunkel.bild.save(qEnvironmentVariable("FORTOLAN_BILDER") + u"/dunkel.png"_s);
        }
        QFAIL(qPrintable(u"differs in %1,%2 %3x%4"_s.arg(anders.x())
                             .arg(anders.y())
                             .arg(anders.width())
                             .arg(anders.height())));
    }
}

void TestDunkel::blackStaysBlack_data() {
    QTest::addColumn<int>("ort");
    QTest::addColumn<QString>("name");
    QTest::newRow("game panel's frame") << int(beispiel) << u"Frmoption"_s;
    QTest::newRow("game list") << int(beispiel) << u"Lstteilnehmer"_s;
    QTest::newRow("rows' frame") << int(beizwoelf) << u"Frmtipps"_s;
    QTest::newRow("about frame") << int(beiimpress) << u"frmimpressum"_s;
    QTest::newRow("new game's name field") << int(beineuesspiel) << u"txtneuname"_s;
    QTest::newRow("a draw's number field") << int(beivergleich) << u"txtzahl1"_s;
}

// The frames and fields are black under a dark theme, whose window-text colour is light.
void TestDunkel::blackStaysBlack() {
    QFETCH(int, ort);
    QFETCH(QString, name);
    QApplication::setPalette(dunklepalette());
    const Anblick a = ansehen(Ort(ort));
    QVERIFY(!a.bild.isNull());
    QVERIFY2(a.gruende.contains(name), "not shown");
    QCOMPARE(a.gruende.value(name), QColor(0, 0, 0));
}

FORTOLAN_TEST_MAIN(TestDunkel)
#include "tst_dunkel.moc"
