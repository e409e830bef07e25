#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <optional>

// The base number: the digit string of the ticked personal data, the number shown from
// it, and the ordinal numbers of the twelve tip rows.
namespace basiszahl {

inline const QString keineangabe = QStringLiteral("Bitte geben Sie mindest eine Eigenschaft an");

// The number of rows of "6 aus 49"; every ordinal number lies in 1 to this.
inline constexpr qint32 reihenzahl = 13983816;

// The Windows-1252 code of a character, 0 to 255. The five codes that Windows-1252 leaves
// undefined come from U+0081, U+008D, U+008F, U+0090 and U+009D, as Windows maps them;
// every character the code page does not have counts as "?" (63), the code page's
// default character.
int zeichencode(char32_t zeichen);

// The sum of the codes of a text, per code point: a character outside the Basic
// Multilingual Plane counts once, and an unpaired surrogate counts as "?".
qint64 summe(const QString& text);

// What the birthday brings: the parts datumswert left (an empty value counts as 0) and
// the texts of the Chinese and the western sign box.
struct Geburtstagsbeitrag {
    QString jahrwert;
    QString monatwert;
    QString tagwert;
    QString horochin;
    QString horoeuro;
};

// One entry per ticked check box whose main field has an entry; an entry holding the
// empty text counts as no entry.
struct Angaben {
    std::optional<QString> geschlecht;
    std::optional<Geburtstagsbeitrag> geburtstag;
    std::optional<QString> haarfarbe;
    QString haarart; // counts only with haarfarbe
    std::optional<QString> augenfarbe;
    QString aug2; // aug2 and aug3 count only with augenfarbe
    QString aug3;
    std::optional<QString> geburtsort;
    std::optional<QString> vorname;
    std::optional<QString> nachname;
    bool horoskop = false; // "Sternbildangaben verwenden" ticked
};

// The digit string of the data, built in the panel order of the check boxes.
QString ziffernfolge(const Angaben& a);

// The shown number: the sums of the digits from both ends towards the middle.
QString anzeige(const QString& ziffernfolge);

struct Ergebnis {
    bool ok = false;                          // false: nothing to work with
    QString anzeige;                          // the shown number, or keineangabe
    std::array<qint32, 12> ordnungsnummern{}; // index 0 holds the first; valid only when ok
    QString ziffernfolge;                     // as built from the data, before it grows
    qsizetype endlaenge = 0;                  // the length the digit string grew to
};

// The digit string grows only while it is shorter than this when the twelve pieces are
// cut; data that would need more give nothing to work with. Ordinary data stay below a
// few thousand digits.
inline constexpr qsizetype laengengrenze = 100000;

// The whole routine after the missing-entry questions. Fails (ok false, anzeige
// keineangabe) when there is no digit, and when the twelve pieces cannot be cut: a digit
// string of a single digit cannot grow, and one that must grow past laengengrenze is
// given up (zeros only, for one, never give a piece but 0).
Ergebnis berechnen(const Angaben& a, QDate heute);

} // namespace basiszahl
