#pragma once

#include <QString>

class Uhr;

// An advisory lock (flock) on a file of its own beside the file it guards: whoever reads,
// changes and replaces the guarded file holds it the whole time, so two writers never write
// over each other's change. Held per open file description, until the object goes.
class Schreibsperre {
public:
    enum class Stand {
        gehalten,
        nichtanlegbar, // the lock file can be neither made nor opened (a read-only folder)
        belegt         // someone else holds it
    };

    // Waits for the lock up to wartezeit seconds of the clock, trying again every few
    // milliseconds; the lock file is made when missing (and given to the folder's owner).
    static Schreibsperre nehmen(const QString& sperrdatei, double wartezeit, Uhr& uhr);
    // One try, no wait; a missing lock file is made.
    static Schreibsperre versuchen(const QString& sperrdatei);

    Schreibsperre(Schreibsperre&& andere) noexcept;
    Schreibsperre& operator=(Schreibsperre&& andere) noexcept;
    Schreibsperre(const Schreibsperre&) = delete;
    Schreibsperre& operator=(const Schreibsperre&) = delete;
    ~Schreibsperre();

    Stand stand() const { return m_stand; }
    bool gehalten() const { return m_stand == Stand::gehalten; }

private:
    Schreibsperre(int fd, Stand stand) : m_fd(fd), m_stand(stand) {}
    int m_fd = -1;
    Stand m_stand = Stand::nichtanlegbar;
};
