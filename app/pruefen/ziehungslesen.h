#pragma once

#include "pruefen/ziehungsdatei.h"

#include <QByteArrayView>
#include <cstdint>
#include <vector>

// What the readers of the text lines and of the archive's JSON share; not for other callers.
namespace pruefung::lesen {

// d.m.yyyy, d.m.yy (1930 to 2029) or yyyy-mm-dd; the year must be there, a draw has one.
std::optional<QDate> datum(QByteArrayView text);

// A field quoted in a problem: short, and only what a line of text can show.
QString zitat(QByteArrayView feld);

// A problem of the line or entry nummer; only the first problemhoechstzahl are kept.
void problem(Ziehungsdaten& d, qsizetype nummer, const QString& grund);

// The six numbers 1..49, distinct, in the order given; the reason when they are none.
QString zahlenpruefen(const std::array<int, 6>& zahlen);

// The line or entry number of each draw, for the few messages that name one. Kept as the points
// where it stops being the draw's index plus the same number: the draws of a file mostly stand
// one after the other, and a number for each would take a tenth of the file again.
class Stellen {
public:
    // The number of the next draw, which gets index anzahl().
    void anhaengen(qsizetype nummer);
    qsizetype nummer(qsizetype index) const;
    qsizetype anzahl() const { return m_anzahl; }
    void leeren();

private:
    struct Sprung {
        std::uint32_t index = 0;
        std::uint32_t abstand = 0; // nummer - index from here on
    };
    std::vector<Sprung> m_spruenge;
    qsizetype m_anzahl = 0;
};

// Reads the archive's JSON, in which "{" stands klammern times, into d. stellen gets, for each
// draw, the number of its entry. A file that is broken JSON or holds no list of draws sets
// d.fehler.
void json(QByteArrayView text, qsizetype klammern, Ziehungsdaten& d, Stellen& stellen);

} // namespace pruefung::lesen
