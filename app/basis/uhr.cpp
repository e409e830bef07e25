#include "uhr.h"

#include <QThread>

#include <sys/prctl.h>

namespace {
Uhr* eingesetzt = nullptr;
}

Uhr& Uhr::instanz() {
    static Systemuhr system;
    return eingesetzt ? *eingesetzt : system;
}

void Uhr::setzeinstanz(Uhr* uhr) {
    eingesetzt = uhr;
}

Systemuhr::Systemuhr() {
    m_lauf.start();
    // The paced waits sleep until 50 microseconds before their deadline; the
    // kernel's default slack of 50 microseconds would eat all of that.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

double Systemuhr::sekunden() {
    return static_cast<double>(m_lauf.nsecsElapsed()) / 1e9;
}

QDate Systemuhr::heute() {
    return QDate::currentDate();
}

QTime Systemuhr::uhrzeit() {
    return QTime::currentTime();
}

void Systemuhr::pause(double sekunden) {
    QThread::usleep(static_cast<unsigned long>(sekunden * 1e6));
}

void wartebis(Uhr& uhr, double ziel) {
    // Sleep through most of the interval, then spin the last fraction of a millisecond,
    // so the pace is kept without holding a whole core.
    constexpr double spinnzeit = 0.00005;
    for (double jetzt = uhr.sekunden(); jetzt < ziel; jetzt = uhr.sekunden()) {
        const double rest = ziel - jetzt;
        if (rest > 1.5 * spinnzeit)
            uhr.pause(rest - spinnzeit);
    }
}
