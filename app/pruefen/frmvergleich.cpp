/*
 * Shows a frameless dialog that checks twelve rows of six numbers against one typed draw, and over
 * a whole set of loaded draws. Rows come in through reihensetzen(), draws from the kept store, a
 * file or a fetch; both meet in bilanzzeigen(), which counts over the chosen period and fills the
 * right-hand side. m_ziehungen, m_zeitraum and m_bilanz are the shared state: the first two feed
 * the count, and the list of wins reads the third, so a count must have run before that list
 * opens. The window starts narrow and grows when the first count is shown. While it is open the
 * main window may be moved aside, and hideEvent() puts it back.
 */
#include "frmvergleich.h"

#include "basis/bilder.h"
#include "basis/dateiwahl.h"
#include "basis/einheiten.h"
#include "basis/klickbild.h"
#include "basis/schrift.h"
#include "basis/stil.h"
#include "basis/uhr.h"
#include "meldung.h"
#include "personal/datum.h"
#include "pruefen/trefferdiagramm.h"
#include "pruefen/vergleichsplatz.h"
#include "pruefen/zahlendiagramm.h"
#include "pruefen/ziehungsablage.h"
#include "pruefen/ziehungsabruf.h"
#include "store/einstellungen.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableWidget>
#include <QWindow>

using namespace Qt::StringLiterals;
using einheiten::cmrect;

namespace {

// The window alone, and with the chart and the table of loaded draws beside it.
constexpr double breiteklein = 10.50;
// The right-hand widgets start at 10.60 and are 11.30 wide, so they end at 21.90 and leave 0.20 to
// the edge.
constexpr double breitegross = 22.10;
// The frame with the twelve results ends at 5.05 + 5.55 = 10.60, just inside this height.
constexpr double hoehe = 10.75;
// With the draws the right side needs the main window's height for the chart and the table.
constexpr double hoehegross = 12.51;

// The caption beside a field is a plain label; a screen reader reads the field's own name.
QLineEdit* feld(QWidget* eltern, const QString& name, const QString& vorlesen, const QRect& ort, int laenge) {
    auto* f = new QLineEdit(eltern);
    f->setObjectName(name);
    f->setStyle(stil::fokusstil());
    f->setAccessibleName(vorlesen);
    f->setGeometry(ort);
    f->setFont(arial(9.75, true));
    f->setMaxLength(laenge);
    f->setAlignment(Qt::AlignCenter);
    // As the name field of the new-game dialog: the text colour on black, under any theme.
    QPalette farben = stil::grundpalette(f);
    farben.setColor(QPalette::Base, Qt::black);
    farben.setColor(QPalette::Text, stil::lila);
    f->setPalette(farben);
    stil::auswahlfarben(f);
    return f;
}

// The periods in the order of the list; the first only when the rows' day is known.
const std::array<pruefung::Zeitraumart, 4> zeitraumarten{
    pruefung::Zeitraumart::seiterstellung, pruefung::Zeitraumart::heutigeklassen, pruefung::Zeitraumart::alle,
    pruefung::Zeitraumart::abdatum};

// A table on the dark ground of the chart, in the program's colours.
QTableWidget* tabelle(QWidget* eltern, const QString& name, const QStringList& kopf, const QRect& ort) {
    // Starts without rows: the two tables with a fixed grid get their 13 rows from the
    // constructor, the list of wins gets as many as there are wins each time it is filled.
    auto* t = new QTableWidget(0, int(kopf.size()), eltern);
    t->setObjectName(name);
    t->setGeometry(ort);
    t->setFont(arial(8));
    t->setHorizontalHeaderLabels(kopf);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setFont(arial(8, true));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Read from the keyboard too: Tab reaches it and leaves it again, the arrows move through it,
    // and the cell or row there is marked as selected text is on black.
    t->setFocusPolicy(Qt::StrongFocus);
    t->setTabKeyNavigation(false);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    stil::fokusrahmen(t);
    t->setStyleSheet(
        u"QTableWidget { background: rgba(0, 0, 0, 210); color: rgb(128, 128, 255); gridline-color: "
        u"rgb(40, 60, 120); border: 1px solid rgb(40, 60, 120); }"
        u"QTableWidget::item:selected { background: rgb(128, 128, 255); color: black; }"
        u"QHeaderView::section { background: rgb(10, 16, 48); color: rgb(128, 128, 255); border: 0px; "
        u"border-right: 1px solid rgb(40, 60, 120); border-bottom: 1px solid rgb(40, 60, 120); padding: 0px; }"_s);
    // At 0.35 a row, the heading and 13 rows take 4.90 and a few pixels, which fits the 5.10 the
    // tables are given in height. A larger row would push the last one out of view, as the fixed
    // tables show no scroll bar.
    const int zeile = einheiten::px(0.35);
    t->horizontalHeader()->setFixedHeight(zeile + 2);
    // The style's own minimum could be larger than the small rows and the computed column widths,
    // and would then override them.
    t->horizontalHeader()->setMinimumSectionSize(1);
    t->verticalHeader()->setMinimumSectionSize(1);
    t->verticalHeader()->setDefaultSectionSize(zeile);
    return t;
}

// Takes the array by value, so the sorting leaves the caller's draw as it was: 41, 3, 17, 8, 29,
// 12 gives "3 8 12 17 29 41".
QString zahlentext(std::array<int, 6> zahlen) {
    std::sort(zahlen.begin(), zahlen.end());
    QStringList teile;
    for (const int z : zahlen)
        teile.append(QString::number(z));
    return teile.join(u' ');
}

// Prize class k stands in column k + 1; bilanzzeigen() relies on this order when it fills the
// cells.
const QStringList tabellenkopf{u"Reihe"_s, u"Bestes Ergebnis"_s, u"Kl. 1"_s, u"Kl. 2"_s,
                               u"Kl. 3"_s, u"Kl. 4"_s,           u"Kl. 5"_s, u"Kl. 6"_s,
                               u"Kl. 7"_s, u"Kl. 8"_s,           u"Kl. 9"_s};

} // namespace

// Builds both halves at the narrow size, with the right one hidden. Kept draws are only read into
// m_ziehungen here; they are counted once reihensetzen() brings the rows.
frmvergleich::frmvergleich(QWidget* hauptfenster)
    : QDialog(hauptfenster, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(u"frmvergleich"_s);
    setWindowTitle(u"Mit Ziehung vergleichen"_s);
    setFixedSize(cmrect(0, 0, breiteklein, hoehe).size());
    // The bare surface of the window is its handle for moving, as there is no title bar; the mouse
    // handlers at the end do the moving.
    setCursor(Qt::SizeAllCursor);

    stil::beschriftung(this, u"lblvergleichtext"_s,
                       u"Tragen Sie die sechs Gewinnzahlen einer Ziehung ein. Superzahl und Endziffer der "
                       u"Losnummer dürfen leer bleiben."_s,
                       cmrect(0.21, 0.21, 10.08, 0.95), arial(9.75, true));
    stil::beschriftung(this, u"lblgewinnzahlen"_s, u"Gewinnzahlen"_s, cmrect(0.21, 1.30, 3.00, 0.45),
                       arial(9.75));
    for (int k = 0; k < 6; ++k)
        txtzahl[std::size_t(k)] = feld(this, u"txtzahl%1"_s.arg(k + 1), u"Gewinnzahl %1"_s.arg(k + 1),
                                       cmrect(0.21 + 1.25 * k, 1.80, 1.00, 0.66), 2);
    stil::beschriftung(this, u"lblsuperzahl"_s, u"Superzahl"_s, cmrect(0.21, 2.80, 1.90, 0.45), arial(9.75));
    txtsuperzahl = feld(this, u"txtsuperzahl"_s, u"Superzahl"_s, cmrect(2.21, 2.70, 1.00, 0.66), 1);
    stil::beschriftung(this, u"lblendziffer"_s, u"Endziffer der Losnummer"_s, cmrect(3.80, 2.80, 4.30, 0.45),
                       arial(9.75));
    txtendziffer =
        feld(this, u"txtendziffer"_s, u"Endziffer der Losnummer"_s, cmrect(8.10, 2.70, 1.00, 0.66), 1);

    lblvergleichhinweis = stil::beschriftung(this, u"lblvergleichhinweis"_s, {},
                                             cmrect(0.21, 3.50, 10.08, 0.85), arial(9.75, true));

    lblvergleichen =
        stil::verweis(this, u"lblvergleichen"_s, u"vergleichen"_s, cmrect(0.21, 4.45, 2.30, 0.45));
    lblziehungenladen =
        stil::verweis(this, u"lblziehungenladen"_s, u"Ziehungen laden …"_s, cmrect(3.20, 4.45, 3.60, 0.45));
    lblvergleichschliessen =
        stil::verweis(this, u"lblvergleichschliessen"_s, u"schließen"_s, cmrect(8.30, 4.45, 2.00, 0.45));

    // The results on black, as the rows on the main window: the star chart would break the lines.
    Frmergebnis = new QFrame(this);
    Frmergebnis->setObjectName(u"Frmergebnis"_s);
    Frmergebnis->setGeometry(cmrect(0.21, 5.05, 10.08, 5.55));
    Frmergebnis->setFrameStyle(QFrame::NoFrame);
    stil::hintergrundfarbe(Frmergebnis, Qt::black);
    // Twelve lines at a step of 0.45 end at 0.10 + 12 * 0.45 = 5.50, just inside the frame's 5.55.
    for (int r = 0; r < 12; ++r) {
        lblergebnis[std::size_t(r)] =
            stil::beschriftung(Frmergebnis, u"lblergebnis%1"_s.arg(r + 1), {},
                               cmrect(0.15, 0.10 + 0.45 * r, 9.80, 0.45), arial(9.75));
        // A line is only as high as one row of text, so a wrapped second line would not be seen.
        lblergebnis[std::size_t(r)]->setWordWrap(false);
        lblergebnis[std::size_t(r)]->setTextFormat(Qt::PlainText);
    }

    lblzeitraum = stil::beschriftung(this, u"lblzeitraum"_s, u"Zeitraum"_s, cmrect(10.60, 0.30, 1.60, 0.45),
                                     arial(9.75));
    comzeitraum = new QComboBox(this);
    comzeitraum->setObjectName(u"comzeitraum"_s);
    comzeitraum->setAccessibleName(u"Zeitraum"_s);
    comzeitraum->setStyle(stil::fokusstil());
    comzeitraum->setGeometry(cmrect(12.25, 0.21, 6.20, 0.62));
    comzeitraum->setFont(arial(8.25));
    stil::textfarbe(comzeitraum, stil::lila);
    stil::auswahlfarben(comzeitraum);
    stil::offeneliste(comzeitraum);
    // The entries must stand in the order of zeitraumarten, because the list's index is used to
    // look up the kind of period. The first text is only a start value; zeitraumlisteeinrichten()
    // replaces it.
    comzeitraum->addItems({u"seit Erstellung der Tipps"_s,
                           pruefung::zeitraumname({pruefung::Zeitraumart::heutigeklassen, {}}),
                           u"alle Ziehungen"_s, u"ab einem Datum"_s});
    txtzeitraumab =
        feld(this, u"txtzeitraumab"_s, u"Zeitraum ab Datum"_s, cmrect(18.60, 0.21, 2.40, 0.62), 10);
    txtzeitraumab->setPlaceholderText(u"TT.MM.JJJJ"_s);

    // The count of draws over the chart's whole width: with a long span and the last digit it
    // needs all of it.
    lblziehungsinfo = stil::beschriftung(this, u"lblziehungsinfo"_s, {}, cmrect(10.60, 1.00, 11.30, 0.45),
                                         arial(9.75, true));
    // Under the results, where the window has room once the draws are there.
    lblhaeufigkeit =
        stil::verweis(this, u"lblhaeufigkeit"_s, u"Häufigkeit der Zahlen"_s, cmrect(0.21, 10.85, 4.50, 0.45));
    // The list of wins belongs to one row's results and lies over the place both views share, so
    // it is hidden before the view changes.
    connect(lblhaeufigkeit, &Klickbild::geklickt, this, [this] {
        m_haeufigkeitzeigen = !m_haeufigkeitzeigen;
        Frmgewinne->hide();
        ansichtzeigen();
    });
    zahlendiagramm = new Zahlendiagramm(this);
    zahlendiagramm->setGeometry(cmrect(10.60, 1.50, 11.30, 4.75));
    QStringList haeufigkeitskopf;
    for (int g = 0; g < 4; ++g)
        haeufigkeitskopf += {u"Zahl"_s, u"Anzahl"_s, u"zuletzt"_s};
    haeufigkeitstabelle =
        tabelle(this, u"haeufigkeitstabelle"_s, haeufigkeitskopf, cmrect(10.60, 7.15, 11.30, 5.10));
    haeufigkeitstabelle->setAccessibleName(u"Häufigkeit der Zahlen"_s);
    // Twelve columns: a little smaller than the other tables, so that each heading shows whole.
    haeufigkeitstabelle->setFont(arial(7));
    haeufigkeitstabelle->horizontalHeader()->setFont(arial(7, true));
    // Four groups of 13 rows give 52 places for the 49 numbers; the last three places of the
    // fourth group stay empty.
    haeufigkeitstabelle->setRowCount(13);
    haeufigkeitstabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    haeufigkeitstabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zahlendiagramm->hide();
    haeufigkeitstabelle->hide();
    lblhaeufigkeit->hide();
    lblziehungsinfo->setWordWrap(false);
    ziehungsdiagramm = new Trefferdiagramm(this);
    // The same rectangle as the number chart, since ansichtzeigen() shows one of the two at a
    // time.
    ziehungsdiagramm->setGeometry(cmrect(10.60, 1.50, 11.30, 4.75));

    lbltabellenkopf =
        stil::beschriftung(this, u"lbltabellenkopf"_s, {}, cmrect(10.60, 6.35, 11.30, 0.75), arial(8, true));
    lbltabellenkopf->setTextFormat(Qt::PlainText);
    ziehungstabelle = tabelle(this, u"ziehungstabelle"_s, tabellenkopf, cmrect(10.60, 7.15, 11.30, 5.10));
    // Twelve rows of numbers and, at index 12, the totals.
    ziehungstabelle->setRowCount(13);
    ziehungstabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ziehungstabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ziehungstabelle->setAccessibleName(u"Ergebnisse der Reihen"_s);
    ziehungstabelle->setAccessibleDescription(
        u"Die Eingabetaste zeigt jede Ziehung, die der gewählten Reihe einen Gewinn brachte."_s);
    ziehungstabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A row of the table opens the list of its wins: a click, or Enter or Space on it.
    ziehungstabelle->viewport()->setCursor(Qt::PointingHandCursor);
    // Row 12 holds the totals and belongs to no single row, so it has no list to open.
    connect(ziehungstabelle, &QTableWidget::cellClicked, this, [this](int zeile, int) {
        if (zeile < 12)
            gewinnezeigen(zeile, true);
    });
    // The filter sees Enter and Space before the table handles them itself.
    ziehungstabelle->installEventFilter(this);

    // Over the table, on the same dark ground: the wins of one row, the latest first.
    Frmgewinne = new QFrame(this);
    Frmgewinne->setObjectName(u"Frmgewinne"_s);
    // Reaches from 6.35 to 12.25 and so covers the heading as well as the table beneath it, which
    // ends at 7.15 + 5.10 = 12.25.
    Frmgewinne->setGeometry(cmrect(10.60, 6.35, 11.30, 5.90));
    Frmgewinne->setFrameStyle(QFrame::NoFrame);
    stil::hintergrundfarbe(Frmgewinne, Qt::black);
    lblgewinnekopf = stil::beschriftung(Frmgewinne, u"lblgewinnekopf"_s, {}, cmrect(0.10, 0.05, 9.00, 0.70),
                                        arial(8, true));
    lblgewinnekopf->setTextFormat(Qt::PlainText);
    Klickbild* gewinnezu =
        stil::verweis(Frmgewinne, u"lblgewinneschliessen"_s, u"zurück"_s, cmrect(9.40, 0.05, 1.80, 0.45));
    gewinnezu->setAlignment(Qt::AlignRight | Qt::AlignTop);
    connect(gewinnezu, &Klickbild::geklickt, this, &frmvergleich::gewinneschliessen);
    gewinnetabelle =
        tabelle(Frmgewinne, u"gewinnetabelle"_s,
                {u"Datum"_s, u"Gewinnzahlen"_s, u"Superzahl"_s, u"Ergebnis"_s}, cmrect(0, 0.80, 11.30, 5.10));
    gewinnetabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The three fixed columns take 5.90 of the 11.30; the stretched last one gets the rest for the
    // result text.
    gewinnetabelle->setColumnWidth(0, einheiten::px(1.70));
    gewinnetabelle->setColumnWidth(1, einheiten::px(2.70));
    gewinnetabelle->setColumnWidth(2, einheiten::px(1.50));
    gewinnetabelle->horizontalHeader()->setStretchLastSection(true);
    gewinnetabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // These would otherwise appear with the window before there is anything to show.
    // bilanzzeigen() brings most of them back, but the date field waits for the entry "ab einem
    // Datum" and the list of wins for a chosen row.
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblziehungsinfo, ziehungsdiagramm, ziehungstabelle, lbltabellenkopf,
                                         lblzeitraum, comzeitraum, txtzeitraumab, Frmgewinne})
        w->hide();

    // activated comes only from the user's choice, not from setCurrentIndex(), so setting the list
    // from code starts no count.
    connect(comzeitraum, &QComboBox::activated, this, [this] {
        const bool ab =
            zeitraumarten[std::size_t(comzeitraum->currentIndex())] == pruefung::Zeitraumart::abdatum;
        txtzeitraumab->setVisible(ab);
        // With no day typed yet, the count so far stays on show and the old period stays in force
        // until Enter is pressed in the date field.
        if (ab && txtzeitraumab->text().trimmed().isEmpty()) {
            txtzeitraumab->setFocus();
            return;
        }
        if (zeitraumuebernehmen())
            bilanzzeigen();
    });
    connect(txtzeitraumab, &QLineEdit::returnPressed, this, [this] {
        if (zeitraumuebernehmen())
            bilanzzeigen();
    });
    for (QLineEdit* f : txtzahl)
        connect(f, &QLineEdit::returnPressed, this, &frmvergleich::vergleichen);
    connect(txtsuperzahl, &QLineEdit::returnPressed, this, &frmvergleich::vergleichen);
    connect(txtendziffer, &QLineEdit::returnPressed, this, &frmvergleich::vergleichen);
    // The prize classes over the loaded draws follow the ticket's last digit as it is typed.
    connect(txtendziffer, &QLineEdit::textChanged, this, [this] {
        // Without draws a count would only widen the window around empty tables.
        if (!m_ziehungen.isEmpty())
            bilanzzeigen();
    });
    connect(lblvergleichen, &Klickbild::geklickt, this, &frmvergleich::vergleichen);
    connect(lblziehungenladen, &Klickbild::geklickt, this, &frmvergleich::ladenangebot);
    m_ladenmenue = new QMenu(this);
    m_ladenmenue->setObjectName(u"ziehungenmenue"_s);
    m_ladenmenue->setFont(arial(9.75, true));
    // In the colours of the period's open list, not white over the dark window.
    m_ladenmenue->setStyleSheet(
        u"QMenu { background: rgb(10, 16, 48); color: rgb(128, 128, 255); border: 1px solid rgb(128, 128, "
        u"255); } QMenu::item { padding: 3px 14px; } QMenu::item:selected { background: rgb(128, 128, 255); "
        u"color: black; }"_s);
    m_ladenmenue->addAction(u"aus einer Datei …"_s, this, &frmvergleich::ziehungenladen)
        ->setObjectName(u"ausdatei"_s);
    m_ladenmenue->addAction(u"aus dem Internet aktualisieren"_s, this, &frmvergleich::ziehungenholen)
        ->setObjectName(u"ausdeminternet"_s);
    m_abruf = new Ziehungsabruf(this);
    // The total may be unknown, and then only the received amount is told. Both are whole kB
    // rounded down: 51200 of 204800 bytes reads "50 von 200 kB".
    connect(m_abruf, &Ziehungsabruf::fortschritt, this, [this](qint64 empfangen, qint64 gesamt) {
        lblvergleichhinweis->setText(
            gesamt > 0
                ? u"Die Ziehungen werden geholt … %1 von %2 kB"_s.arg(empfangen / 1024).arg(gesamt / 1024)
                : u"Die Ziehungen werden geholt … %1 kB"_s.arg(empfangen / 1024));
    });
    connect(m_abruf, &Ziehungsabruf::fertig, this, &frmvergleich::geholt);
    // The draws kept from the last fetch or file are there at once; kept draws that cannot be
    // read are told when the window first opens.
    if (const auto aufbewahrt = ziehungsablage::lesen(); aufbewahrt && aufbewahrt->fehler.isEmpty())
        m_ziehungen = aufbewahrt->ziehungen;
    else if (aufbewahrt)
        m_ablagefehler = aufbewahrt->fehler;
    // reject() hides the window, which runs hideEvent() and with it the return of the main window.
    connect(lblvergleichschliessen, &Klickbild::geklickt, this, &QDialog::reject);
}

// Takes over the rows of a game and redoes only what the change calls for. Another game or another
// creation day resets the period; other rows also clear the results of the last comparison. The
// caller may pass the same game again without losing what is shown.
void frmvergleich::reihensetzen(const QString& spiel, const ziehung::Tippreihen& reihen, QDate erstellt,
                                std::optional<int> endziffer) {
    // Must be worked out before m_erstellt and m_spiel are overwritten below, or no change would
    // ever be seen.
    const bool neuesspiel = !m_reihengesetzt || spiel != m_spiel || erstellt != m_erstellt;
    // The game's own last digit, unless one is typed for this game already.
    if (!m_reihengesetzt || spiel != m_spiel || txtendziffer->text().trimmed().isEmpty())
        txtendziffer->setText(endziffer ? QString::number(*endziffer) : QString());
    m_erstellt = erstellt;
    zeitraumlisteeinrichten(neuesspiel);
    // The rows are the same, so the results of the last comparison still hold and are not cleared.
    // Here neuesspiel can only mean another creation day, which changes the period and so needs a
    // new count.
    if (m_reihengesetzt && spiel == m_spiel && reihen == m_reihen) {
        if (neuesspiel && !m_ziehungen.isEmpty())
            bilanzzeigen();
        return;
    }
    m_reihengesetzt = true;
    m_spiel = spiel;
    m_reihen = reihen;
    // A text that gives no row leaves the entry empty; such a row is shown as "keine Reihe" and is
    // not compared.
    for (std::size_t r = 0; r < reihen.size(); ++r)
        m_zahlen[r] = ziehung::tipptextreihe(reihen[r]);
    // Comes after m_zahlen is filled, because it writes those numbers into the result lines.
    ergebnisseleeren();
    if (!m_ziehungen.isEmpty())
        bilanzzeigen();
}

// Fits the period list to the creation day of the rows. For the same game and day the user's
// chosen period stays; otherwise it falls back to the default. It does not count anew itself:
// reihensetzen() does that afterwards.
void frmvergleich::zeitraumlisteeinrichten(bool neuesspiel) {
    // Since the rows were made is the honest count; without that day, since today's classes.
    auto* eintraege = qobject_cast<QStandardItemModel*>(comzeitraum->model());
    // Without a creation day the first entry stays in the list but cannot be chosen, so that the
    // indexes still match zeitraumarten.
    if (eintraege)
        eintraege->item(0)->setEnabled(m_erstellt.isValid());
    comzeitraum->setItemText(
        0, m_erstellt.isValid() ? pruefung::zeitraumname({pruefung::Zeitraumart::seiterstellung, m_erstellt})
                                : u"seit Erstellung der Tipps (nicht bekannt)"_s);
    if (neuesspiel || (m_zeitraum.art == pruefung::Zeitraumart::seiterstellung && !m_erstellt.isValid())) {
        m_zeitraum = m_erstellt.isValid()
                         ? pruefung::Zeitraum{pruefung::Zeitraumart::seiterstellung, m_erstellt}
                         : pruefung::Zeitraum{pruefung::Zeitraumart::heutigeklassen, {}};
        // 0 and 1 are the places of seiterstellung and heutigeklassen in zeitraumarten; the index
        // and m_zeitraum must be changed together.
        comzeitraum->setCurrentIndex(m_erstellt.isValid() ? 0 : 1);
        txtzeitraumab->hide();
    }
    if (m_zeitraum.art == pruefung::Zeitraumart::seiterstellung)
        m_zeitraum.ab = m_erstellt;
}

// Turns the choice in the list into m_zeitraum. If the typed day cannot be read it returns false
// with m_zeitraum untouched, so callers count again only on true and the tables keep matching the
// period they were made for.
bool frmvergleich::zeitraumuebernehmen() {
    // currentIndex() is -1 when nothing is chosen; that is taken as the first entry instead of
    // reaching outside the array.
    const pruefung::Zeitraumart art = zeitraumarten[std::size_t(std::max(0, comzeitraum->currentIndex()))];
    pruefung::Zeitraum neu{art, {}};
    if (art == pruefung::Zeitraumart::seiterstellung)
        neu.ab = m_erstellt;
    if (art == pruefung::Zeitraumart::abdatum) {
        const QString text = txtzeitraumab->text().trimmed();
        const std::optional<QDate> tag = datum::lesen(text, Uhr::instanz().heute());
        if (!tag) {
            lblvergleichhinweis->setText(
                text.isEmpty() ? u"Bitte geben Sie den Tag ein, ab dem gezählt wird (etwa 01.01.2020)."_s
                               : u"„%1“ ist kein Datum (etwa 01.01.2020)."_s.arg(text.left(20)));
            txtzeitraumab->setFocus();
            txtzeitraumab->selectAll();
            return false;
        }
        neu.ab = *tag;
        // Written back in the one short form, so the field shows the day as it was understood.
        txtzeitraumab->setText(datum::kurzform(*tag));
    }
    m_zeitraum = neu;
    lblvergleichhinweis->clear();
    return true;
}

// Puts the bare numbers of each row where the results stood, so that no result of an earlier draw
// stands beside new rows.
void frmvergleich::ergebnisseleeren() {
    lblvergleichhinweis->clear();
    for (std::size_t r = 0; r < m_reihen.size(); ++r) {
        // chopped(1) drops the last character, so the list has to end in a separator; without one
        // the last digit of the sixth number would be lost.
        const QString text = m_zahlen[r] ? ziehung::kommaliste(*m_zahlen[r]).chopped(1) : u"keine Reihe"_s;
        lblergebnis[r]->setText(u"Reihe %1: %2"_s.arg(r + 1).arg(text));
    }
}

// Shows what is wrong and selects the field at fault, so typing replaces its content. feld is the
// index 0 to 5 of a number field or one of the two constants; the clamp keeps any other value
// inside txtzahl.
void frmvergleich::fehlerzeigen(int feld, const QString& text) {
    lblvergleichhinweis->setText(text);
    QLineEdit* ziel = feld == pruefung::feldsuperzahl   ? txtsuperzahl
                      : feld == pruefung::feldendziffer ? txtendziffer
                                                        : txtzahl[std::size_t(std::clamp(feld, 0, 5))];
    ziel->setFocus();
    ziel->selectAll();
}

// Compares the rows with the one draw typed on the left. It does not touch the loaded draws or
// their count.
void frmvergleich::vergleichen() {
    QStringList zahlen;
    for (const QLineEdit* f : txtzahl)
        zahlen.append(f->text());
    const pruefung::Eingabe e = pruefung::eingabelesen(zahlen, txtsuperzahl->text(), txtendziffer->text());
    // On a faulty entry the results of the last good comparison stay in their lines, and no signal
    // is sent.
    if (!e.ziehung) {
        fehlerzeigen(e.feld, e.fehler);
        return;
    }
    lblvergleichhinweis->setText(pruefung::superzahltext(e.ziehung->superzahl(), e.endziffer));
    for (std::size_t r = 0; r < m_zahlen.size(); ++r) {
        QString text = u"keine Reihe"_s;
        if (m_zahlen[r])
            text = pruefung::ergebnistext(pruefung::vergleichen(*m_zahlen[r], *e.ziehung, e.endziffer));
        lblergebnis[r]->setText(u"Reihe %1: %2"_s.arg(r + 1).arg(text));
    }
    // Sent only after all lines are written, with the draw as it was read and not as it was typed.
    emit verglichen(*e.ziehung, e.endziffer);
}

// One link with two tasks: while a fetch runs its text is "Holen abbrechen" and a click stops it,
// otherwise it opens the menu.
void frmvergleich::ladenangebot() {
    if (m_abruf->laeuft()) {
        m_abruf->abbrechen();
        return;
    }
    // popup() returns at once; the chosen action then calls ziehungenladen() or ziehungenholen().
    m_ladenmenue->popup(lblziehungenladen->mapToGlobal(QPoint(0, lblziehungenladen->height())));
}

// Starts the fetch and returns; the outcome arrives in geholt(). The source is read from the
// settings at each call, so a changed setting counts from the next fetch on.
void frmvergleich::ziehungenholen() {
    if (m_abruf->laeuft())
        return;
    einstellungen::Speicher speicher;
    const ziehungsablage::Quelle quelle = ziehungsablage::quelle(speicher);
    if (!quelle.fehler.isEmpty()) {
        Meldung::zeige(this, {quelle.fehler, Meldung::Knoepfe::ok, Meldung::Symbol::fehler,
                              u"Ziehungen nicht geholt"_s});
        return;
    }
    // Both texts are set before the start, because geholt() resets the link; set afterwards, they
    // could overwrite the message of a fetch that ends at once.
    lblziehungenladen->setText(u"Holen abbrechen"_s);
    lblvergleichhinweis->setText(u"Die Ziehungen werden geholt …"_s);
    m_abruf->starten(quelle.url, quelle.zeitlimit);
}

// The end of every fetch, whether cancelled, failed or complete. m_ziehungen is replaced only in
// the last case, so the draws in use survive the other two.
void frmvergleich::geholt(const QByteArray& inhalt, const QString& fehler, bool abgebrochen) {
    // Comes first because each way out of this method must leave the link ready for the next load.
    lblziehungenladen->setText(u"Ziehungen laden …"_s);
    if (abgebrochen) {
        lblvergleichhinweis->setText(u"Das Holen wurde abgebrochen; die Ziehungen bleiben, wie sie waren."_s);
        return;
    }
    pruefung::Ziehungsdaten d;
    // Content that arrived can still be refused: it is checked together with the kept draws, and a
    // refusal takes the same way as a failed transfer.
    if (fehler.isEmpty())
        d = ziehungsablage::abrufpruefen(inhalt, ziehungsablage::lesen());
    else
        d.fehler = fehler;
    if (!d.fehler.isEmpty()) {
        lblvergleichhinweis->clear();
        Meldung::zeige(this, {d.fehler + u"\rDie aufbewahrten Ziehungen bleiben, wie sie waren."_s,
                              Meldung::Knoepfe::ok, Meldung::Symbol::fehler, u"Ziehungen nicht geholt"_s});
        return;
    }
    m_ziehungen = d.ziehungen;
    // The draws no longer come from a file, so the next file dialog starts in the documents folder
    // and not beside the old file.
    m_ziehungsdatei.clear();
    emit ziehungengeaendert(m_ziehungen);
    const QString eingetragen = neuesteeintragen();
    lblvergleichhinweis->setText(u"Geholt: "_s + ziehungsablage::umfang(m_ziehungen) + u'.' +
                                 (eingetragen.isEmpty() ? QString() : u' ' + eingetragen));
    bilanzzeigen();
    // Last, so that a message about failed writing appears over a window that already shows the
    // new draws.
    aufbewahren();
}

// schreiben() hands back a reason only on failure. The draws then stay in use in this window; only
// keeping them for the next start has failed.
void frmvergleich::aufbewahren() {
    if (const auto grund = ziehungsablage::schreiben(m_ziehungen))
        Meldung::zeige(
            this, {*grund, Meldung::Knoepfe::ok, Meldung::Symbol::warnung, u"Ziehungen nicht aufbewahrt"_s});
}

// Reads a file of draws, takes them into use, decides whether they replace the kept ones, and at
// the end reports entries that were skipped or repeated. Cancelling the dialog or an unreadable
// file changes nothing.
void frmvergleich::ziehungenladen() {
    QString ordner = m_ziehungsdatei.isEmpty()
                         ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                         : QFileInfo(m_ziehungsdatei).absolutePath();
    // The remembered folder may have gone since, or the documents folder may not exist; the home
    // folder is then the start.
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir())
        ordner = QDir::homePath();
    const QString pfad = Dateiwahl::dateioeffnen(
        this, {u"Ziehungen laden"_s, ordner, u"Ziehungen (*.json *.csv *.txt);;Alle Dateien (*)"_s});
    if (pfad.isEmpty())
        return;
    const pruefung::Ziehungsdaten daten = pruefung::ziehungsdateilesen(pfad);
    if (!daten.fehler.isEmpty()) {
        // The draws loaded before stay as they were.
        QString text = daten.fehler;
        if (daten.problemzahl > 0)
            text += u"\r"_s + pruefung::problemtext(daten, 10);
        Meldung::zeige(this,
                       {text, Meldung::Knoepfe::ok, Meldung::Symbol::fehler, u"Ziehungen nicht lesbar"_s});
        return;
    }
    // From here the file's draws are in use, even if the user later declines to keep them.
    m_ziehungen = daten.ziehungen;
    m_ziehungsdatei = pfad;
    emit ziehungengeaendert(m_ziehungen);
    if (const QString eingetragen = neuesteeintragen(); !eingetragen.isEmpty())
        lblvergleichhinweis->setText(eingetragen);
    bilanzzeigen();
    // Kept for the next start, but a longer history only with the user's word.
    const auto aufbewahrt = ziehungsablage::lesen();
    // The tests run from left to right, and the question is reached only when a readable store
    // holds more draws. With 5000 kept and 300 in the file it asks; with 5000 in each, with
    // nothing kept or with a store that cannot be read, it writes without asking.
    if (!aufbewahrt || !aufbewahrt->fehler.isEmpty() || aufbewahrt->ziehungen.size() <= m_ziehungen.size() ||
        Meldung::zeige(this,
                       {u"Die Datei hat %1 Ziehungen, aufbewahrt sind %2. Sollen die Ziehungen der Datei "
                        u"die aufbewahrten ersetzen?"_s.arg(m_ziehungen.size())
                            .arg(aufbewahrt->ziehungen.size()),
                        Meldung::Knoepfe::janein, Meldung::Symbol::frage, u"Ziehungen aufbewahren"_s}) ==
            Meldung::Antwort::ja)
        aufbewahren();
    // A file with some bad entries is loaded all the same, so they are told here after the fact.
    if (daten.problemzahl > 0 || daten.wiederholungszahl > 0) {
        const bool json = daten.art == pruefung::Dateiart::json;
        QString text = u"Aus „%1“ wurden %2 Ziehungen gelesen."_s.arg(QDir::toNativeSeparators(pfad))
                           .arg(daten.ziehungen.size());
        if (daten.problemzahl > 0)
            text += (json ? u" Diese Einträge ließen sich nicht lesen und wurden übersprungen:\r"_s
                          : u" Diese Zeilen ließen sich nicht lesen und wurden übersprungen:\r"_s) +
                    pruefung::problemtext(daten, 10);
        // After a list of skipped entries this begins on a new line, else it follows the first
        // sentence.
        if (daten.wiederholungszahl > 0)
            text += (daten.problemzahl > 0 ? u"\r"_s : u" "_s) +
                    (json ? u"Diese Einträge wiederholen eine Ziehung:\r"_s
                          : u"Diese Zeilen wiederholen eine Ziehung:\r"_s) +
                    pruefung::wiederholungstext(daten, 5);
        Meldung::zeige(this, {text, Meldung::Knoepfe::ok, Meldung::Symbol::warnung, u"Ziehungen geladen"_s});
    }
}

// Counts the rows and the numbers over the chosen period and refreshes the whole right-hand side.
// It has to run after any change to the draws, the rows, the period or the last digit, since
// nothing else updates m_bilanz and the two headings.
void frmvergleich::bilanzzeigen() {
    // A last digit that is no digit counts as none; the field says so when "vergleichen" is clicked.
    const std::optional<int> endziffer = pruefung::zifferlesen(txtendziffer->text()).wert;
    const QList<pruefung::Ziehung> auswahl = pruefung::imzeitraum(m_ziehungen, m_zeitraum);
    // Kept as a member because gewinnezeigen() takes the wins of a row from it later, without
    // counting again.
    m_bilanz = pruefung::bilanz(m_zahlen, auswahl, endziffer);
    const auto& bilanz = m_bilanz;

    QString info = pruefung::ziehungsumfang(auswahl);
    info += endziffer ? u", Endziffer %1"_s.arg(*endziffer) : u", ohne Endziffer"_s;
    lblziehungsinfo->setText(info);
    QString kopf = pruefung::zeitraumkopf(m_zeitraum, auswahl);
    // These texts open a heading here and so get a capital letter; in the list of wins the name of
    // the period stands after a comma and keeps its own. Index 0 needs a text that is not empty.
    kopf[0] = kopf[0].toUpper();
    m_kopfreihen = kopf + u". Ein Klick auf eine Reihe zeigt jede Ziehung, die ihr einen Gewinn brachte."_s;
    QString name = pruefung::zeitraumname(m_zeitraum);
    name[0] = name[0].toUpper();
    m_kopfzahlen = name + u": wie oft jede Zahl gezogen wurde und wann zuletzt."_s;
    ziehungsdiagramm->setzen(bilanz, auswahl.size());

    // Index 0 stays unused, so that the prize classes 1 to 9 are their own index.
    std::array<int, 10> summe{};
    const auto zelle = [this](int zeile, int spalte, const QString& text) {
        auto* eintrag = new QTableWidgetItem(text);
        eintrag->setTextAlignment(spalte == 1 ? (Qt::AlignLeft | Qt::AlignVCenter)
                                              : Qt::Alignment(Qt::AlignCenter));
        // The table owns its entries and deletes the old one when a new one takes its cell, so
        // repeated counts pile up nothing.
        ziehungstabelle->setItem(zeile, spalte, eintrag);
    };
    for (int r = 0; r < 12; ++r) {
        const pruefung::Reihenbilanz& b = bilanz[std::size_t(r)];
        zelle(r, 0, QString::number(r + 1));
        // Over no draw there is no result, not "0 Treffer".
        zelle(r, 1, auswahl.isEmpty() ? u"–"_s : pruefung::bestestext(b));
        for (int k = 1; k <= 9; ++k) {
            // A dash tells a row that was not counted from one that was counted and won nothing in
            // this class, which shows 0.
            zelle(r, k + 1, b.gewertet ? QString::number(b.nachklasse[std::size_t(k)]) : u"–"_s);
            summe[std::size_t(k)] += b.nachklasse[std::size_t(k)];
        }
    }
    zelle(12, 0, u"Alle"_s);
    zelle(12, 1, {});
    for (int k = 1; k <= 9; ++k)
        zelle(12, k + 1, QString::number(summe[std::size_t(k)]));
    // Measures the entries, so it must come after all cells are filled.
    spaltenbreiten();
    // An open list of wins follows the period and the last digit.
    if (Frmgewinne->isVisible())
        gewinnezeigen(Frmgewinne->property("zeile").toInt());

    // True only for the first count: from then on the window has the large size and keeps it. A
    // window not yet shown needs no placing here, as oeffnen() does that before it opens.
    if (width() < cmrect(0, 0, breitegross, hoehegross).width()) {
        setFixedSize(cmrect(0, 0, breitegross, hoehegross).size());
        if (isVisible())
            platzieren();
    }
    // How often each number was drawn, over the same period.
    const auto h = pruefung::haeufigkeit(auswahl);
    zahlendiagramm->setzen(h);
    for (int z = 1; z <= 49; ++z) {
        // The numbers run down a group and then on to the next: 27 gives row 26 % 13 = 0 and group
        // 26 / 13 = 2, so columns 6 to 8; 49 gives row 9 and columns 9 to 11.
        const int zeile = (z - 1) % 13;
        const int gruppe = (z - 1) / 13;
        const QStringList texte{
            QString::number(z), QString::number(h[std::size_t(z)].anzahl),
            h[std::size_t(z)].zuletzt.isValid() ? h[std::size_t(z)].zuletzt.toString(u"dd.MM.yy"_s) : u"–"_s};
        for (int s = 0; s < 3; ++s) {
            auto* eintrag = new QTableWidgetItem(texte[s]);
            eintrag->setTextAlignment(Qt::AlignCenter);
            // The whole day for a screen reader and the pointer.
            if (s == 2 && h[std::size_t(z)].zuletzt.isValid())
                eintrag->setToolTip(datum::kurzform(h[std::size_t(z)].zuletzt));
            haeufigkeitstabelle->setItem(zeile, 3 * gruppe + s, eintrag);
        }
    }
    haeufigkeitsbreiten();
    // The date field is left out because its visibility hangs on the chosen period; the charts and
    // tables follow in ansichtzeigen().
    for (QWidget* w : std::initializer_list<QWidget*>{lblziehungsinfo, lbltabellenkopf, lblzeitraum,
                                                      comzeitraum, lblhaeufigkeit})
        w->show();
    ansichtzeigen();
}

// Switches between the two views by visibility alone; both were filled by the last bilanzzeigen(),
// so changing over needs no count.
void frmvergleich::ansichtzeigen() {
    // The link names the view a click leads to, not the one on show.
    lblhaeufigkeit->setText(m_haeufigkeitzeigen ? u"Treffer je Reihe"_s : u"Häufigkeit der Zahlen"_s);
    ziehungsdiagramm->setVisible(!m_haeufigkeitzeigen);
    ziehungstabelle->setVisible(!m_haeufigkeitzeigen);
    zahlendiagramm->setVisible(m_haeufigkeitzeigen);
    lbltabellenkopf->setText(m_haeufigkeitzeigen ? m_kopfzahlen : m_kopfreihen);
    haeufigkeitstabelle->setVisible(m_haeufigkeitzeigen);
}

// Lists the wins of one row from m_bilanz. zeile counts from 0 and must be one of the twelve rows,
// not the line of totals.
void frmvergleich::gewinnezeigen(int zeile, bool fokus) {
    const pruefung::Reihenbilanz& b = m_bilanz[std::size_t(zeile)];
    // Remembered on the frame: bilanzzeigen() refills an open list for this row, and
    // gewinneschliessen() goes back to it in the table.
    Frmgewinne->setProperty("zeile", zeile);
    const QString reihe = m_zahlen[std::size_t(zeile)]
                              ? ziehung::kommaliste(*m_zahlen[std::size_t(zeile)]).chopped(1)
                              : u"keine Reihe"_s;
    const QString anzahl = b.gewinne.isEmpty()     ? u"kein Gewinn"_s
                           : b.gewinne.size() == 1 ? u"1 Gewinn"_s
                                                   : u"%1 Gewinne"_s.arg(b.gewinne.size());
    // The last three texts are put in by one call, so a percent sign inside one of them is not
    // taken for a place to fill.
    lblgewinnekopf->setText(
        u"Reihe %1 (%2): %3, %4"_s.arg(zeile + 1).arg(reihe, anzahl, pruefung::zeitraumname(m_zeitraum)));
    // A screen reader names the list by its heading when the keyboard comes into it.
    gewinnetabelle->setAccessibleName(lblgewinnekopf->text());
    gewinnetabelle->clearContents();
    // The rows must exist before setItem() can put entries into them.
    gewinnetabelle->setRowCount(int(b.gewinne.size()));
    for (qsizetype i = 0; i < b.gewinne.size(); ++i) {
        const pruefung::Gewinn& g = b.gewinne[i];
        // The class as the table's columns name it: the whole word would be cut short.
        const QString ergebnis = u"%1 Treffer%2, Kl. %3"_s.arg(g.treffer)
                                     .arg(g.superzahlzaehlt ? u" + Superzahl"_s : QString())
                                     .arg(g.klasse);
        const QStringList texte{datum::kurzform(g.datum), zahlentext(g.zahlen),
                                g.superzahl ? QString::number(*g.superzahl) : u"–"_s, ergebnis};
        for (int s = 0; s < int(texte.size()); ++s) {
            auto* eintrag = new QTableWidgetItem(texte[s]);
            eintrag->setTextAlignment(s == 3 ? (Qt::AlignLeft | Qt::AlignVCenter)
                                             : Qt::Alignment(Qt::AlignCenter));
            gewinnetabelle->setItem(int(i), s, eintrag);
        }
    }
    Frmgewinne->show();
    Frmgewinne->raise();
    // The click and the key on the table ask for the focus. The refresh from bilanzzeigen() does
    // not ask for it, since it also runs while the last digit is typed and would pull the cursor
    // out of that field.
    if (fokus) {
        if (gewinnetabelle->rowCount() > 0)
            gewinnetabelle->setCurrentCell(0, 0);
        // An empty list takes the focus too, because Escape closes the list only while the focus
        // is inside it.
        gewinnetabelle->setFocus(Qt::OtherFocusReason);
    }
}

void frmvergleich::gewinneschliessen() {
    // Has to be asked before hide(), since hiding the frame takes the focus away from whatever is
    // in it.
    const bool darin = Frmgewinne->isAncestorOf(QApplication::focusWidget());
    Frmgewinne->hide();
    // If the user was working elsewhere in the window, the focus stays there.
    if (!darin || !ziehungstabelle->isVisible())
        return;
    // Back to the row whose list was open, so that the arrow keys go on from there.
    ziehungstabelle->setCurrentCell(Frmgewinne->property("zeile").toInt(), 0);
    ziehungstabelle->setFocus(Qt::OtherFocusReason);
}

// Escape closes in two steps: with the focus in the list of wins it closes only the list,
// otherwise QDialog closes the whole window.
void frmvergleich::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape && Frmgewinne->isVisible() &&
        Frmgewinne->isAncestorOf(QApplication::focusWidget())) {
        gewinneschliessen();
        ereignis->accept();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

// Opens the list of wins from the keyboard. Keys that do not open it, and events of other objects,
// go on as usual.
bool frmvergleich::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == ziehungstabelle && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const int zeile = ziehungstabelle->currentRow();
        const bool oeffnet =
            taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter || taste->key() == Qt::Key_Space;
        // Enter on the number pad carries the keypad modifier, which is masked out here; with
        // Ctrl, Shift or Alt held the key does not open the list. The current row is -1 when none
        // is chosen, and 12 is the line of totals.
        if (oeffnet && (taste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && zeile >= 0 &&
            zeile < 12) {
            gewinnezeigen(zeile, true);
            // The key is used up, so neither the table nor the dialog reacts to it as well.
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void frmvergleich::haeufigkeitsbreiten() {
    // The four groups alike: each kind of column as wide as its widest heading or entry, and
    // what the table has left over to the days, so no empty heading shows beside the last.
    QTableWidget* t = haeufigkeitstabelle;
    // Fonts and style sheet must be applied before measuring, also when the window has not been
    // shown yet.
    t->ensurePolished();
    // The grid line takes one pixel of each column, which the size hint of an entry does not
    // include.
    const int gitter = t->showGrid() ? 1 : 0;
    std::array<int, 3> breite{};
    for (int k = 0; k < t->columnCount(); ++k) {
        int b = t->horizontalHeader()->sectionSizeHint(k);
        for (int z = 0; z < t->rowCount(); ++z)
            b = std::max(b, t->sizeHintForIndex(t->model()->index(z, k)).width() + gitter);
        // k % 3 gives the kind of column, so the columns 1, 4, 7 and 10 share the width of the
        // widest count.
        breite[std::size_t(k % 3)] = std::max(breite[std::size_t(k % 3)], b);
    }
    const int gruppen = t->columnCount() / 3;
    const int frei = t->contentsRect().width() - gruppen * (breite[0] + breite[1] + breite[2]);
    for (int g = 0; g < gruppen; ++g) {
        // With 430 pixels of room and groups of 100, 30 are left: each group gets 7 and the last
        // one the remaining 2 as well, so the table is filled to its edge. If room is lacking
        // nothing is added and the scroll bar is allowed below.
        const int dazu = frei > 0 ? frei / gruppen + (g == gruppen - 1 ? frei % gruppen : 0) : 0;
        t->setColumnWidth(3 * g, breite[0]);
        t->setColumnWidth(3 * g + 1, breite[1]);
        t->setColumnWidth(3 * g + 2, breite[2] + dazu);
    }
    // Only counts beyond any real file of draws need more room than the table has.
    t->setHorizontalScrollBarPolicy(frei < 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// Works in three steps: measure and add up, take from the result column if the sum is too wide,
// then hand any rest to the last column.
void frmvergleich::spaltenbreiten() {
    // Every figure shows whole, also the counts of many draws, which the view would cut short
    // ("2…"): each column at least as wide as its widest entry, the best result giving up what
    // its entries leave over when the counts need it, and the last column taking what is left,
    // so no empty header shows beside it.
    const std::array<double, 3> entwurf{0.95, 3.30, 0.75};
    ziehungstabelle->ensurePolished();
    const int gitter = ziehungstabelle->showGrid() ? 1 : 0;
    const int spalten = ziehungstabelle->columnCount();
    QList<int> inhalt(spalten);
    QList<int> breite(spalten);
    int summe = 0;
    for (int k = 0; k < spalten; ++k) {
        inhalt[k] = ziehungstabelle->horizontalHeader()->sectionSizeHint(k);
        for (int z = 0; z < ziehungstabelle->rowCount(); ++z)
            inhalt[k] = std::max(
                inhalt[k],
                ziehungstabelle->sizeHintForIndex(ziehungstabelle->model()->index(z, k)).width() + gitter);
        // The third design width holds for all nine class columns. The design adds up to 0.95 +
        // 3.30 + 9 * 0.75 = 11.00 of the table's 11.30, so with short entries there is room to
        // spare.
        breite[k] = std::max(inhalt[k], einheiten::px(entwurf[std::size_t(std::min(k, 2))]));
        summe += breite[k];
    }
    int frei = ziehungstabelle->contentsRect().width() - summe;
    if (frei < 0) {
        // Gives up no more than lies beyond its own entries. If 20 pixels are missing and the
        // column is 130 wide with entries of 100, it shrinks to 110 and all fits; with entries of
        // 118 it gives 12, and the 8 still missing bring the scroll bar.
        const int abgabe = std::min(-frei, breite[1] - inhalt[1]);
        breite[1] -= abgabe;
        frei += abgabe;
    }
    if (frei > 0)
        breite[spalten - 1] += frei;
    for (int k = 0; k < spalten; ++k)
        ziehungstabelle->setColumnWidth(k, breite[k]);
    // Only counts beyond any real file of draws need more room than the table has.
    ziehungstabelle->setHorizontalScrollBarPolicy(frei < 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // A horizontal bar takes height from the rows, so the last of them must then be reachable by
    // scrolling.
    ziehungstabelle->setVerticalScrollBarPolicy(frei < 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// Returns the sentence for the hint line, or an empty text when nothing was filled in; the callers
// then leave the hint as it is or add nothing to it.
QString frmvergleich::neuesteeintragen() {
    // The newest draw filled in, unless other numbers are typed already: fields still holding
    // the draw filled in before take a newer one.
    const auto steht = [this](const std::optional<pruefung::Ziehung>& z) {
        // Without a draw this asks whether all six fields are empty; with one, whether each field
        // holds exactly its number. A single differing field counts as the user's own entry.
        for (std::size_t k = 0; k < txtzahl.size(); ++k) {
            if (txtzahl[k]->text().trimmed() != (z ? QString::number(z->zahl(k)) : QString()))
                return false;
        }
        return true;
    };
    const auto neueste = pruefung::neuesteziehung(m_ziehungen);
    if (neueste && (steht(std::nullopt) || (m_eingetragen && steht(m_eingetragen)))) {
        // Remembered so that the next call can tell these numbers from typed ones and replace them
        // with a newer draw.
        m_eingetragen = neueste;
        for (std::size_t k = 0; k < txtzahl.size(); ++k)
            txtzahl[k]->setText(QString::number(neueste->zahl(k)));
        // The Superzahl goes with the draw: the field is emptied if the draw has none, so that no
        // older one stands beside the new numbers.
        txtsuperzahl->setText(neueste->superzahl() ? QString::number(*neueste->superzahl()) : QString());
        return u"Eingetragen ist die letzte Ziehung, vom %1."_s.arg(datum::kurzform(neueste->datum()));
    }
    return {};
}

// The way to show the window: numbers and place are set before open(), so it appears complete and
// does not jump. open() returns at once, and the code after it runs with the window on screen.
void frmvergleich::oeffnen() {
    if (const QString eingetragen = neuesteeintragen(); !eingetragen.isEmpty())
        lblvergleichhinweis->setText(eingetragen);
    platzieren();
    open();
    activateWindow();
    txtzahl[0]->setFocus();
    if (!m_ablagefehler.isEmpty()) {
        // exchange() empties the member as it takes the text, so the message comes at the first
        // opening and not again.
        const QString text = std::exchange(m_ablagefehler, QString()) +
                             u"\rDie Datei bleibt, bis Ziehungen, die Sie laden oder aus dem Internet holen, "
                             u"sie ersetzen."_s;
        Meldung::zeige(this,
                       {text, Meldung::Knoepfe::ok, Meldung::Symbol::warnung, u"Ziehungen nicht geladen"_s});
    }
}

// Only remembers the widget with the rows; it counts from the next platzieren() on. Without one
// the whole main window is kept free.
void frmvergleich::freihalten(QWidget* bereich) {
    m_freihalten = bereich;
}

// Finds a place beside the rows on the main window's screen. Runs before each opening and again
// when the visible window grows, so it may shift the main window more than once.
void frmvergleich::platzieren() {
    QWidget* haupt = parentWidget() ? parentWidget()->window() : nullptr;
    if (!haupt)
        return;
    const QRect h = haupt->frameGeometry();
    const QScreen* bildschirm = haupt->screen();
    if (!bildschirm) {
        // right() is the last column that belongs to the frame, so one more pixel puts the window
        // directly beside it.
        move(h.right() + 1, h.top());
        return;
    }
    const QRect frei = bildschirm->availableGeometry();
    // The rows as the screen shows them; without them the whole main window.
    const QRect reihen = m_freihalten && m_freihalten->isVisible()
                             ? QRect(m_freihalten->mapToGlobal(QPoint(0, 0)), m_freihalten->size())
                             : h;
    // Before the window is shown its frame may not be known yet; the size asked for is then at
    // least that of the window itself.
    const QSize groesse = frameGeometry().size().expandedTo(size());
    const vergleichsplatz::Platz platz = vergleichsplatz::waehlen(frei, h, reihen, groesse);
    // The main window steps aside only where the window would else cover its rows; it goes back
    // when the window closes, unless the user has moved it meanwhile.
    if (!platz.hauptversatz.isNull()) {
        // After a second shift the first position still counts, so closing brings the main window
        // back to where the user had it and not to a step between.
        const QPoint vorher = m_hauptzurueck ? m_hauptzurueck->first : haupt->pos();
        haupt->move(haupt->pos() + platz.hauptversatz);
        // The position is read again after the move, because hideEvent() compares with where the
        // main window really came to stand.
        m_hauptzurueck = std::pair{vorher, haupt->pos()};
    }
    // The frame's place, the window's own offset inside it kept.
    move(platz.rahmen.topLeft() + (pos() - frameGeometry().topLeft()));
}

void frmvergleich::hideEvent(QHideEvent* ereignis) {
    QDialog::hideEvent(ereignis);
    QWidget* haupt = parentWidget() ? parentWidget()->window() : nullptr;
    if (haupt && m_hauptzurueck && haupt->pos() == m_hauptzurueck->second)
        haupt->move(m_hauptzurueck->first);
    // Forgotten in either case, so the next opening starts from wherever the main window is by
    // then.
    m_hauptzurueck.reset();
}

void frmvergleich::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(ereignis);
        return;
    }
    // The window system moves it where it can, so it knows the window was moved; else by hand.
    if (windowHandle() && windowHandle()->startSystemMove()) {
        ereignis->accept();
        return;
    }
    // The distance from the window's corner to the pointer. Pressed at 500, 300 with the window at
    // 420, 250 it is 80, 50; a pointer at 510, 300 then puts the window at 430, 250.
    m_ziehen = ereignis->globalPosition().toPoint() - pos();
    ereignis->accept();
}

void frmvergleich::mouseMoveEvent(QMouseEvent* ereignis) {
    // The left button must still be down, so that a release that never arrived here does not leave
    // the window hanging on the pointer.
    if (m_ziehen && (ereignis->buttons() & Qt::LeftButton)) {
        move(ereignis->globalPosition().toPoint() - *m_ziehen);
        ereignis->accept();
        return;
    }
    QDialog::mouseMoveEvent(ereignis);
}

void frmvergleich::mouseReleaseEvent(QMouseEvent* ereignis) {
    m_ziehen.reset();
    QDialog::mouseReleaseEvent(ereignis);
}

void frmvergleich::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Asked for at the current size and pixel ratio, so the picture fits the narrow and the wide
    // window as well as scaled screens.
    p.drawPixmap(0, 0, bilder::sternkarte(size(), devicePixelRatioF()));
    p.setPen(QColor(70, 90, 140));
    // drawRect() draws its right and lower lines one pixel beyond the given width and height;
    // without the adjustment they would fall outside the window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
