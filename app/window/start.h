#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <memory>

class QLabel;
class QLockFile;
class Menuepfad;
class Spielpanel;
class Impresspanel;

// The main window: background, menu path, the panels in its centre and the
// procedures that show and hide them. The only place that knows every panel.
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

    // The Ende item: runs the rest of the path, then closes the window.
    void endeklicken();
    // Hides the drawing's free labels in the centre, as every menu click does.
    void ziehungshinweiseverbergen();

    // A control of this window (not of one of its dialogs) by name; null when there is none yet.
    QWidget* steuerelement(const QString& name) const;

    Menuepfad& pfad() { return *m_pfad; }
    Spielpanel& spielpanel() { return *m_spielpanel; }

    // Set by Ende; a running drawing closes the window when it sees it.
    bool endeklick = false;
    QLabel* startpicdeckel = nullptr;
    QLabel* Lblversion = nullptr;

    static inline const QColor hellblau{155, 172, 191};
    static inline const QColor lila{128, 128, 255};
    static void textfarbe(QWidget* w, const QColor& farbe);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void panel(const QStringList& namen, bool boolwert);

    QPixmap m_hintergrund;
    std::unique_ptr<QLockFile> m_sperre;
    std::unique_ptr<Menuepfad> m_pfad;
    Spielpanel* m_spielpanel = nullptr;
    Impresspanel* m_impresspanel = nullptr;
};
