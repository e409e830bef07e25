#pragma once

#include <QList>
#include <QString>
#include <optional>

// The X displays a test may start a server of its own on: FORTOLAN_ANZEIGEN ("100-189", the
// default, or one number), never 0 to 10, where desktops and remote sessions live.
namespace anzeigen {

struct Bereich {
    int von = 100;
    int bis = 189;
};

inline constexpr Bereich vorgabe{100, 189};

// The range a text names; the default for an empty text; nothing for a text that is no range or
// reaches into 0 to 10.
std::optional<Bereich> bereich(const QString& text);

// The numbers of the range in FORTOLAN_ANZEIGEN (the default when unset) whose display is free:
// no socket and no lock file of a server. A setting that is no range gives none, and says so.
QList<int> freie();

} // namespace anzeigen
