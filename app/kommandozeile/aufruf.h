#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

// The command line of fortolan-reihen: options, help, and what a call prints.
namespace reihenprogramm {

inline constexpr int fehlerstatus = 2;

struct Ausgang {
    int status = 0;
    // For standard output, UTF-8.
    QByteArray ausgabe;
    // One German line without its line end, for standard error; empty on success.
    QString fehler;
    // Lines for standard error on success too: lines of a draws file that were skipped.
    QStringList hinweise;
};

// The help text (German), as --help prints it.
QString hilfetext();

// Runs one call. argumente as QCoreApplication::arguments() gives them, the program's
// name first; heute is the day to reckon with when --heute is not given.
Ausgang ausfuehren(const QStringList& argumente, QDate heute);

} // namespace reihenprogramm
