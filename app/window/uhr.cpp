/*
 * Gives callers one clock through instanz(): the system clock, unless setzeinstanz() has put
 * another in its place.
 */
#include "uhr.h"

#include <QThread>

namespace {
Uhr* eingesetzt = nullptr;
}

Uhr& Uhr::instanz() {
    static Systemuhr system;
    return eingesetzt ? *eingesetzt : system;
}

void Uhr::setzeinstanz(Uhr* uhr) {
    // Null brings the system clock back.
    eingesetzt = uhr;
}

Systemuhr::Systemuhr() {
    m_lauf.start();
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
    // Spins without sleeping, so it returns only once sekunden() has reached ziel.
    while (uhr.sekunden() < ziel) {
    }
}
