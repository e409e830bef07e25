#pragma once

#include "pruefen/ziehungsdatei.h"
#include "tippreihen/reihen.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <optional>
#include <utility>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QTableWidget;
class Klickbild;
class Ziehungsabruf;
class Trefferdiagramm;
class Zahlendiagramm;

// "Mit Ziehung vergleichen": the numbers of one draw against the twelve rows of the game, and
// how the rows would have done over a file of past draws. A small window in the look of the
// new-game dialog; it blocks the main window while it is open and keeps what was typed.
class frmvergleich : public QDialog {
    Q_OBJECT
public:
    explicit frmvergleich(QWidget* hauptfenster);

    // The rows to check, as the panel shows them, the day they were made (none when not known)
    // and the last digit of the ticket the game keeps. Rows other than before clear the results;
    // loaded draws stay and are counted for the new rows. Another game starts with the period
    // since its rows were made and with its own last digit.
    void reihensetzen(const QString& spiel, const ziehung::Tippreihen& reihen, QDate erstellt = {},
                      std::optional<int> endziffer = std::nullopt);
    // Shows the window beside the main window, as far as the screen allows, and never over the
    // part of it set with freihalten; returns at once.
    void oeffnen();
    // The part of the main window the window must leave in sight: the rows whose hits it marks.
    void freihalten(QWidget* bereich);

signals:
    // Draws were fetched or loaded: these are the window's draws now.
    void ziehungengeaendert(const QList<pruefung::Ziehung>& ziehungen);
    // A draw was checked: the panel marks the hits.
    void verglichen(const pruefung::Ziehung& ziehung, std::optional<int> endziffer);

public slots:
    // The click on "vergleichen" (and Enter in a field).
    void vergleichen();
    // The click on "Ziehungen laden …": offers a file and the archive on the internet; while
    // a fetch runs, the same link cancels it.
    void ladenangebot();
    // "aus einer Datei …": a file of past draws the user picks.
    void ziehungenladen();
    // "aus dem Internet aktualisieren": the archive from the source the settings name.
    void ziehungenholen();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    // Esc in the list of a row's wins goes back to the table, not out of the window.
    void keyPressEvent(QKeyEvent* ereignis) override;
    // Enter or Space on a row of the table opens the list of its wins, as a click does.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    // The window has no title bar: dragging its ground (its edge, and whatever shows no control)
    // moves it.
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    // A main window that stepped aside for the window goes back where it was.
    void hideEvent(QHideEvent* ereignis) override;

private:
    std::array<QLineEdit*, 6> txtzahl{};
    QLineEdit* txtsuperzahl = nullptr;
    QLineEdit* txtendziffer = nullptr;
    QLabel* lblvergleichhinweis = nullptr;
    Klickbild* lblvergleichen = nullptr;
    Klickbild* lblziehungenladen = nullptr;
    Klickbild* lblvergleichschliessen = nullptr;
    QFrame* Frmergebnis = nullptr;
    std::array<QLabel*, 12> lblergebnis{};
    QLabel* lblziehungsinfo = nullptr;
    Trefferdiagramm* ziehungsdiagramm = nullptr;
    QTableWidget* ziehungstabelle = nullptr;

    void geholt(const QByteArray& inhalt, const QString& fehler, bool abgebrochen);
    // Keeps the draws for the next start; tells when that failed.
    void aufbewahren();
    void ergebnisseleeren();
    void fehlerzeigen(int feld, const QString& text);
    // The chart and the table for the loaded draws, with the Endziffer as it stands.
    void bilanzzeigen();
    // The period chosen in the list, and for "ab einem Datum" the day typed; false and a hint
    // when that is no date.
    bool zeitraumuebernehmen();
    // The period list as the game allows it: since the rows were made only when that is known.
    void zeitraumlisteeinrichten(bool neuesspiel);
    // The list of every winning draw of a row of the table; fokus: the user opened it, and the
    // keyboard goes into it.
    void gewinnezeigen(int zeile, bool fokus = false);
    // Back to the table, the keyboard on the row whose list it was.
    void gewinneschliessen();
    // The table's columns fitted to what they hold.
    void spaltenbreiten();
    // The frequency table's columns fitted to what they hold.
    void haeufigkeitsbreiten();
    void platzieren();
    // The newest of the draws into the fields where they are empty or hold the draw filled in
    // before; what the hint then says, empty when nothing was filled in.
    QString neuesteeintragen();

    bool m_reihengesetzt = false;
    QString m_spiel;
    ziehung::Tippreihen m_reihen{};
    pruefung::Reihenliste m_zahlen{};
    QList<pruefung::Ziehung> m_ziehungen;
    // Why the kept draws could not be read, until the window has told it.
    QString m_ablagefehler;
    QDate m_erstellt;
    // The draw filled in when the window opened.
    std::optional<pruefung::Ziehung> m_eingetragen;
    pruefung::Zeitraum m_zeitraum{pruefung::Zeitraumart::heutigeklassen, {}};
    std::array<pruefung::Reihenbilanz, 12> m_bilanz{};
    QLabel* lblzeitraum = nullptr;
    QComboBox* comzeitraum = nullptr;
    // The chart and table of how often each number was drawn, in place of the rows' chart and table.
    Klickbild* lblhaeufigkeit = nullptr;
    Zahlendiagramm* zahlendiagramm = nullptr;
    QTableWidget* haeufigkeitstabelle = nullptr;
    bool m_haeufigkeitzeigen = false;
    QString m_kopfreihen;
    QString m_kopfzahlen;
    void ansichtzeigen();
    QLineEdit* txtzeitraumab = nullptr;
    QLabel* lbltabellenkopf = nullptr;
    QFrame* Frmgewinne = nullptr;
    QLabel* lblgewinnekopf = nullptr;
    QTableWidget* gewinnetabelle = nullptr;
    QString m_ziehungsdatei;
    QMenu* m_ladenmenue = nullptr;
    QPointer<QWidget> m_freihalten;
    std::optional<QPoint> m_ziehen;
    Ziehungsabruf* m_abruf = nullptr;
    // Where the main window was before it stepped aside, and where it went.
    std::optional<std::pair<QPoint, QPoint>> m_hauptzurueck;
};
