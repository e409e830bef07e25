#pragma once

#include "drawing/auslosung.h"

#include <QByteArray>
#include <QString>
#include <optional>

class QWidget;

// The print page kept as a PDF file the user picks.
namespace druckseite {

// "Fortolan-<Spiel>.pdf" in the user's documents folder (the home folder when there is none).
QString pdfvorschlag(const QString& spielname);

// The page of the rows as one PDF page, as the printout has it; none when painting fails.
std::optional<QByteArray> pdfseite(const ziehung::Tippreihen& tippreihen, const QString& spielname);

enum class Pdfergebnis { gespeichert, abgebrochen, fehlgeschlagen };

// Asks for the file in a file dialog (Dateiwahl), proposing pdfvorschlag, and writes the page
// there whole or not at all: an existing file stays as it was when anything fails. A failure
// is told in a box over eltern.
Pdfergebnis alspdfspeichern(const ziehung::Tippreihen& tippreihen, const QString& spielname, QWidget* eltern);

} // namespace druckseite
