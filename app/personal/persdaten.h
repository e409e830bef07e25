#pragma once

#include "store/einstellungen.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <array>
#include <functional>
#include <optional>

// The state of the personal data panel and every rule that changes it: the
// check-box pattern, "alles auswählen", the birthday with its star signs, loading
// a stored record and working out the base number. No widget: the panel shows
// this state, the command line uses it without a window.
namespace persdaten {

// The check boxes, text boxes and combo boxes in the window's control order; the
// names are the controls' names and the field parts of the settings keys.
enum Steuer : int {
    Txthoroelement,
    Txtbasiszahl,
    Txthorohaus,
    Txthorochin,
    Txthoroeuro,
    Chhoroskop,
    Chgeschlecht,
    Chgeburtstag,
    Txtgeburtstag,
    comgeschlecht,
    Chhaarfarbe,
    Comhaarfarbe,
    Comhaarart,
    Chaugenfarbe,
    Comaugenfarbe,
    Comaug2,
    Comaug3,
    Txthoroplanet,
    Chgeburtsort,
    Txtgeburtsort,
    Chvorname,
    Txtvorname,
    Chnachname,
    Txtnachname,
    Challes,
};
inline constexpr int steueranzahl = Challes + 1;

QString name(Steuer s);
bool istkasten(Steuer s);
// The sixteen fields of the record, in the window's control order.
const QList<Steuer>& felder();
// The check box that governs a field; nullopt for Txtbasiszahl.
std::optional<Steuer> kasten(Steuer feld);

// The items of the combo boxes' lists, in their order.
QStringList listeneintraege(Steuer liste);

enum class Antwort { ja, nein, abbrechen };

// One change of the panel's state, by the user or by the program.
struct Aenderung {
    enum class Art {
        kasten,    // steuer ticked (an) or unticked; a box already so changes nothing
        text,      // steuer's text set to text; also the same text again
        verlassen, // the birthday box lost the keyboard focus
        satz,      // a stored record loaded (field name to text; a field without key is not in it)
    };
    Art art;
    Steuer steuer = Challes;
    bool an = false;
    QString text;
    QMap<QString, QString> satz;
};

class Daten {
public:
    explicit Daten(std::function<QDate()> heute);

    bool angekreuzt(Steuer kasten) const { return m_zustand[kasten].an; }
    bool aktiv(Steuer s) const { return m_zustand[s].aktiv; }
    QString text(Steuer feld) const { return m_zustand[feld].text; }

    // The one way the state changes: the change is taken in, then what follows from it is worked
    // out once, in a fixed order (the fields of the boxes, the birthday, the star signs).
    void aendern(const Aenderung& aenderung);

    // Ticking or unticking from the program or by the user.
    void ankreuzen(Steuer kasten, bool an) { aendern({Aenderung::Art::kasten, kasten, an, {}, {}}); }
    // Setting a field's text from the program or by the user.
    void textsetzen(Steuer feld, const QString& text) {
        aendern({Aenderung::Art::text, feld, false, text, {}});
    }
    // The birthday box lost the keyboard focus: a valid birthday is split into tagwert,
    // monatwert, jahrwert and written back normalised, and the star signs follow it; a box
    // holding no valid date is emptied.
    void fokusverlust() { aendern({Aenderung::Art::verlassen, Txtgeburtstag, false, {}, {}}); }
    // The same, as the base number, the drawing and printing run it before they read the parts.
    void datumswert() { fokusverlust(); }

    // Loads a stored record. Every field without a key is emptied and no field with a key is: a
    // check box is ticked when a field it governs has a key, else unticked. The star signs are
    // used only with a stored birthday that is a date; they then show their stored texts, and the
    // birthday's day and month are the ones the star signs go by from now on.
    void laden(const QMap<QString, QString>& satz) {
        aendern({Aenderung::Art::satz, Challes, false, {}, satz});
    }
    // The record as "weiter zur Ziehung" stores it: every field that is not empty. The star
    // signs only with a birthday and "Sternbildangaben verwenden" ticked, so a record never
    // holds star signs that its birthday does not give.
    QMap<QString, QString> satz() const;

    // Works out the base number ("Basiszahl ermitteln"): asks frage for each ticked datum
    // without entry (its field name, "Vorname"), shows the number in Txtbasiszahl and sets
    // ordnungsnummern. False when it failed or was broken off; after the answer Yes,
    // fokus names the field the user is to fill in.
    bool basiszahlermitteln(const std::function<Antwort(const QString& feld)>& frage);
    std::optional<Steuer> fokus;
    // The ordinals of the last base number that went through; index 0 is row 1.
    std::array<qint32, 12> ordnungsnummern{};

    // The birthday's day and month in the current year; invalid when the box holds no
    // valid date or the day has no date this year (29 February). Runs datumswert.
    QDate geburtstagdiesesjahr();

    // The parts of the last birthday that datumswert accepted; empty before the first.
    QString tagwert;
    QString monatwert;
    QString jahrwert;

private:
    struct Zustand {
        bool an = false;
        bool aktiv = true;
        QString text;
    };
    struct Folgen;

    void kastensetzen(Steuer kasten, bool an, Folgen& folgen);
    void satzsetzen(const QMap<QString, QString>& satz, Folgen& folgen);
    void geburtstagteilen(Folgen& folgen, QDate heute);
    void sternerechnen(QDate heute);

    std::function<QDate()> m_heute;
    std::array<Zustand, steueranzahl> m_zustand{};
};

// How storing a record went.
struct Speicherausgang {
    // Unless gespeichert, the file is as it was.
    einstellungen::Speicher::Schreiben schreiben = einstellungen::Speicher::Schreiben::unlesbar;
    bool geaendert = false; // the stored data were others before: rows made from them are no rows of these
};

// Stores a game's record in one write: the fields of satz are set, every other of the
// sixteen fields removed; keys of other games and the game's other keys stay.
Speicherausgang satzspeichern(einstellungen::Speicher& speicher, const QString& spiel,
                              const QMap<QString, QString>& satz);

} // namespace persdaten
