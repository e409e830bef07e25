#pragma once

#include <QString>

class QWidget;

// The messages of the settings file, one per failure.
namespace speichermeldung {

// A change did not reach the disk: was says what was not done ("Das Spiel „Anna“ wurde
// nicht angelegt."); the message names the file and what to check.
void nichtgespeichert(QWidget* fenster, const QString& was, const QString& titel, const QString& pfad);

// The settings file is there but cannot be read.
void unlesbar(QWidget* fenster, const QString& pfad);

} // namespace speichermeldung
