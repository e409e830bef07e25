#pragma once

#include <QString>

class QWidget;

namespace einstellungen {
class Speicher;
}

// The messages of the settings file, one per failure.
namespace speichermeldung {

// A change did not reach the disk: was says what was not done ("Das Spiel „Anna“ wurde
// nicht angelegt."); the message then says why, as the store's last change came out
// (letzterausgang: the line that cannot be read, the link not followed, ...), names the file
// and what to check.
void nichtgespeichert(QWidget* fenster, const QString& was, const QString& titel,
                      const einstellungen::Speicher& speicher);

// The settings file is there but cannot be read.
void unlesbar(QWidget* fenster, const QString& pfad);

} // namespace speichermeldung
