#pragma once

#include "drawing/auslosung.h"

#include <QSize>
#include <QWidget>
#include <array>

class QFileDevice;
class QIODevice;
class QLabel;
class QPageLayout;
class QPagedPaintDevice;
class QPainter;

// The print page: title, the twelve rows in two columns, the web address and the
// game's name over the star chart. It is laid out like a window but never shown:
// it is painted straight onto the printer.
class druck : public QWidget {
    Q_OBJECT
public:
    // 10305 x 7035 twips.
    static constexpr QSize seitengroesse{687, 469};

    explicit druck(QWidget* eltern = nullptr);

    // Puts the rows and the game's name in and gives every label the one print colour.
    void fuellen(const ziehung::Tippreihen& tippreihen, const QString& spielname);

    // Paints the page, background and all labels, onto any active painter, scaled to
    // fit the target keeping its proportions and centred in it. Shows no window.
    void malen(QPainter& maler, const QRectF& ziel);

    // Paints the page as one PDF page into the open file, for the print system; false when that
    // fails. Touches no print system: asking one can take minutes when its server does not answer.
    bool indatei(QFileDevice& datei, const QPageLayout& layout);
    // The same one-page PDF into any device (a buffer for a file written whole or not at all).
    bool inpdf(QIODevice& ziel, const QPageLayout& layout);

    QLabel* drucklbl1 = nullptr;
    std::array<QLabel*, 12> Lbltipp{}; // index 0 is Lbltipp1
    QLabel* drucklbl2 = nullptr;
    QLabel* Lblermitteltam = nullptr;

private:
    // Paints the page onto a paged device at its size on screen; false when that fails.
    bool seitemalen(QPagedPaintDevice& geraet, int aufloesung, const QSizeF& platz);
};
