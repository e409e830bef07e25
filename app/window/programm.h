#pragma once

class QTranslator;

// What Fortolan sets up on its application before the main window: names, icon,
// German dates and Qt's own texts in German. The start-up benchmark starts the same way.
namespace programm {

// qttexte receives Qt's German texts; it must live as long as the application uses them.
void einrichten(QTranslator& qttexte);

} // namespace programm
