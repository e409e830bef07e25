#include "frmvergleich.h"

#include "basis/bilder.h"
#include "basis/dateiwahl.h"
#include "basis/einheiten.h"
#include "basis/klickbild.h"
#include "basis/schrift.h"
#include "basis/stil.h"
#include "meldung.h"
#include "personal/datum.h"
#include "pruefen/trefferdiagramm.h"
#include "pruefen/ziehungsablage.h"
#include "pruefen/ziehungsabruf.h"
#include "store/einstellungen.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QTableWidget>

using namespace Qt::StringLiterals;
using einheiten::cmrect;

namespace {

// The window alone, and with the chart and the table of loaded draws beside it.
constexpr double breiteklein = 10.50;
constexpr double breitegross = 22.10;
constexpr double hoehe = 10.75;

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

const QStringList tabellenkopf{u"Reihe"_s, u"Bestes Ergebnis"_s, u"Kl. 1"_s, u"Kl. 2"_s,
                               u"Kl. 3"_s, u"Kl. 4"_s,           u"Kl. 5"_s, u"Kl. 6"_s,
                               u"Kl. 7"_s, u"Kl. 8"_s,           u"Kl. 9"_s};

} // namespace

frmvergleich::frmvergleich(QWidget* hauptfenster)
    : QDialog(hauptfenster, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(u"frmvergleich"_s);
    setWindowTitle(u"Mit Ziehung vergleichen"_s);
    setFixedSize(cmrect(0, 0, breiteklein, hoehe).size());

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
    for (int r = 0; r < 12; ++r) {
        lblergebnis[std::size_t(r)] =
            stil::beschriftung(Frmergebnis, u"lblergebnis%1"_s.arg(r + 1), {},
                               cmrect(0.15, 0.10 + 0.45 * r, 9.80, 0.45), arial(9.75));
        lblergebnis[std::size_t(r)]->setWordWrap(false);
        lblergebnis[std::size_t(r)]->setTextFormat(Qt::PlainText);
    }

    lblziehungsinfo = stil::beschriftung(this, u"lblziehungsinfo"_s, {}, cmrect(10.60, 0.21, 11.30, 0.45),
                                         arial(9.75, true));
    lblziehungsinfo->setWordWrap(false);
    ziehungsdiagramm = new Trefferdiagramm(this);
    ziehungsdiagramm->setGeometry(cmrect(10.60, 0.75, 11.30, 4.55));

    ziehungstabelle = new QTableWidget(13, int(tabellenkopf.size()), this);
    ziehungstabelle->setObjectName(u"ziehungstabelle"_s);
    ziehungstabelle->setGeometry(cmrect(10.60, 5.45, 11.30, 5.10));
    ziehungstabelle->setFont(arial(8));
    ziehungstabelle->setHorizontalHeaderLabels(tabellenkopf);
    ziehungstabelle->verticalHeader()->hide();
    ziehungstabelle->horizontalHeader()->setFont(arial(8, true));
    ziehungstabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ziehungstabelle->setSelectionMode(QAbstractItemView::NoSelection);
    ziehungstabelle->setFocusPolicy(Qt::NoFocus);
    ziehungstabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ziehungstabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ziehungstabelle->setStyleSheet(
        u"QTableWidget { background: rgba(0, 0, 0, 210); color: rgb(128, 128, 255); gridline-color: "
        u"rgb(40, 60, 120); border: 1px solid rgb(40, 60, 120); }"
        u"QHeaderView::section { background: rgb(10, 16, 48); color: rgb(128, 128, 255); border: 0px; "
        u"border-right: 1px solid rgb(40, 60, 120); border-bottom: 1px solid rgb(40, 60, 120); padding: 0px; }"_s);
    const int zeile = einheiten::px(0.35);
    ziehungstabelle->horizontalHeader()->setFixedHeight(zeile + 2);
    ziehungstabelle->horizontalHeader()->setMinimumSectionSize(1);
    ziehungstabelle->verticalHeader()->setMinimumSectionSize(1);
    ziehungstabelle->verticalHeader()->setDefaultSectionSize(zeile);
    for (QWidget* w : {static_cast<QWidget*>(lblziehungsinfo), static_cast<QWidget*>(ziehungsdiagramm),
                       static_cast<QWidget*>(ziehungstabelle)})
        w->hide();

    for (QLineEdit* f : txtzahl)
        connect(f, &QLineEdit::returnPressed, this, &frmvergleich::vergleichen);
    connect(txtsuperzahl, &QLineEdit::returnPressed, this, &frmvergleich::vergleichen);
    connect(txtendziffer, &QLineEdit::returnPressed, this, &frmvergleich::vergleichen);
    // The prize classes over the loaded draws follow the ticket's last digit as it is typed.
    connect(txtendziffer, &QLineEdit::textChanged, this, [this] {
        if (!m_ziehungen.isEmpty())
            bilanzzeigen();
    });
    connect(lblvergleichen, &Klickbild::geklickt, this, &frmvergleich::vergleichen);
    connect(lblziehungenladen, &Klickbild::geklickt, this, &frmvergleich::ladenangebot);
    m_ladenmenue = new QMenu(this);
    m_ladenmenue->setObjectName(u"ziehungenmenue"_s);
    m_ladenmenue->setFont(arial(9.75, true));
    m_ladenmenue->addAction(u"aus einer Datei …"_s, this, &frmvergleich::ziehungenladen)
        ->setObjectName(u"ausdatei"_s);
    m_ladenmenue->addAction(u"aus dem Internet aktualisieren"_s, this, &frmvergleich::ziehungenholen)
        ->setObjectName(u"ausdeminternet"_s);
    m_abruf = new Ziehungsabruf(this);
    connect(m_abruf, &Ziehungsabruf::fortschritt, this, [this](qint64 empfangen, qint64 gesamt) {
        lblvergleichhinweis->setText(
            gesamt > 0
                ? u"Die Ziehungen werden geholt … %1 von %2 kB"_s.arg(empfangen / 1024).arg(gesamt / 1024)
                : u"Die Ziehungen werden geholt … %1 kB"_s.arg(empfangen / 1024));
    });
    connect(m_abruf, &Ziehungsabruf::fertig, this, &frmvergleich::geholt);
    // The draws kept from the last fetch or file are there at once.
    if (const auto aufbewahrt = ziehungsablage::lesen(); aufbewahrt && aufbewahrt->fehler.isEmpty())
        m_ziehungen = aufbewahrt->ziehungen;
    connect(lblvergleichschliessen, &Klickbild::geklickt, this, &QDialog::reject);
}

void frmvergleich::reihensetzen(const QString& spiel, const ziehung::Tippreihen& reihen) {
    if (m_reihengesetzt && spiel == m_spiel && reihen == m_reihen)
        return;
    m_reihengesetzt = true;
    m_spiel = spiel;
    m_reihen = reihen;
    for (std::size_t r = 0; r < reihen.size(); ++r)
        m_zahlen[r] = pruefung::tipptextreihe(reihen[r]);
    ergebnisseleeren();
    if (!m_ziehungen.isEmpty())
        bilanzzeigen();
}

void frmvergleich::ergebnisseleeren() {
    lblvergleichhinweis->clear();
    for (std::size_t r = 0; r < m_reihen.size(); ++r) {
        const QString text = m_zahlen[r] ? ziehung::kommaliste(*m_zahlen[r]).chopped(1) : u"keine Reihe"_s;
        lblergebnis[r]->setText(u"Reihe %1: %2"_s.arg(r + 1).arg(text));
    }
}

void frmvergleich::fehlerzeigen(int feld, const QString& text) {
    lblvergleichhinweis->setText(text);
    QLineEdit* ziel = feld == pruefung::feldsuperzahl   ? txtsuperzahl
                      : feld == pruefung::feldendziffer ? txtendziffer
                                                        : txtzahl[std::size_t(std::clamp(feld, 0, 5))];
    ziel->setFocus();
    ziel->selectAll();
}

void frmvergleich::vergleichen() {
    QStringList zahlen;
    for (const QLineEdit* f : txtzahl)
        zahlen.append(f->text());
    const pruefung::Eingabe e = pruefung::eingabelesen(zahlen, txtsuperzahl->text(), txtendziffer->text());
    if (!e.ziehung) {
        fehlerzeigen(e.feld, e.fehler);
        return;
    }
    lblvergleichhinweis->setText(pruefung::superzahltext(e.ziehung->superzahl, e.endziffer));
    for (std::size_t r = 0; r < m_zahlen.size(); ++r) {
        QString text = u"keine Reihe"_s;
        if (m_zahlen[r])
            text = pruefung::ergebnistext(pruefung::vergleichen(*m_zahlen[r], *e.ziehung, e.endziffer));
        lblergebnis[r]->setText(u"Reihe %1: %2"_s.arg(r + 1).arg(text));
    }
    emit verglichen(*e.ziehung, e.endziffer);
}

void frmvergleich::ladenangebot() {
    if (m_abruf->laeuft()) {
        m_abruf->abbrechen();
        return;
    }
    m_ladenmenue->popup(lblziehungenladen->mapToGlobal(QPoint(0, lblziehungenladen->height())));
}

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
    lblziehungenladen->setText(u"Holen abbrechen"_s);
    lblvergleichhinweis->setText(u"Die Ziehungen werden geholt …"_s);
    m_abruf->starten(quelle.url, quelle.zeitlimit);
}

void frmvergleich::geholt(const QByteArray& inhalt, const QString& fehler, bool abgebrochen) {
    lblziehungenladen->setText(u"Ziehungen laden …"_s);
    if (abgebrochen) {
        lblvergleichhinweis->setText(u"Das Holen wurde abgebrochen; die Ziehungen bleiben, wie sie waren."_s);
        return;
    }
    pruefung::Ziehungsdaten d;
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
    m_ziehungsdatei.clear();
    lblvergleichhinweis->setText(u"Geholt: "_s + ziehungsablage::umfang(m_ziehungen) + u'.');
    bilanzzeigen();
    aufbewahren();
}

void frmvergleich::aufbewahren() {
    if (const auto grund = ziehungsablage::schreiben(m_ziehungen))
        Meldung::zeige(
            this, {*grund, Meldung::Knoepfe::ok, Meldung::Symbol::warnung, u"Ziehungen nicht aufbewahrt"_s});
}

void frmvergleich::ziehungenladen() {
    QString ordner = m_ziehungsdatei.isEmpty()
                         ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                         : QFileInfo(m_ziehungsdatei).absolutePath();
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
    m_ziehungen = daten.ziehungen;
    m_ziehungsdatei = pfad;
    bilanzzeigen();
    // Kept for the next start, but a longer history only with the user's word.
    const auto aufbewahrt = ziehungsablage::lesen();
    if (!aufbewahrt || !aufbewahrt->fehler.isEmpty() || aufbewahrt->ziehungen.size() <= m_ziehungen.size() ||
        Meldung::zeige(this,
                       {u"Die Datei hat %1 Ziehungen, aufbewahrt sind %2. Sollen die Ziehungen der Datei "
                        u"die aufbewahrten ersetzen?"_s.arg(m_ziehungen.size())
                            .arg(aufbewahrt->ziehungen.size()),
                        Meldung::Knoepfe::janein, Meldung::Symbol::frage, u"Ziehungen aufbewahren"_s}) ==
            Meldung::Antwort::ja)
        aufbewahren();
    if (daten.problemzahl > 0 || daten.wiederholungszahl > 0) {
        const bool json = daten.art == pruefung::Dateiart::json;
        QString text = u"Aus „%1“ wurden %2 Ziehungen gelesen."_s.arg(QDir::toNativeSeparators(pfad))
                           .arg(daten.ziehungen.size());
        if (daten.problemzahl > 0)
            text += (json ? u" Diese Einträge ließen sich nicht lesen und wurden übersprungen:\r"_s
                          : u" Diese Zeilen ließen sich nicht lesen und wurden übersprungen:\r"_s) +
                    pruefung::problemtext(daten, 10);
        if (daten.wiederholungszahl > 0)
            text += (daten.problemzahl > 0 ? u"\r"_s : u" "_s) +
                    (json ? u"Diese Einträge wiederholen eine Ziehung:\r"_s
                          : u"Diese Zeilen wiederholen eine Ziehung:\r"_s) +
                    pruefung::wiederholungstext(daten, 5);
        Meldung::zeige(this, {text, Meldung::Knoepfe::ok, Meldung::Symbol::warnung, u"Ziehungen geladen"_s});
    }
}

void frmvergleich::bilanzzeigen() {
    // A last digit that is no digit counts as none; the field says so when "vergleichen" is clicked.
    const std::optional<int> endziffer = pruefung::zifferlesen(txtendziffer->text()).wert;
    const auto bilanz = pruefung::bilanz(m_zahlen, m_ziehungen, endziffer);

    QDate erste;
    QDate letzte;
    for (const pruefung::Ziehung& z : m_ziehungen) {
        if (!erste.isValid() || z.datum < erste)
            erste = z.datum;
        if (!letzte.isValid() || z.datum > letzte)
            letzte = z.datum;
    }
    QString info = m_ziehungen.size() == 1 ? u"1 Ziehung am %1"_s.arg(datum::kurzform(erste))
                                           : u"%1 Ziehungen vom %2 bis %3"_s.arg(m_ziehungen.size())
                                                 .arg(datum::kurzform(erste), datum::kurzform(letzte));
    info += endziffer ? u", Endziffer %1"_s.arg(*endziffer) : u", ohne Endziffer"_s;
    lblziehungsinfo->setText(info);
    ziehungsdiagramm->setzen(bilanz);

    std::array<int, 10> summe{};
    const auto zelle = [this](int zeile, int spalte, const QString& text) {
        auto* eintrag = new QTableWidgetItem(text);
        eintrag->setTextAlignment(spalte == 1 ? (Qt::AlignLeft | Qt::AlignVCenter)
                                              : Qt::Alignment(Qt::AlignCenter));
        ziehungstabelle->setItem(zeile, spalte, eintrag);
    };
    for (int r = 0; r < 12; ++r) {
        const pruefung::Reihenbilanz& b = bilanz[std::size_t(r)];
        zelle(r, 0, QString::number(r + 1));
        zelle(r, 1, pruefung::bestestext(b));
        for (int k = 1; k <= 9; ++k) {
            zelle(r, k + 1, b.gewertet ? QString::number(b.nachklasse[std::size_t(k)]) : u"–"_s);
            summe[std::size_t(k)] += b.nachklasse[std::size_t(k)];
        }
    }
    zelle(12, 0, u"Alle"_s);
    zelle(12, 1, {});
    for (int k = 1; k <= 9; ++k)
        zelle(12, k + 1, QString::number(summe[std::size_t(k)]));
    spaltenbreiten();

    if (width() < cmrect(0, 0, breitegross, hoehe).width()) {
        setFixedSize(cmrect(0, 0, breitegross, hoehe).size());
        if (isVisible())
            platzieren();
    }
    lblziehungsinfo->show();
    ziehungsdiagramm->show();
    ziehungstabelle->show();
}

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
        breite[k] = std::max(inhalt[k], einheiten::px(entwurf[std::size_t(std::min(k, 2))]));
        summe += breite[k];
    }
    int frei = ziehungstabelle->contentsRect().width() - summe;
    if (frei < 0) {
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
    ziehungstabelle->setVerticalScrollBarPolicy(frei < 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void frmvergleich::oeffnen() {
    platzieren();
    open();
    activateWindow();
    txtzahl[0]->setFocus();
}

void frmvergleich::platzieren() {
    QWidget* haupt = parentWidget() ? parentWidget()->window() : nullptr;
    if (!haupt) {
        return;
    }
    const QRect h = haupt->frameGeometry();
    QRect platz(QPoint(h.right() + 1, h.top()), size());
    const QScreen* bildschirm = haupt->screen();
    if (!bildschirm) {
        move(platz.topLeft());
        return;
    }
    const QRect frei = bildschirm->availableGeometry();
    // Beside the main window, so the marked rows stay in sight; to the left when the right
    // has no room, and where the screen allows when neither has.
    if (platz.right() > frei.right())
        platz.moveRight(h.left() - 1);
    if (platz.left() < frei.left())
        platz.moveRight(frei.right());
    if (platz.left() < frei.left())
        platz.moveLeft(frei.left());
    if (platz.bottom() > frei.bottom())
        platz.moveBottom(frei.bottom());
    if (platz.top() < frei.top())
        platz.moveTop(frei.top());
    move(platz.topLeft());
}

void frmvergleich::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, bilder::sternkarte(size(), devicePixelRatioF()));
    p.setPen(QColor(70, 90, 140));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
