#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// What the programs answer on the command line without a window: the version of both, and
// the help of the window program, which needs no display for it.
namespace aufrufantwort {

// "NAME VERSION", then copyright and licence in German, as --version prints it.
QString versionsausgabe(const QString& programm);

// Fortolan's help (German), as --help prints it.
QString fortolanhilfe();

// Fortolan's answer to its arguments (the program's name first): the help for --help or -h,
// the version for --version, the help winning; nothing for any other call, which opens the
// window as before. Arguments after "--" are not options.
std::optional<QString> fortolanantwort(const QStringList& argumente);

// Writes the answer to standard output; the exit status: 0, or 1 with one German line on
// standard error when it could not be written (a full disk, a closed pipe).
int ausgeben(const QByteArray& text, const QString& programm);

} // namespace aufrufantwort
