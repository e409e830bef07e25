#pragma once

#include <QPixmap>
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

// The main window: background, menu path, the panels in its centre and the
// procedures that show and hide them. The only place that knows every panel:
// it builds them and wires what a click on the path does to them.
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

    void optionframe(bool boolwert);
    void persdatenframe(bool boolwert);
    void ziehungframe(bool boolwert);
    void tippsframe(bool boolwert);
    void impressframe(bool boolwert);

    // A control of this window (not of one of its dialogs) by name; null when there is none.
    QWidget* steuerelement(const QString& name) const;

    Menuepfad& pfad() { return *m_pfad; }
    Spielpanel& spielpanel() { return *m_spielpanel; }
    Persdatenpanel& persdatenpanel() { return *m_persdatenpanel; }
    Ziehungpanel& ziehungpanel() { return *m_ziehungpanel; }
    Tipppanel& tipppanel() { return *m_tipppanel; }
    Impresspanel& impresspanel() { return *m_impresspanel; }

    // The about item: opens the about panel; "zurück" closes it.
    void impressoeffnen();
    void impressschliessen();

    // Set by Ende; a running drawing closes the window when it sees it.
    bool endeklick = false;
    QLabel* startpicdeckel = nullptr;
    QLabel* Lblversion = nullptr;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void verbinden();
    void panel(qint16 punkt, bool boolwert);
    void impresspanelzeigen(int panel, bool boolwert);
    void geoeffnet(qint16 punkt);
    void ziehungshinweiseverbergen();
    void spielbeginnen();
    void beenden();
    // The window a key press belongs to: a popup (the open drop-down list) counts as its owner's.
    const QWidget* besitzer(const QWidget* w) const;

    QPixmap m_hintergrund;
    std::unique_ptr<QLockFile> m_sperre;
    std::unique_ptr<Menuepfad> m_pfad;
    Spielpanel* m_spielpanel = nullptr;
    Impresspanel* m_impresspanel = nullptr;
    Persdatenpanel* m_persdatenpanel = nullptr;
    Ziehungpanel* m_ziehungpanel = nullptr;
    Tipppanel* m_tipppanel = nullptr;
    bool m_impressoffen = false;
};
