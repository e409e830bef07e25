#pragma once

#include "drawing/auslosung.h"

#include <QObject>
#include <functional>
#include <memory>

class QPageLayout;
class QTemporaryFile;
class QWidget;
class Druckuebergabe;

// A page handed to the print system for a window: the window keeps answering and shows the busy
// cursor until the print system took the job or it failed; a failure shows the box "Drucker nicht
// verfügbar" over the window, and its Ja runs stattdessen. Closing the window ends the hand-over
// without a box.
class Druckvorgang final : public QObject {
    Q_OBJECT
public:
    // Takes the painted page's file and hands it to lp's default destination.
    Druckvorgang(QObject& besitzer, QWidget* fenster, std::unique_ptr<QTemporaryFile> datei);
    ~Druckvorgang() override;

    bool laeuft() const { return m_laeuft; }
    // What Ja in the failure box does: the page kept as a PDF.
    void setzestattdessen(std::function<void()> stattdessen) { m_stattdessen = std::move(stattdessen); }

signals:
    void beendet(bool gedruckt);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void fertig(bool angenommen);
    void aufraeumen();

    QWidget* m_fenster;
    std::unique_ptr<QTemporaryFile> m_datei;
    Druckuebergabe* m_uebergabe;
    std::function<void()> m_stattdessen;
    bool m_laeuft = true;
};

namespace druckseite {

// How a print request went at once.
enum class Druckstart {
    fehlgeschlagen, // failed at once; the box was shown
    uebergeben,     // handed to the print system; a Druckvorgang of the window tells the end
    besetzt,        // a page of this window is still being handed over: nothing was done
};

// Loads a fresh page, fills it and paints it into a file of its own that is handed to the print
// system's default destination with lp, without waiting.
// When printing fails, shows the box "Drucker nicht verfügbar" over the window, which offers to
// keep the page as a PDF instead; Ja saves the same rows as a PDF (alspdfspeichern). The page is
// never shown.
Druckstart tippreihendrucken(const ziehung::Tippreihen& tippreihen, const QString& spielname,
                             QWidget* eltern);

// The hand-over of the window's page that is still running (window null: of no window); null
// when there is none.
Druckvorgang* laufenderdruck(QWidget* fenster);

// The box of a failed print; true when the user wants the page as a PDF instead.
bool druckfehlermelden(QWidget* eltern);

// A4 as in Germany, with a margin every printer can print within.
QPageLayout standardlayout();

} // namespace druckseite
