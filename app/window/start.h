#pragma once

#include "lotto.h"
#include "personal/persdaten.h"
#include "store/einstellungen.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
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

// The main window: background, menu path, the panels in its centre and the
// procedures that show and hide them. It owns what the panels share (the state, the
// settings file, the personal data) and is the one place that knows every panel: it
// builds them and wires their signals in verbinden().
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
    QWidget* steuerelement(const QString& name) const;

    lotto::Zustand& zustand() { return m_zustand; }
    einstellungen::Speicher& speicher() { return m_speicher; }
    persdaten::Daten& daten() { return m_daten; }
    Menuepfad& pfad() { return *m_pfad; }
    Spielpanel& spielpanel() { return *m_spielpanel; }
    Persdatenpanel& persdatenpanel() { return *m_persdatenpanel; }
    Ziehungpanel& ziehungpanel() { return *m_ziehungpanel; }
    Tipppanel& tipppanel() { return *m_tipppanel; }
    Impresspanel& impresspanel() { return *m_impresspanel; }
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
    // When the control that has the keyboard is hidden, the keyboard moves on in reading order.
    bool focusNextPrevChild(bool vor) override;

private:
    void verbinden();
    void panel(qint16 punkt, bool boolwert);
    void impresspanelzeigen(int panel, bool boolwert);
    void geoeffnet(qint16 punkt);
    void spielbeginnen(const QString& spiel);
    void beenden();
    // Tells the drawing panel whether the user sees it: the path at Ziehung, no about panel.
    void ziehungzusehen();
    // A hidden control never keeps the keyboard: typing must not reach what is not seen.
    void fokuspruefen();
    // What Tab visits, in its order: what can be used now in reading order, the menu path
    // first, then the open panel from top left to bottom right, then "über Fortolan".
    QList<QWidget*> tabfolge() const;
    bool tabweiter(bool vor, Qt::FocusReason grund);
    // The window a key press belongs to: a popup (the open drop-down list) counts as its owner's.
    const QWidget* besitzer(const QWidget* w) const;

    lotto::Zustand m_zustand;
    einstellungen::Speicher m_speicher;
    persdaten::Daten m_daten;
    // The unreadable settings file was reported; again only after it could be read meanwhile.
    bool m_lesefehlergemeldet = false;

    QPixmap m_hintergrund;
    QLabel* startpicdeckel = nullptr;
    std::unique_ptr<QLockFile> m_sperre;
    Menuepfad* m_pfad = nullptr;
    Spielpanel* m_spielpanel = nullptr;
    Impresspanel* m_impresspanel = nullptr;
    Persdatenpanel* m_persdatenpanel = nullptr;
    Ziehungpanel* m_ziehungpanel = nullptr;
    Tipppanel* m_tipppanel = nullptr;
    QPointer<geb> m_hinweisfenster;
    bool m_impressoffen = false;
};
