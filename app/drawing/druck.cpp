#include "druck.h"

#include "basis/bilder.h"
#include "basis/einheiten.h"
#include "basis/schrift.h"
#include "basis/stil.h"
#include "produkt.h"

#include <QFileDevice>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QStyle>
#include <algorithm>

using namespace Qt::StringLiterals;
using einheiten::twiprect;

namespace {

// The design colours; filling the page turns every label into the one print colour.
const QColor dunkelblau{0, 0, 128};

// The tops of the six rows of a column and the left edges of the two columns, in twips.
constexpr int reihenoben[6] = {1200, 1920, 2640, 3360, 4080, 4800};
constexpr int linkespalte = 480;
constexpr int rechtespalte = 5460;

QLabel* beschriftung(QWidget* eltern, const QString& name, const QString& text, const QRect& ort,
                     const QFont& f, const QColor& farbe, Qt::Alignment ausrichtung) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->setGeometry(ort);
    l->setFont(f);
    l->setAlignment(ausrichtung);
    l->setTextFormat(Qt::PlainText);
    stil::textfarbe(l, farbe);
    return l;
}

} // namespace

druck::druck(QWidget* eltern) : QWidget(eltern) {
    setObjectName(u"druck"_s);
    // No title, no task-bar entry; and it never reaches the screen, it is only painted.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DontShowOnScreen, true);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(seitengroesse);

    const QFont gross = arial(24, true, false, true);
    const QFont reihe = schrift(u"Courier New"_s, 21.75, true);
    const Qt::Alignment mitte = Qt::AlignHCenter | Qt::AlignTop;
    const Qt::Alignment links = Qt::AlignLeft | Qt::AlignTop;

    drucklbl1 = beschriftung(this, u"drucklbl1"_s, u"Die persönlichen Tippreihen"_s,
                             twiprect(840, 240, 8175, 615), gross, dunkelblau, mitte);
    for (int r = 0; r < 12; ++r) {
        const int spalte = r < 6 ? linkespalte : rechtespalte;
        const int oben = reihenoben[r % 6];
        // The first row of each column is taller, as laid out.
        const int hoehe = r % 6 == 0 ? 615 : 495;
        Lbltipp[r] = beschriftung(this, u"Lbltipp"_s + QString::number(r + 1), u" 1, 2, 3, 4, 5, 6,"_s,
                                  twiprect(spalte, oben, 4695, hoehe), reihe, stil::lila, links);
    }
    drucklbl2 = beschriftung(this, u"drucklbl2"_s, produkt::webadresseohneschema(),
                             twiprect(1680, 5520, 6975, 615), gross, dunkelblau, mitte);
    Lblermitteltam = beschriftung(this, u"Lblermitteltam"_s, u"Ermittelt am:"_s,
                                  twiprect(600, 6360, 9375, 255), arial(12, true), dunkelblau, links);
}

void druck::fuellen(const ziehung::Tippreihen& tippreihen, const QString& spielname) {
    for (int r = 0; r < 12; ++r) {
        Lbltipp[r]->setText(tippreihen[r]);
        stil::textfarbe(Lbltipp[r], stil::hellblau);
    }
    Lblermitteltam->setText(u"Tippreihen aus dem Spiel: "_s + spielname);
    stil::textfarbe(Lblermitteltam, stil::hellblau);
    stil::textfarbe(drucklbl1, stil::hellblau);
    stil::textfarbe(drucklbl2, stil::hellblau);
}

void druck::malen(QPainter& maler, const QRectF& ziel) {
    if (ziel.isEmpty())
        return;
    const double faktor =
        std::min(ziel.width() / seitengroesse.width(), ziel.height() / seitengroesse.height());
    const QSizeF gemalt = QSizeF(seitengroesse) * faktor;
    const QPointF ecke = ziel.topLeft() + QPointF((ziel.width() - gemalt.width()) / 2.0,
                                                  (ziel.height() - gemalt.height()) / 2.0);
    const QRect seite(QPoint(0, 0), seitengroesse);
    maler.save();
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.setRenderHint(QPainter::TextAntialiasing);
    maler.translate(ecke);
    maler.scale(faktor, faktor);
    maler.setClipRect(seite, Qt::IntersectClip);
    maler.drawPixmap(seite, bilder::sternkarte(seitengroesse));
    // The labels are painted here as a label paints itself, not through QWidget::render:
    // on a printer that would turn the whole page into one picture of printer resolution.
    for (QLabel* l : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (l->isHidden() || l->text().isEmpty())
            continue;
        maler.save();
        maler.setClipRect(l->geometry(), Qt::IntersectClip);
        maler.setFont(l->font());
        int ausrichtung = int(QStyle::visualAlignment(l->layoutDirection(), l->alignment()));
        if (l->wordWrap())
            ausrichtung |= Qt::TextWordWrap;
        l->style()->drawItemText(&maler, l->geometry(), ausrichtung, l->palette(), true, l->text(),
                                 QPalette::WindowText);
        maler.restore();
    }
    maler.restore();
}

bool druck::indatei(QFileDevice& datei, const QPageLayout& layout) {
    if (!inpdf(datei, layout))
        return false;
    return datei.flush() && datei.error() == QFileDevice::NoError && datei.size() > 0;
}

bool druck::inpdf(QIODevice& ziel, const QPageLayout& layout) {
    QPdfWriter pdf(&ziel);
    pdf.setResolution(1200);
    pdf.setPageLayout(layout);
    pdf.setTitle(u"Fortolan"_s);
    pdf.setCreator(u"Fortolan"_s);
    return seitemalen(pdf, pdf.resolution(), layout.paintRectPixels(pdf.resolution()).size());
}

bool druck::seitemalen(QPagedPaintDevice& geraet, int aufloesung, const QSizeF& platz) {
    // At its size on screen (96 per inch), in the top-left corner of the printable area;
    // smaller only when the paper cannot hold it.
    const double punkte = aufloesung / 96.0;
    const QSizeF natuerlich = QSizeF(seitengroesse) * punkte;
    double faktor = 1.0;
    if (!platz.isEmpty())
        faktor = std::min({1.0, platz.width() / natuerlich.width(), platz.height() / natuerlich.height()});

    QPainter maler;
    if (!maler.begin(&geraet))
        return false;
    malen(maler, QRectF(QPointF(0, 0), natuerlich * faktor));
    return maler.end();
}
