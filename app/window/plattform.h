#pragma once

#include <QByteArray>
#include <QStringList>

// Which window system Fortolan asks Qt for, decided before the application object exists.
namespace plattform {

// What the start-up sees of the session: the variables that tell which window systems it offers
// and whether the user chose one.
struct Sitzung {
    QByteArray qtplattform; // QT_QPA_PLATFORM
    QByteArray display;     // DISPLAY
    QByteArray wayland;     // WAYLAND_DISPLAY
};

// The platform to hand Qt, or nothing to leave Qt's own choice. Where the session offers X11
// (XWayland) and the user chose none (no QT_QPA_PLATFORM, no -platform argument), X11: there the
// windows are placed where they belong, which Wayland does not let a program do. Wayland stays
// the fallback should X11 not answer.
QByteArray wahl(const Sitzung& sitzung, const QStringList& argumente);

// The variables of this process.
Sitzung dieseSitzung();

} // namespace plattform
