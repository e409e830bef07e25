/*
 * Moves the six balls step by step: beginn prepares a phase, schritt passes each step to that
 * phase's method, and blitz deals six numbers outside the phases. State carries over between
 * calls: the Haus steps begin with the m_j the Tierkreis steps left, and the Planeten steps sort
 * what their own earlier steps dealt.
 */
#include "kugeln.h"

#include <algorithm>
#include <utility>

namespace ziehung {

// A draw of 0 gives 1, 0.5 gives 25 (25.5 cut off) and 0.99 gives 49. The min keeps a draw that
// reaches 1 from giving 50.
int zufallszahl(Zufall& zufall) {
    return std::min(49, static_cast<int>(49.0 * zufall.naechste() + 1.0));
}

void Kugeln::zeige(int nummer, int zahl) {
    Kugel& k = ball(nummer);
    k.platz = zahl;
    k.zahl = zahl;
    k.text = QString::number(zahl);
}

// Draws again until no lower-numbered ball has the number. Balls above nummer are not compared, so
// six distinct numbers come out only when the balls are dealt in the order 1 to 6, as blitz and
// the Planeten steps do.
int Kugeln::neuezahl(int nummer) {
    for (;;) {
        const int zahl = zufallszahl(m_zufall);
        bool frei = true;
        for (int i = 1; i < nummer; ++i)
            frei = frei && ball(i).zahl != zahl;
        if (frei)
            return zahl;
    }
}

void Kugeln::verstecken() {
    for (Kugel& k : m_kugeln)
        k.sichtbar = false;
}

void Kugeln::beginn(Phase phase) {
    switch (phase) {
    case Phase::tierkreis:
        m_j = 1;
        m_b = 2;
        m_oben = 11;
        m_unten = 1;
        m_erstefaellig = true;
        ball(1).sichtbar = true;
        ball(2).sichtbar = true;
        break;
    case Phase::haus:
        ball(2).sichtbar = false;
        break;
    case Phase::element:
        for (Kugel& k : m_kugeln) {
            k.platz = 1;
            k.text.clear();
        }
        ball(1).text = QStringLiteral("1");
        break;
    case Phase::planeten:
        for (Kugel& k : m_kugeln) {
            k.platz = 1;
            k.sichtbar = false;
        }
        break;
    }
}

bool Kugeln::schritt(Phase phase, int k) {
    switch (phase) {
    case Phase::tierkreis:
        return tierkreisschritt();
    case Phase::haus:
        hausschritt(k);
        break;
    case Phase::element:
        elementschritt(k);
        break;
    case Phase::planeten:
        planetenschritt(k);
        break;
    }
    return true;
}

// With ball 1 on 1, ball 2 climbs from 2 to 10 (false), comes back from 10 to 1 (true), and one
// more step moves m_j to 2. Ball 1 itself is shown there at the next call, through m_erstefaellig.
bool Kugeln::tierkreisschritt() {
    if (m_erstefaellig) {
        zeige(1, m_j);
        m_erstefaellig = false;
    }
    if (m_b < m_oben) {
        zeige(2, m_b);
        ++m_b;
        return false;
    }
    if (m_unten < m_b) {
        --m_b;
        zeige(2, m_b);
        // The upper end sinks along with m_b, so the two stay equal and the next step goes further
        // down instead of climbing again.
        --m_oben;
        return true;
    }
    // Ball 2 is back at the start of its grid row: ball 1 moves on, and when it
    // enters the next grid row, ball 2's range moves there with it.
    m_erstefaellig = true;
    // m_oben is exclusive: 11 means ball 2 climbs to 10. With ball 1 on 10, the restored 11 equals
    // m_j + 1, so the range becomes 11 to 20. The cap of 50 ends the last grid row at 49.
    m_oben = std::min(m_oben + 10, 50);
    if (m_oben == m_j + 1) {
        m_oben = std::min(m_oben + 10, 50);
        m_unten += 10;
        m_b += 10;
    }
    ++m_j;
    return true;
}

void Kugeln::hausschritt(int k) {
    const int zahl = zufallszahl(m_zufall);
    if (zahl != m_j) {
        zeige(1, zahl);
        m_j = zahl;
    }
    for (int nummer = 2; nummer <= 6; ++nummer) {
        // The balls join one after another: ball 2 from step 21, ball 6 from step 61. Their
        // numbers are not compared, so two balls may show the same one.
        if (k > 10 * nummer) {
            ball(nummer).sichtbar = true;
            zeige(nummer, zufallszahl(m_zufall));
        }
    }
}

void Kugeln::elementschritt(int k) {
    // beginn has already put ball 1 on place 1, so step 1 lays ball 2. From m = 7 the six move as
    // a chain, first on 2 to 7; at m = 49 they stand on 44 to 49, and a ball that would pass 49
    // stays there.
    const int m = k + 1;
    if (m <= 6) {
        zeige(m, m);
        return;
    }
    for (int i = 1; i <= 6; ++i) {
        if (m - 6 + i <= 49)
            zeige(i, m - 6 + i);
    }
}

void Kugeln::planetenschritt(int k) {
    // A round takes 19 steps: 1 to 6 deal, 7 to 12 move the balls to the Ergebnisreihe, 13 to 18
    // relabel them in ascending order, 19 hides them. Step 20 is s = 1 again.
    const int s = (k - 1) % 19 + 1;
    if (s <= 6) {
        zeige(s, neuezahl(s));
        ball(s).sichtbar = true;
    } else if (s <= 12) {
        ball(s - 6).platz = ergebnisreihe + (s - 6);
    } else if (s == 13) {
        for (int i = 0; i < 6; ++i)
            m_sortiert[i] = m_kugeln[i].zahl;
        for (int a = 0; a < 5; ++a) {
            for (int b = a + 1; b < 6; ++b) {
                if (m_sortiert[b] < m_sortiert[a])
                    std::swap(m_sortiert[a], m_sortiert[b]);
            }
        }
        // Set directly, because zeige would also change platz and send the ball back to the grid.
        ball(1).zahl = m_sortiert[0];
        ball(1).text = QString::number(m_sortiert[0]);
    } else if (s <= 18) {
        Kugel& kugel = ball(s - 12);
        kugel.zahl = m_sortiert[s - 13];
        kugel.text = QString::number(kugel.zahl);
    } else {
        verstecken();
    }
}

void Kugeln::blitz() {
    for (int nummer = 1; nummer <= 6; ++nummer) {
        zeige(nummer, neuezahl(nummer));
        ball(nummer).sichtbar = true;
    }
}

} // namespace ziehung
