#pragma once

#include "basis/eingabesperre.h"
#include "basis/zugang.h"
#include "lotto.h"
#include "personal/persdaten.h"
#include "store/einstellungen.h"
#include "window/impressum.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

class QLabel;
class QLockFile;
class Menuepfad;
class Spielpanel;
class Impresspanel;
class Persdatenpanel;
class Ziehungpanel;
class Tipppanel;
class geb;
namespace weckruf {
class Empfaenger;
struct Anfrage;
} // namespace weckruf

// The main window: background, menu path, the panels in its centre and the
// procedures that show and hide them. It owns what the panels share (the state, the
// settings file, the personal data) and is the one place that knows every panel: it
// builds each when it is first needed and wires its signals in verbinden().
class start : public QWidget {
    Q_OBJECT
public:
    explicit start(QWidget* eltern = nullptr);
    ~start() override;

    // Runs the start-up sequence. False when Fortolan runs already; the window
    // is closed then and must not be shown.
    bool laden();
    // Shows the window centred on the screen.
    void zeigen();

    // A control of this window (not of one of its dialogs) by name; null when there is none.
    // The panels not built yet are built for it, hidden as after start-up.
    QWidget* steuerelement(const QString& name);

    lotto::Zustand& zustand() { return m_zustand; }
    einstellungen::Speicher& speicher() { return m_speicher; }
    persdaten::Daten& daten() { return m_daten; }
    // What the window tells a screen reader as it changes.
    zugang::Melder& melder() { return m_melder; }
    Menuepfad& pfad() { return *m_pfad; }
    // Each panel, built and wired on first use.
    Spielpanel& spielpanel();
    Persdatenpanel& persdatenpanel();
    Ziehungpanel& ziehungpanel();
    Tipppanel& tipppanel();
    Impresspanel& impresspanel();
    // The hint window while it is loaded; null otherwise.
    geb* hinweisfenster() const;

public slots:
    void optionframe(bool boolwert);
    void persdatenframe(bool boolwert);
    void ziehungframe(bool boolwert);
    void tippsframe(bool boolwert);
    void impressframe(bool boolwert);

    // The about item: opens the about panel; "zurück" closes it.
    void impressoeffnen();
    void impressschliessen();

    // Shows a hint: sets hinweisnum, loads the hint window on this window's top-left corner
    // when it is not loaded (an open one keeps its place) and fills it. Returns at once.
    void hinweiszeigen(qint16 nummer);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    // Qt asks this when the control that has the keyboard is hidden or greyed: the keyboard waits
    // for the change to be done (fokusverloren()). Otherwise it moves on in reading order.
    bool focusNextPrevChild(bool vor) override;

private:
    // The panels in the order they lie over one another, the first lowest.
    enum Panelstelle : std::size_t { stellespiel, stelledaten, stelleziehung, stelletipps, stelleimpress };

    void verbinden();
    void verbinden(Spielpanel& p);
    void verbinden(Persdatenpanel& p);
    void verbinden(Ziehungpanel& p);
    void verbinden(Tipppanel& p);
    void verbinden(Impresspanel& p);
    QList<QWidget*> kinder() const;
    // Lays the controls a panel has just made (those not in vorher) at its place.
    void einordnen(Panelstelle stelle, const QList<QWidget*>& vorher);
    void allepanels();
    void panel(qint16 punkt, bool boolwert);
    void impresspanelzeigen(impressum::Panel panel, bool boolwert);
    void geoeffnet(qint16 punkt);
    void oeffnen(qint16 punkt);
    // Says the item's name and the texts its panel shows now that vorher did not hold.
    void ansagen(QWidget* punkt, const QList<const QWidget*>& vorher);
    void spielbeginnen(const QString& spiel);
    // Esc, Ende and the window system's close close only once the user agrees to lose entries not stored;
    // true when the window may close.
    bool schliessenbestaetigt();
    // Esc: closes the window at once, unless entries would be lost and the user keeps them.
    void escschliessen();
    // Ende: asks before anything moves; then the rest of the path runs and the window closes.
    void endeklick();
    void beenden();
    // A second start asked for this window: it comes to the front with the keyboard.
    void nachvorn(const weckruf::Anfrage& anfrage);
    // Tells the drawing panel whether the user sees it: the path at Ziehung, no about panel.
    void ziehungzusehen();
    // A hidden control never keeps the keyboard: typing must not reach what is not seen.
    void fokuspruefen();
    // The control that had the keyboard is hidden or greyed: it loses it, and once the change
    // that did so is done (the event handled), fokusversetzen() places it.
    void fokusverloren();
    // The keyboard goes back to the control that lost it when that is usable again; else to the
    // first item of the panel shown, in reading order, or else to the farthest item the path
    // shows; never to an earlier item of the path, where a key would fold the path back, nor to
    // Ende.
    void fokusversetzen();
    // What Tab visits, in its order: what can be used now in reading order, the menu path
    // first, then the open panel from top left to bottom right, then "über Fortolan".
    QList<QWidget*> tabfolge() const;
    bool tabweiter(bool vor, Qt::FocusReason grund);
    // The window a key press belongs to: a popup (the open drop-down list) counts as its owner's.
    const QWidget* besitzer(const QWidget* w) const;

    lotto::Zustand m_zustand;
    einstellungen::Speicher m_speicher;
    persdaten::Daten m_daten;
    zugang::Melder m_melder;
    // What the user clicks or types while the line runs lands nowhere.
    Eingabesperre m_eingabesperre{*this};

    // The part of the background with the introduction, made at the first paint.
    QPixmap m_einfuehrung;
    QLabel* startpicdeckel = nullptr;
    std::unique_ptr<QLockFile> m_sperre;
    weckruf::Empfaenger* m_weckruf = nullptr;
    Menuepfad* m_pfad = nullptr;
    Spielpanel* m_spielpanel = nullptr;
    Impresspanel* m_impresspanel = nullptr;
    Persdatenpanel* m_persdatenpanel = nullptr;
    Ziehungpanel* m_ziehungpanel = nullptr;
    Tipppanel* m_tipppanel = nullptr;
    // The lowest control of each panel built so far.
    std::array<QWidget*, 5> m_panelanfang{};
    QPointer<geb> m_hinweisfenster;
    bool m_impressoffen = false;
    bool m_fokusgeplant = false;
    QPointer<QWidget> m_fokusvorher;
    // The Esc stroke under way closed an open list: it is spent, its key press closes nothing more.
    bool m_esclisteschloss = false;
    // Ende was answered: the closing run ends in a close that asks nothing more.
    bool m_schliessenbestaetigt = false;
};
