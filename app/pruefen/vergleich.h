#pragma once

#include "tippreihen/reihen.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

// The rows against the numbers of "6 aus 49": hits, the Superzahl and the prize classes.
// The window and the command line both check through here.
namespace pruefung {

// One draw: six distinct numbers 1..49 in the order they were drawn, the Superzahl when
// the draw has one, and its day when it comes from a file of draws. Twelve bytes, so that the
// draws of a file take less room than the file's text: the day as a number, each number and
// the Superzahl as one byte.
class Ziehung {
public:
    Ziehung() = default;
    // A day beyond the range of a 32-bit day number counts as none.
    Ziehung(const std::array<int, 6>& zahlen, std::optional<int> superzahl, QDate datum = {});

    std::array<int, 6> zahlen() const;
    int zahl(std::size_t stelle) const { return m_zahlen[stelle]; }
    void setzezahl(std::size_t stelle, int zahl) { m_zahlen[stelle] = std::uint8_t(zahl); }

    // 0..9, or none.
    std::optional<int> superzahl() const {
        return m_superzahl < 0 ? std::nullopt : std::optional<int>(m_superzahl);
    }
    void setzesuperzahl(std::optional<int> superzahl) {
        m_superzahl = superzahl ? std::int8_t(*superzahl) : std::int8_t{-1};
    }

    QDate datum() const;
    void setzedatum(QDate datum);
    // The day as a number that orders as the days do (QDate's Julian day), the lowest of all
    // without a day.
    std::int32_t tag() const { return m_tag; }
    static std::int32_t tagnummer(QDate datum);

private:
    std::int32_t m_tag = std::numeric_limits<std::int32_t>::min();
    std::array<std::uint8_t, 6> m_zahlen{};
    std::int8_t m_superzahl = -1;
};
static_assert(sizeof(Ziehung) == 12);

// The prize class of "6 aus 49" for hits and a Superzahl that counts: 1 six and Superzahl,
// 2 six, 3 five and Superzahl, 4 five, 5 four and Superzahl, 6 four, 7 three and
// Superzahl, 8 three, 9 two and Superzahl; 0 for no class.
int gewinnklasse(int treffer, bool superzahl);

// The Superzahl counts when the draw has one and it equals the last digit of the ticket.
bool superzahlzaehlt(std::optional<int> superzahl, std::optional<int> endziffer);

// One row against one draw.
struct Ergebnis {
    int treffer = 0;
    // Per number of the row (in its order): drawn or not.
    std::array<bool, 6> getroffen{};
    bool superzahl = false;
    int klasse = 0;
};

Ergebnis vergleichen(const ziehung::Reihe& reihe, const Ziehung& ziehung, std::optional<int> endziffer);

// The numbers of a row that were drawn, in the row's order.
QList<int> trefferzahlen(const ziehung::Reihe& reihe, const Ergebnis& ergebnis);

// "5 Treffer + Superzahl, Gewinnklasse 3", "4 Treffer, Gewinnklasse 6", "1 Treffer, kein Gewinn".
QString ergebnistext(const Ergebnis& ergebnis);
// Whether the Superzahl counts, in a sentence: "Die Superzahl 7 stimmt mit der Endziffer der
// Losnummer überein: sie zählt."
QString superzahltext(std::optional<int> superzahl, std::optional<int> endziffer);

// What the user typed for one draw: six numbers, a Superzahl and the last digit of the
// ticket, the last two may be empty. The first fault found, with the field it is at.
struct Eingabe {
    std::optional<Ziehung> ziehung;
    std::optional<int> endziffer;
    // On a fault: 0..5 the numbers, feldsuperzahl, feldendziffer; -1 when all is well.
    int feld = -1;
    QString fehler;
};
inline constexpr int feldsuperzahl = 6;
inline constexpr int feldendziffer = 7;

// zahlen holds the texts of the number fields (six in the window; any count from the
// command line, where more than six is a fault too). Blanks around a text do not count.
Eingabe eingabelesen(const QStringList& zahlen, const QString& superzahl, const QString& endziffer);

// A digit 0..9, or an empty text (no digit given, gueltig all the same); blanks around it do
// not count. Anything else is not gueltig.
struct Ziffer {
    bool gueltig = false;
    std::optional<int> wert;
};
Ziffer zifferlesen(const QString& text);

// A draw that brought a row a prize class.
struct Gewinn {
    QDate datum;
    std::array<int, 6> zahlen{};
    std::optional<int> superzahl;
    int treffer = 0;
    bool superzahlzaehlt = false;
    int klasse = 0;
};

// How twelve rows did over many draws.
struct Reihenbilanz {
    // Draws by number of hits, 0..6.
    std::array<int, 7> nachtreffer{};
    // Draws by prize class, 1..9 (index 0: no class).
    std::array<int, 10> nachklasse{};
    // The best result: the lowest class reached (0: none), else the most hits; among draws
    // that brought it alike, the latest by date, whatever the order of the file.
    int besteklasse = 0;
    int bestetreffer = 0;
    bool bestesuperzahl = false;
    QDate bestesdatum;
    bool gewertet = false; // false for a line of the tip file that is no row
    // Every draw that brought a class, the latest first.
    QList<Gewinn> gewinne;
};

using Reihenliste = std::array<std::optional<ziehung::Reihe>, 12>;

std::array<Reihenbilanz, 12> bilanz(const Reihenliste& reihen, const QList<Ziehung>& ziehungen,
                                    std::optional<int> endziffer);

// "Kl. 3 am 12.03.2016", "2 Treffer", "–" for a row that is none.
QString bestestext(const Reihenbilanz& b);

// "5 Treffer + Superzahl, Gewinnklasse 3" for a win of the list.
QString gewinntext(const Gewinn& g);

// The draws a count is made over. Today's prize classes (class 9 among them) hold since
// 04.05.2013; over earlier draws they are applied all the same, and the heading says so.
inline const QDate heutigeklassenab{2013, 5, 4};

enum class Zeitraumart { seiterstellung, heutigeklassen, alle, abdatum };

struct Zeitraum {
    Zeitraumart art = Zeitraumart::alle;
    // The first day for seiterstellung (the creation date of the rows) and abdatum.
    QDate ab;
};

// The first day of the period; none for all draws.
QDate zeitraumbeginn(const Zeitraum& zeitraum);
// The draws on or after the first day, in their order.
QList<Ziehung> imzeitraum(const QList<Ziehung>& ziehungen, const Zeitraum& zeitraum);

// "seit Erstellung der Tipps (14.12.2024)", "seit 04.05.2013 (heutige Gewinnklassen)",
// "alle Ziehungen", "ab 01.01.2020".
QString zeitraumname(const Zeitraum& zeitraum);

// Which draws a count is over, and that today's classes are used: "alle Ziehungen, nach den
// heutigen Gewinnklassen, die erst seit 04.05.2013 gelten" (the last part only when a draw of
// the period is older).
QString zeitraumkopf(const Zeitraum& zeitraum, const QList<Ziehung>& imzeitraum);

// "82 Ziehungen vom 18.12.2024 bis 22.07.2026", "1 Ziehung am …", "keine Ziehung".
QString ziehungsumfang(const QList<Ziehung>& ziehungen);

// The draw of the latest day; none without draws.
std::optional<Ziehung> neuesteziehung(const QList<Ziehung>& ziehungen);

// One line about a draw for the rows: the best class any row reached and the rows that reached
// it. "Letzte Ziehung vom 22.07.2026: Reihe 3 mit 3 Treffern + Superzahl, Gewinnklasse 7",
// "…: Reihen 3 und 7 mit 3 Treffern, Gewinnklasse 8", "Letzte Ziehung vom 22.07.2026: keine
// Gewinnklasse". kurz writes the class as the table does ("…, Kl. 7"), for a line that has
// no room for more.
QString letzteziehungtext(const Reihenliste& reihen, const Ziehung& ziehung, std::optional<int> endziffer,
                          bool kurz = false);

// How often each number 1..49 was drawn, and when last.
struct Zahlhaeufigkeit {
    int anzahl = 0;
    QDate zuletzt;
};
// Index 1..49; index 0 stays empty.
std::array<Zahlhaeufigkeit, 50> haeufigkeit(const QList<Ziehung>& ziehungen);

} // namespace pruefung
