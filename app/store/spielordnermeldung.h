#pragma once

#include <QString>

class QWidget;

// Empties a game's folder (with "teilnehmer" removes it too) and shows the message
// for every folder found inside, which stays.
void verzlöschenmitmeldung(QWidget* fenster, const QString& art, const QString& spieltext);
