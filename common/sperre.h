#pragma once

#include <QString>
#include <memory>

class QLockFile;

// The single-instance lock of Fortolan. Only a lock that another running process holds
// means "Fortolan runs already"; a lock that cannot be made (a read-only or full runtime
// folder, no runtime folder at all) lets the program run without it.
namespace produkt {

enum class Sperrergebnis {
    genommen,      // this run holds the lock
    andereinstanz, // another running process holds it
    ohnesperre,    // it cannot be made here; the program runs without it
};

struct Sperre {
    Sperrergebnis ergebnis = Sperrergebnis::ohnesperre;
    // Held while ergebnis is genommen.
    std::unique_ptr<QLockFile> datei;
    // For ohnesperre: one German line for the terminal, naming the lock file and why.
    QString meldung;

    Sperre();
    Sperre(Sperre&&) noexcept;
    Sperre& operator=(Sperre&&) noexcept;
    ~Sperre();
};

// Takes the lock at pfad, making its folder when missing. An empty path stands for a
// runtime folder that cannot be had. A lock left by a crashed run is taken over.
Sperre sperrenehmen(const QString& pfad);

// Another running process holds the lock at pfad. Only looks: nothing is created or removed.
bool sperregehalten(const QString& pfad);

} // namespace produkt
