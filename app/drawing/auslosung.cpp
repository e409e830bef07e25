/*
 * Counts through every ascending choice of six numbers from 1 to 49 and stores those whose
 * position matches one of twelve given numbers. The caller's callbacks run inside the walk, so
 * progress display and cancelling happen between rows on the same thread. The text and bar helpers
 * keep no state; they turn the row and the running n into what is shown.
 */
#include "auslosung.h"

#include "drawing/phasen.h"
#include "tippreihen/reihen.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace ziehung {

namespace {

// The smallest ordinal number still ahead of the count; the walk compares the
// twelve only when it gets there, which records the same rows in the same order.
qint32 naechstenummer(const Ordnungsnummern& nummern, qint32 zaehler) {
    // The maximum means nothing is left ahead: the count ends at 13,983,816 at the latest and
    // never meets it.
    qint32 naechste = std::numeric_limits<qint32>::max();
    for (const qint32 nummer : nummern) {
        if (nummer > zaehler)
            naechste = std::min(naechste, nummer);
    }
    return naechste;
}

} // namespace

// Entries of tippreihen whose number is not met keep their old content, and gesamtstand grows from
// the value passed in.
Auslosungsergebnis auslosung(const Ordnungsnummern& ordnungsnummern, const bool& abbruch, float& gesamtstand,
                             Tippreihen& tippreihen, const Auslosungsrueckrufe& rueckrufe) {
    // A copy: the callbacks handle events, and a handler may store new numbers meanwhile.
    const Ordnungsnummern nummern = ordnungsnummern;
    Auslosungsergebnis ergebnis;
    qint32 zaehler = 0;
    int n = 2;
    qint32 naechste = naechstenummer(nummern, 0);
    qint32 blitzbei = blitzabstand;

    const auto ereignisse = [&] {
        if (rueckrufe.ereignisse)
            rueckrufe.ereignisse();
    };
    const auto ende = [&](bool abgebrochen) {
        ergebnis.zaehler = zaehler;
        // n starts at 2 and rises once per recorded row, so n = 14 gives 12.
        ergebnis.erfasst = n - 2;
        ergebnis.abgebrochen = abgebrochen;
        return ergebnis;
    };

    for (int a = 1; a <= 44; ++a) {
        ereignisse();
        if (abbruch)
            return ende(true);
        for (int b = a + 1; b <= 45; ++b) {
            // Deeper loops only look at the flag. The pass a = 1, b = 2 alone covers 178,365 rows
            // without this call.
            ereignisse();
            if (abbruch)
                return ende(true);
            for (int c = b + 1; c <= 46; ++c) {
                if (abbruch)
                    return ende(true);
                for (int d = c + 1; d <= 47; ++d) {
                    if (abbruch)
                        return ende(true);
                    for (int e = d + 1; e <= 48; ++e) {
                        if (abbruch)
                            return ende(true);
                        for (int f = e + 1; f <= 49; ++f) {
                            ++zaehler;
                            if (zaehler == blitzbei) {
                                blitzbei += blitzabstand;
                                if (rueckrufe.blitz)
                                    rueckrufe.blitz();
                            }
                            if (zaehler == naechste) {
                                // No early exit after a match: equal ordinal numbers fill several
                                // entries from one row, each with its own n.
                                for (int r = 1; r <= 12; ++r) {
                                    if (nummern[r - 1] != zaehler)
                                        continue;
                                    tippreihen[r - 1] = kommaliste(Reihe{a, b, c, d, e, f});
                                    gesamtstand += erfassungszuwachs;
                                    if (rueckrufe.erfasst)
                                        rueckrufe.erfasst(r, n);
                                    ++n;
                                }
                                // Must follow the loop over r, since the search takes only numbers
                                // above the count.
                                naechste = naechstenummer(nummern, zaehler);
                            }
                            // Comes before the test for completion, so a cancel during the twelfth
                            // callback reports abgebrochen with erfasst 12.
                            if (abbruch)
                                return ende(true);
                            if (n > 13)
                                return ende(false);
                        }
                    }
                }
            }
        }
    }
    return ende(false);
}

QString anfangsansage(const Ordnungsnummern& ordnungsnummern) {
    return u"Gezogen wird Tipp Nr: 1 mit der Ordnungsnummer "_s + QString::number(ordnungsnummern[0]);
}

QString ansage(int r, int n, const Ordnungsnummern& ordnungsnummern) {
    // The twelfth recorded row ends the walk and is not announced.
    if (r < 1 || r > 12 || n < 1 || n > 12)
        return {};
    const QString nummer = QString::number(n);
    const auto text = [&](qint32 ordnungsnummer) {
        return u"Gezogen wird Tipp Nr: "_s + nummer + u" mit der Ordnungsnummer "_s +
               QString::number(ordnungsnummer);
    };
    switch (r) {
    case 1:
        return text(ordnungsnummern[n - 1]);
    case 4:
        return u"Gezogen wird Tipp Nr:"_s + nummer + u" mit der Ordnungsnummer "_s +
               QString::number(ordnungsnummern[4]);
    // Element 12 would lie past the end, so the last row names its own number.
    case 12:
        return text(ordnungsnummern[11]);
    default:
        // With r = 2 this reads element 2, the number of row 3.
        return text(ordnungsnummern[r]);
    }
}

double auslosungsbalken(int n) {
    // The cast prevents integer division, which would give 0 for n below 12; n = 6 gives half the
    // full width.
    return static_cast<double>(n) / 12 * phasenbalkenvoll;
}

} // namespace ziehung
