#pragma once

#include "drawing/auslosung.h"

#include <QPrinter>
#include <QSize>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QLabel;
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

    // Prints the page as one page on the default printer. False when there is no
    // printer, it cannot be opened, the print system refuses the job, or the job fails.
    bool drucken();
    // The way for a system printer: the page painted into a PDF file of its own, which the
    // print system is handed; false when it refuses it.
    bool ueberdateidrucken(const QPageLayout& layout, const QString& druckername);

    QLabel* drucklbl1 = nullptr;
    std::array<QLabel*, 12> Lbltipp{}; // index 0 is Lbltipp1
    QLabel* drucklbl2 = nullptr;
    QLabel* Lblermitteltam = nullptr;

private:
    // Paints the page onto the printer at its size on screen; false when that fails.
    bool seitemalen(QPrinter& drucker);
};

namespace druckseite {

// Where the page goes: the default printer, or none. Tests put a printer of their own here.
using Druckerquelle = std::function<std::unique_ptr<QPrinter>()>;
// An empty source puts the default printer back.
void setzedruckerquelle(Druckerquelle quelle);
// How a page for a system printer, painted into a PDF file, reaches the print system:
// true when it took the job. Tests put their own here; empty puts lp back.
using Auftragsweg = std::function<bool(const QString& drucker, const QString& datei)>;
void setzeauftragsweg(Auftragsweg weg);
// The system's default printer; null when there is none.
std::unique_ptr<QPrinter> standarddrucker();

// Loads a fresh page, fills it and prints it; when printing fails, shows the box
// "Drucker nicht verfügbar" over the parent. The page is never shown. True when printed.
bool tippreihendrucken(const ziehung::Tippreihen& tippreihen, const QString& spielname, QWidget* eltern);

} // namespace druckseite
