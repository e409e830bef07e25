#pragma once

#include "aufruf.h"
#include "ausgabe.h"
#include "optionen.h"
#include "pruefauftrag.h"

#include <QCommandLineParser>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// What a call does, one mode a file; ausfuehren (aufruf.cpp) picks the mode from the options.
namespace reihenprogramm {

// A failed call with its German reason.
Ausgang fehler(const QString& text);

// A line to print may hold nothing that moves the terminal: the message stays one line.
QString einzeilig(QString text);

// --ziehungen-holen (holen.cpp).
Ausgang ziehungenholen(const QCommandLineParser& parser, const Optionen& optionen);
// --spiele (spiele.cpp).
Ausgang spieleliste(const QCommandLineParser& parser, const Optionen& optionen);
// --haeufigkeit (haeufigkeit.cpp).
Ausgang haeufigkeitzaehlen(const QCommandLineParser& parser, const Optionen& optionen, QDate heute);
// --datei, shown or checked (datei.cpp).
Ausgang dateireihen(const QCommandLineParser& parser, const Optionen& optionen, const Pruefauftrag& auftrag);
// The rows of the data given or of --spiel, shown or checked (datenreihen.cpp).
Ausgang datenreihen(const QCommandLineParser& parser, const Optionen& optionen, QDate heute,
                    const Pruefauftrag& auftrag);

} // namespace reihenprogramm
