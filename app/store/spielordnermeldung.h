#pragma once

#include <QString>

class QWidget;

// Empties a game's folder (with "teilnehmer" removes it too) and shows the message
// for every folder found inside, which stays.
void verzloeschenmitmeldung(QWidget* fenster, const QString& art, const QString& datenpfad,
                            const QString& spiel);
