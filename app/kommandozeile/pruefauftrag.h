#pragma once

#include "aufruf.h"
#include "ausgabe.h"
#include "optionen.h"
#include "pruefen/vergleich.h"
#include "pruefen/ziehungsdatei.h"

#include <QCommandLineParser>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace reihenprogramm {

// What is asked of the rows beyond showing them: a draw to check them against (--pruefen), or
// a file of past draws to count them over (--ziehungen).
struct Pruefauftrag {
    bool pruefen = false;
    bool ziehungen = false;
    bool haeufigkeit = false;
    pruefung::Ziehung ziehung;
    std::optional<int> endziffer;
    pruefung::Ziehungsdaten daten;
    pruefung::Zeitraum zeitraum;
    QStringList hinweise;
    QString fehler;

    bool gegeben() const { return pruefen || ziehungen; }
};

// The draw of --pruefen or the draws of --ziehungen (or --haeufigkeit) as the options give
// them; fehler tells what is wrong with them. Lines of a draws file that were skipped become
// hinweise.
Pruefauftrag pruefauftrag(const QCommandLineParser& parser, const Optionen& optionen, QDate heute);
// The rows checked against the draw or counted over the draws.
Ausgang pruefausgabe(const QList<Pruefreihe>& reihen, const Pruefauftrag& a, bool alsjson);

} // namespace reihenprogramm
