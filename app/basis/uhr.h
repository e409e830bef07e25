#pragma once

#include <QDate>
#include <QElapsedTimer>
#include <QTime>

// The one source of time: the pacing clock of the animations, today's date and
// the time of day. Tests install a clock of their own through setzeinstanz().
class Uhr {
public:
    virtual ~Uhr() = default;

    // Monotonic seconds since an arbitrary start; never jumps at midnight.
    virtual double sekunden() = 0;
    virtual QDate heute() = 0;
    virtual QTime uhrzeit() = 0;
    // A pause that sleeps; the paced waits sleep through most of their interval with it.
    virtual void pause(double sekunden) = 0;

    static Uhr& instanz();
    // Null puts the system clock back.
    static void setzeinstanz(Uhr* uhr);
};

class Systemuhr final : public Uhr {
public:
    Systemuhr();
    double sekunden() override;
    QDate heute() override;
    QTime uhrzeit() override;
    void pause(double sekunden) override;

private:
    QElapsedTimer m_lauf;
};

// Waits without handling any event until the clock is no longer below ziel:
// sleeps most of the interval and spins only its last 50 microseconds.
void wartebis(Uhr& uhr, double ziel);
