#pragma once

#include "personal/persdaten.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <span>

// The options of fortolan-reihen: their names, values and descriptions, which --help shows.
namespace reihenprogramm {

inline const QString programm = QStringLiteral("fortolan-reihen");

// An option for one datum of the panel: given, it ticks the box and fills the field.
struct Angabe {
    QString name;
    QString wertname;
    QString beschreibung;
    persdaten::Steuer kasten;
    persdaten::Steuer feld;
};

// In the order the panel shows them.
const QList<Angabe>& angaben();

// A datum that counts only together with the main field of its box.
struct Abhaengig {
    QString name;
    QString haupt;
};
std::span<const Abhaengig> abhaengige();

struct Optionen {
    QList<QCommandLineOption> angaben;
    QCommandLineOption sternzeichen;
    QCommandLineOption heute;
    QCommandLineOption spiel;
    QCommandLineOption spiele;
    QCommandLineOption datei;
    QCommandLineOption pruefen;
    QCommandLineOption superzahl;
    QCommandLineOption endziffer;
    QCommandLineOption ziehungen;
    QCommandLineOption zeitraum;
    QCommandLineOption haeufigkeit;
    QCommandLineOption ziehungenholen;
    QCommandLineOption json;
    QCommandLineOption hilfe;
    QCommandLineOption version;

    Optionen();
    QList<QCommandLineOption> alle() const;
};

// "--vorname", "-h": how the option is written.
QString optionsname(const QString& name);

} // namespace reihenprogramm
